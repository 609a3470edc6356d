#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "core/files/CodeBytes.h"

namespace holvinde {
namespace {

// What the copy must give: each byte lowered on its own, commas left out.
std::string LoweredWithoutCommasOneByOne(const std::string& bytes) {
  std::string out;
  for (char c : bytes)
    if (c != ',') out += c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
  return out;
}

// Runs the copy from an allocation of exactly the input's size into one of
// exactly the room it asks for (size + 8), so that the sanitizer build
// reports a read or write past either.
std::string Copied(const std::string& bytes) {
  const std::unique_ptr<char[]> from(new char[bytes.size()]);
  bytes.copy(from.get(), bytes.size());
  const std::unique_ptr<char[]> to(new char[bytes.size() + 8]);
  const std::size_t kept = LowerWithoutCommas(from.get(), bytes.size(), to.get());
  return std::string(to.get(), kept);
}

struct CodeCase {
  const char* name;
  std::string bytes;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
  *os << c.name;
}

class CodeBytesCases : public testing::TestWithParam<CodeCase> {};

TEST_P(CodeBytesCases, LowersAndDropsCommasLikeOneByteAtATime) {
  const std::string& bytes = GetParam().bytes;
  EXPECT_EQ(Copied(bytes), LoweredWithoutCommasOneByOne(bytes));
  // Every prefix, so each byte is once in a whole word and once among the
  // last bytes taken one by one.
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_EQ(Copied(bytes.substr(0, size)), LoweredWithoutCommasOneByOne(bytes.substr(0, size)))
        << "first " << size << " bytes";
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CodeBytesCases,
    testing::Values(CodeCase{"Empty", ""}, CodeCase{"FullCode", "DC-C-C-C-C-C-C-C-C-C-O-00"},
                    CodeCase{"Grouped", "do-,5-,p-c-s-,c1p-o1,c-o2c-00"},
                    CodeCase{"CommaAtEveryWordByte", ",a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,"},
                    CodeCase{"OnlyCommas", std::string(40, ',')},
                    CodeCase{"CommaFirstAndLastOfWords", ",bcdefg,,jklmno,"},
                    CodeCase{"LettersAroundTheRange", "@AZ[`az{@ZA[`za{"},
                    CodeCase{"HighBytesStay", "\xC1\xDA\x80\xFF\xE1\xFA\xAC\xC1,\xCC\x8A\xDB\xC0"},
                    CodeCase{"NulAndControls", std::string("A\0B,\x01\x1F\x7F,Z", 10)}),
    [](const testing::TestParamInfo<CodeCase>& info) { return info.param.name; });

// Every byte value at every place of three words and a half, next to commas.
TEST(CodeBytes, EveryByteValueInEveryPlace) {
  std::mt19937 random(8);
  for (int value = 0; value < 256; ++value) {
    for (std::size_t at = 0; at < 28; ++at) {
      std::string bytes(28, 'Q');
      for (char& c : bytes)
        if (random() % 3 == 0) c = ',';
      bytes[at] = static_cast<char>(value);
      ASSERT_EQ(Copied(bytes), LoweredWithoutCommasOneByOne(bytes))
          << "byte " << value << " at " << at;
    }
  }
}

}  // namespace
}  // namespace holvinde
