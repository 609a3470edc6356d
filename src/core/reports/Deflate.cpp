/*
 * Turns bytes into a zlib stream: two header bytes, one final deflate block coded with the fixed
 * Huffman tables, then the big-endian Adler-32 of the input. CompressWith walks the input
 * greedily. At each position it asks a search callback for the longest earlier match: three or
 * more bytes become a length/distance pair and are skipped, anything shorter becomes one literal.
 * ZlibCompress's callback tries every start in the 32 KiB window; ZlibCompressQuick's follows hash
 * chains of three-byte prefixes.
 */
#include "core/reports/Deflate.h"

#include <algorithm>
#include <array>
#include <vector>

namespace holvinde {

namespace {

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kWindow = 32768;

// Writes bits least significant first, as deflate packs them.
class BitWriter {
 public:
  explicit BitWriter(Bytes& out) : out_(out) {}

  void Bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1U);
  }
  // Huffman codes go most significant bit first.
  void Code(std::uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1U);
  }
  // Pads a partial byte with zero bits; it must run before bytes are appended to the vector
  // directly, as the Adler-32 trailer is.
  void Flush() {
    if (used_ > 0) out_.push_back(current_);
    current_ = 0;
    used_ = 0;
  }

 private:
  void Bit(std::uint32_t bit) {
    current_ = static_cast<std::uint8_t>(current_ | (bit << used_));
    if (++used_ == 8) Flush();
  }

  Bytes& out_;
  std::uint8_t current_ = 0;
  int used_ = 0;
};

// Fixed literal/length code of a symbol 0..287.
void WriteSymbol(BitWriter& w, int symbol) {
  // Each symbol falls into one of four fixed-code ranges: literal 65 becomes 0x30 + 65 = 0x71 in 8
  // bits, and end-of-block 256 becomes seven zero bits.
  if (symbol <= 143)
    w.Code(0x30 + symbol, 8);
  else if (symbol <= 255)
    w.Code(0x190 + (symbol - 144), 9);
  else if (symbol <= 279)
    w.Code(symbol - 256, 7);
  else
    w.Code(0xC0 + (symbol - 280), 8);
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Scans the tables downward to the last base not above the value. Length 12 stops at base 11,
// giving symbol 265 with one extra bit of 1; distance 6 stops at base 5, giving distance code 4
// with one extra bit of 1. Lengths must be 3..258 and distances 1..32768.
void WriteMatch(BitWriter& w, int length, int distance) {
  int code = 28;
  while (kLengthBase[code] > length) --code;
  WriteSymbol(w, 257 + code);
  w.Bits(static_cast<std::uint32_t>(length - kLengthBase[code]), kLengthExtra[code]);
  int dcode = 29;
  while (kDistanceBase[dcode] > distance) --dcode;
  w.Code(static_cast<std::uint32_t>(dcode), 5);
  w.Bits(static_cast<std::uint32_t>(distance - kDistanceBase[dcode]), kDistanceExtra[dcode]);
}

}  // namespace

// Both sums are kept modulo 65521, so empty data gives 1.
std::uint32_t Adler32(const Bytes& data) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::uint8_t byte : data) {
    a = (a + byte) % 65521U;
    b = (b + a) % 65521U;
  }
  return (b << 16) | a;
}

namespace {

struct Match {
  int length = 0;
  int distance = 0;
};

// One fixed-Huffman block of the data in a zlib stream; `find` gives the
// longest match at a position (length below kMinMatch: none) and is told of
// every position passed over.
template <typename Find>
Bytes CompressWith(const Bytes& data, Find find) {
  Bytes out = {0x78, 0x01};  // deflate, 32 KiB window, no dictionary, fastest level
  BitWriter w(out);
  w.Bits(1, 1);  // last block
  w.Bits(1, 2);  // fixed Huffman codes

  const int size = static_cast<int>(data.size());
  int pos = 0;
  while (pos < size) {
    const Match best = find(pos);
    // A callback length of 0, 1 or 2 all lead to a single literal.
    if (best.length >= kMinMatch) {
      WriteMatch(w, best.length, best.distance);
      pos += best.length;
    } else {
      WriteSymbol(w, data[static_cast<std::size_t>(pos)]);
      ++pos;
    }
  }
  WriteSymbol(w, 256);  // end of block
  w.Flush();

  const std::uint32_t adler = Adler32(data);
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(adler >> shift));
  return out;
}

}  // namespace

Bytes ZlibCompress(const Bytes& data) {
  const int size = static_cast<int>(data.size());
  return CompressWith(data, [&](int pos) {
    Match best;
    const int maxLength = std::min(kMaxMatch, size - pos);
    // The guard skips the search in the last two bytes, where no match can be coded. A match may
    // run past pos into itself, which codes runs of one repeated byte.
    for (int start = std::max(0, pos - kWindow); start < pos && maxLength >= kMinMatch; ++start) {
      int length = 0;
      while (length < maxLength && data[start + length] == data[pos + length]) ++length;
      // Prefer the nearest match of a length: its distance code is cheaper.
      if (length >= best.length) best = {length, pos - start};
    }
    return best;
  });
}

Bytes ZlibCompressQuick(const Bytes& data) {
  constexpr int kHashBits = 15;
  constexpr int kChainDepth = 48;
  const int size = static_cast<int>(data.size());
  // head holds the newest position for each hash; previous links each position to the older one
  // with the same hash, so a chain runs from near to far.
  std::vector<int> head(std::size_t{1} << kHashBits, -1);
  std::vector<int> previous(data.size(), -1);
  int inserted = 0;  // positions below this are in the chains
  const auto hashAt = [&](int pos) {
    const std::uint32_t key = static_cast<std::uint32_t>(data[pos]) << 16 |
                              static_cast<std::uint32_t>(data[pos + 1]) << 8 | data[pos + 2];
    return static_cast<std::size_t>((key * 2654435761U) >> (32 - kHashBits));
  };
  const auto insertUpTo = [&](int end) {
    // Positions within two bytes of the end are never inserted, because hashAt reads three bytes.
    for (; inserted < end && inserted + kMinMatch <= size; ++inserted) {
      const std::size_t hash = hashAt(inserted);
      previous[static_cast<std::size_t>(inserted)] = head[hash];
      head[hash] = inserted;
    }
  };
  return CompressWith(data, [&](int pos) {
    insertUpTo(pos);
    Match best;
    const int maxLength = std::min(kMaxMatch, size - pos);
    if (maxLength < kMinMatch) return best;
    int candidate = head[hashAt(pos)];
    // Chains run nearest first, so the strict comparison below keeps the nearest of equal lengths.
    // Hash collisions only cost time, since each candidate is compared byte by byte.
    for (int depth = 0; candidate >= 0 && pos - candidate <= kWindow && depth < kChainDepth;
         ++depth) {
      int length = 0;
      while (length < maxLength && data[candidate + length] == data[pos + length]) ++length;
      if (length > best.length) best = {length, pos - candidate};
      if (length == maxLength) break;
      candidate = previous[static_cast<std::size_t>(candidate)];
    }
    return best;
  });
}

}  // namespace holvinde
