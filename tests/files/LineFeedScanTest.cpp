#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/files/LineFeedScan.h"

namespace holvinde {
namespace {

// The block lies at the end of an allocation of its exact size (after
// `offset` bytes that are not part of it, to move it against the vector
// width), so a scan that reads past its end reads past the allocation,
// which the sanitizer build reports.
class ExactBlock {
 public:
  // With `after` > 0 the block is followed by that many line feeds instead,
  // which a scan that looks past the block's end would report (a fault the
  // non-sanitizer builds see too).
  ExactBlock(const std::string& bytes, std::size_t offset, std::size_t after = 0)
      : storage_(new char[offset + bytes.size() + after]), offset_(offset), size_(bytes.size()) {
    for (std::size_t i = 0; i < offset; ++i) storage_[i] = '\n';
    bytes.copy(storage_.get() + offset, bytes.size());
    for (std::size_t i = 0; i < after; ++i) storage_[offset + bytes.size() + i] = '\n';
  }
  const char* begin() const { return storage_.get() + offset_; }
  const char* end() const { return begin() + size_; }

 private:
  std::unique_ptr<char[]> storage_;
  std::size_t offset_;
  std::size_t size_;
};

template <typename ScanFunction>
std::vector<std::size_t> ScanWith(const ExactBlock& block, ScanFunction scan) {
  std::vector<std::size_t> found;
  scan(block.begin(), block.end(),
       [&](const char* at) { found.push_back(static_cast<std::size_t>(at - block.begin())); });
  return found;
}

// Whether the AVX2 scan was run by a test: false on a processor without it.
bool avx2Tested = false;

// What the loader's scan finds; every vector scan this processor runs must
// find the same, each on its own.
std::vector<std::size_t> Scan(const ExactBlock& block) {
  const std::vector<std::size_t> found =
      ScanWith(block, [](const char* begin, const char* end, auto onLineFeed) {
        ForEachLineFeed(begin, end, onLineFeed);
      });
#if defined(HOLVINDE_LINE_FEED_SCAN_SSE2)
  EXPECT_EQ(ScanWith(block, [](const char* begin, const char* end,
                               auto onLineFeed) { ForEachLineFeedSse2(begin, end, onLineFeed); }),
            found)
      << "SSE2 scan";
#endif
#if defined(HOLVINDE_LINE_FEED_SCAN_AVX2)
  if (LineFeedScanAvx2Usable()) {
    avx2Tested = true;
    EXPECT_EQ(ScanWith(block, [](const char* begin, const char* end,
                                 auto onLineFeed) { ForEachLineFeedAvx2(begin, end, onLineFeed); }),
              found)
        << "AVX2 scan";
  }
#endif
  return found;
}

std::vector<std::size_t> ScanPortable(const ExactBlock& block) {
  return ScanWith(block, [](const char* begin, const char* end, auto onLineFeed) {
    ForEachLineFeedPortable(begin, end, onLineFeed);
  });
}

std::string BlockWithLineFeeds(std::size_t size, const std::vector<std::size_t>& at) {
  std::string bytes(size, 'x');
  for (std::size_t position : at) bytes[position] = '\n';
  return bytes;
}

struct ScanCase {
  const char* name;
  std::size_t size;
  std::vector<std::size_t> lineFeeds;
};

void PrintTo(const ScanCase& c, std::ostream* os) {
  *os << c.name;
}

class LineFeedScanCases : public testing::TestWithParam<ScanCase> {};

TEST_P(LineFeedScanCases, FindsEveryLineFeedInOrderAndNothingElse) {
  const ScanCase& c = GetParam();
  const std::string bytes = BlockWithLineFeeds(c.size, c.lineFeeds);
  for (std::size_t offset = 0; offset < 16; ++offset) {
    const ExactBlock block(bytes, offset);
    EXPECT_EQ(Scan(block), c.lineFeeds) << "offset " << offset;
    EXPECT_EQ(ScanPortable(block), c.lineFeeds) << "offset " << offset;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, LineFeedScanCases,
    testing::Values(ScanCase{"EmptyBlock", 0, {}}, ScanCase{"NoneIn200", 200, {}},
                    ScanCase{"NoneIn64", 64, {}}, ScanCase{"NoneIn15", 15, {}},
                    ScanCase{"FirstByte", 200, {0}}, ScanCase{"Byte15", 200, {15}},
                    ScanCase{"Byte16", 200, {16}}, ScanCase{"Byte31", 200, {31}},
                    ScanCase{"Byte32", 200, {32}}, ScanCase{"Byte63", 200, {63}},
                    ScanCase{"Byte64", 200, {64}}, ScanCase{"Byte127And128", 200, {127, 128}},
                    ScanCase{"LastByteOf64", 64, {63}}, ScanCase{"LastByteOf65", 65, {64}},
                    ScanCase{"LastByteOf16", 16, {15}}, ScanCase{"LastByteOf17", 17, {16}},
                    ScanCase{"LastByteOf79", 79, {78}}, ScanCase{"LastByteOf80", 80, {79}},
                    ScanCase{"LastByteOf81", 81, {80}}, ScanCase{"LastByteOf200", 200, {199}},
                    ScanCase{"OnlyByte", 1, {0}},
                    ScanCase{"VectorEdges", 130, {15, 16, 31, 32, 47, 48, 63, 64, 127, 128, 129}},
                    ScanCase{"EveryByteOf70", 70,
                             [] {
                               std::vector<std::size_t> all;
                               for (std::size_t i = 0; i < 70; ++i) all.push_back(i);
                               return all;
                             }()}),
    [](const testing::TestParamInfo<ScanCase>& info) { return info.param.name; });

// Every block size up to three windows and a half, with one line feed at
// every position and with none.
TEST(LineFeedScan, OneLineFeedAnywhereInBlocksOfEverySize) {
  for (std::size_t size = 0; size <= 224; ++size) {
    const ExactBlock none(std::string(size, 'y'), 0);
    EXPECT_TRUE(Scan(none).empty()) << "size " << size;
    for (std::size_t at = 0; at < size; ++at) {
      const ExactBlock block(BlockWithLineFeeds(size, {at}), 0);
      EXPECT_EQ(Scan(block), std::vector<std::size_t>{at}) << "size " << size << " at " << at;
    }
  }
}

// Line feeds just after a block of any size, up to three windows and a half,
// are none of its own.
TEST(LineFeedScan, NothingAfterTheBlockIsLookedAt) {
  for (std::size_t size = 0; size <= 224; ++size) {
    const ExactBlock block(std::string(size, 'y'), 0, 64);
    EXPECT_TRUE(Scan(block).empty()) << "size " << size;
    EXPECT_TRUE(ScanPortable(block).empty()) << "size " << size;
  }
}

// Bytes that are close to '\n' or have its bits among others (a carriage
// return, NUL, 0x8A with the high bit set) are not taken for one.
TEST(LineFeedScan, AgreesWithTheByteByByteScanOnMixedBytes) {
  std::mt19937 random(21);
  const std::string alphabet("\n\r\0\x0b\x09\x8a\xff a", 9);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(random() % 300, ' ');
    for (char& byte : bytes) byte = alphabet[random() % alphabet.size()];
    const ExactBlock block(bytes, static_cast<std::size_t>(random() % 16));
    std::vector<std::size_t> expected;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i] == '\n') expected.push_back(i);
    EXPECT_EQ(Scan(block), expected) << "round " << round;
    EXPECT_EQ(ScanPortable(block), expected) << "round " << round;
  }
}

