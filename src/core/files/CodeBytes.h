#pragma once

// Lowering a fingering code and dropping its commas, eight bytes at a time.
//
// Every F record's code is copied in ASCII lower case without the commas that
// group it. Byte by byte that is a load, a table look-up, a store and a
// compare for each of some thirty bytes; here eight bytes are lowered as one
// 64-bit word, stored at once, and only a comma among them costs a further
// store (the bytes after it moved over it).

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace holvinde {

// Records are compared in ASCII lower case; other bytes stay as they are.
constexpr char LowerAsciiChar(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

namespace code_bytes {

inline constexpr std::uint64_t kOnes = 0x0101010101010101;
inline constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
inline constexpr std::uint64_t kHigh = 0x8080808080808080;

// LowerAsciiChar of every byte, for the bytes after the last whole word.
inline constexpr std::array<char, 256> kLowerTable = [] {
  std::array<char, 256> table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte)
    table[byte] = LowerAsciiChar(static_cast<char>(static_cast<unsigned char>(byte)));
  return table;
}();

// LowerAsciiChar of each of the eight bytes of `word`: 0x20 added to a byte
// of 'A'..'Z'. The sums stay inside each byte (at most 0x7F + 0x3F), so no
// byte carries into the next; a byte of 0x80 or more is left alone.
constexpr std::uint64_t LowerAsciiWord(std::uint64_t word) {
  const std::uint64_t low = word & kLow7;
  const std::uint64_t atLeastA = low + kOnes * (0x80 - 'A');
  const std::uint64_t aboveZ = low + kOnes * (0x80 - 'Z' - 1);
  const std::uint64_t upper = atLeastA & ~aboveZ & ~word & kHigh;
  return word | upper >> 2;
}

// The high bit of each byte of `word` that is zero, and no other bit.
constexpr std::uint64_t ZeroBytes(std::uint64_t word) {
  return ~(((word & kLow7) + kLow7) | word | kLow7);
}

}  // namespace code_bytes

// Copies the `size` bytes at `from` to `to` in ASCII lower case, leaving out
// every comma, and returns how many bytes it wrote. Whole words are written,
// so `to` must have room for `size` + 8 bytes (those past the result are
// left undefined); nothing is read outside the `size` bytes.
inline std::size_t LowerWithoutCommas(const char* from, std::size_t size, char* to) {
  using namespace code_bytes;
  std::size_t kept = 0;
  std::size_t at = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; size - at >= 8; at += 8) {
      std::uint64_t word;
      std::memcpy(&word, from + at, 8);
      word = LowerAsciiWord(word);
      std::memcpy(to + kept, &word, 8);
      std::size_t removed = 0;
      for (std::uint64_t commas = ZeroBytes(word ^ kOnes * ','); commas != 0;
           commas &= commas - 1) {
        // Byte `comma` of the word is one: the bytes after it move over it.
        const auto comma = static_cast<std::size_t>(std::countr_zero(commas) / 8);
        if (comma < 7) {
          const std::uint64_t after = word >> (8 * (comma + 1));
          std::memcpy(to + kept + comma - removed, &after, 8);
        }
        ++removed;
      }
      kept += 8 - removed;
    }
  }
  // The last bytes one at a time: each is stored, and a comma is then
  // written over, so the loop has no branch per byte.
  for (; at < size; ++at) {
    const char c = kLowerTable[static_cast<unsigned char>(from[at])];
    to[kept] = c;
    kept += c != ',' ? 1 : 0;
  }
  return kept;
}

}  // namespace holvinde