// A handler that keeps its state in itself gets it back from every scan.
TEST(LineFeedScan, GivesTheHandlerBackWithItsState) {
  struct Count {
    int lineFeeds = 0;
    void operator()(const char*) { ++lineFeeds; }
  };
  const ExactBlock block(BlockWithLineFeeds(150, {0, 63, 64, 100, 149}), 0);
  EXPECT_EQ(ForEachLineFeed(block.begin(), block.end(), Count{}).lineFeeds, 5);
  EXPECT_EQ(ForEachLineFeedPortable(block.begin(), block.end(), Count{}).lineFeeds, 5);
#if defined(HOLVINDE_LINE_FEED_SCAN_SSE2)
  EXPECT_EQ(ForEachLineFeedSse2(block.begin(), block.end(), Count{}).lineFeeds, 5);
#endif
#if defined(HOLVINDE_LINE_FEED_SCAN_AVX2)
  if (LineFeedScanAvx2Usable()) {
    EXPECT_EQ(ForEachLineFeedAvx2(block.begin(), block.end(), Count{}).lineFeeds, 5);
  }
#endif
}

// Says whether this machine ran the AVX2 scan in the tests above (the SSE2
// scan always runs); skipped, not failed, where the processor lacks AVX2.
TEST(LineFeedScan, ZzAvx2ScanWasTestedHere) {
#if defined(HOLVINDE_LINE_FEED_SCAN_AVX2)
  if (!LineFeedScanAvx2Usable()) GTEST_SKIP() << "no AVX2 on this processor";
  const ExactBlock block(BlockWithLineFeeds(64, {5}), 0);
  Scan(block);
  EXPECT_TRUE(avx2Tested);
#else
  GTEST_SKIP() << "no AVX2 scan in this build";
#endif
}

}  // namespace
}  // namespace holvinde
