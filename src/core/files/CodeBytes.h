#pragma once

// Lowering a fingering code and dropping its commas, several bytes at a time.
//
// Every F record's code is copied in ASCII lower case without the commas that
// group it, up to its picture suffix (";bmp=" in any case), which is kept as
// it is but lowered. Byte by byte that is a load, a table look-up, a store
// and a compare for each of some thirty bytes. LowerWithoutCommas lowers
// eight bytes as one 64-bit word; with SSE2, LowerFingeringCode takes a code
// of up to 63 bytes sixteen bytes at a time: one pass lowers them and gives
// the commas and semicolons as bit masks, and the pieces between the commas
// are then copied as whole 16-byte vectors.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/data/FingeringCode.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Whether `text` is `lower` (which is in lower case) in any ASCII case.
inline bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (LowerAsciiChar(text[i]) != lower[i]) return false;
  return true;
}

// Where the picture suffix of a fingering code begins: its first ";bmp=" in
// any case, or npos.
inline std::size_t FindPictureSuffix(std::string_view code) {
  std::size_t at = code.find(kPictureSuffixMarker[0]);
  while (at != std::string_view::npos &&
         !EqualsIgnoringCase(code.substr(at, kPictureSuffixMarker.size()), kPictureSuffixMarker))
    at = code.find(kPictureSuffixMarker[0], at + 1);
  return at;
}

// A fingering code as LowerFingeringCode writes it: the code proper in its
// first `properSize` bytes (lowered, without commas), then its picture
// suffix if it has one (lowered, commas kept), `size` bytes in all.
struct LoweredCode {
  std::size_t properSize = 0;
  std::size_t size = 0;
};

// The room past a code's size that LowerFingeringCode may write over.
inline constexpr std::size_t kLoweredCodeSlack = 16;

// LowerFingeringCode for a code of any size: the suffix looked for first,
// the code before it copied by LowerWithoutCommas, the suffix byte by byte.
// Also the path where there is no SSE2.
inline LoweredCode LowerFingeringCodeByWords(std::string_view code, char* to) {
  const std::size_t suffixAt = std::min(FindPictureSuffix(code), code.size());
  LoweredCode lowered;
  lowered.properSize = LowerWithoutCommas(code.data(), suffixAt, to);
  lowered.size = lowered.properSize;
  for (std::size_t at = suffixAt; at < code.size(); ++at)
    to[lowered.size++] = code_bytes::kLowerTable[static_cast<unsigned char>(code[at])];
  return lowered;
}

#if defined(__SSE2__)

namespace code_bytes {

// Codes of fewer bytes than this fit the 64-bit masks of the vector path.
inline constexpr std::size_t kVectorCodeLimit = 64;

// The commas and semicolons of a code, bit i for byte i.
struct CodeMasks {
  std::uint64_t commas = 0;
  std::uint64_t semicolons = 0;
};

// Lowers the 16 bytes `bytes` into `to` and adds the bits of their commas
// and semicolons to `masks`, from bit `first` on.
inline void LowerChunk(__m128i bytes, char* to, std::size_t first, CodeMasks& masks) {
  const auto bits = [&](char c) {
    const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)));
    return std::uint64_t{static_cast<unsigned>(mask)} << first;
  };
  masks.commas |= bits(',');
  masks.semicolons |= bits(';');
  // 'A'..'Z' gain 0x20; bytes from 0x80 on compare as negative, so stay.
  const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('A' - 1)),
                                      _mm_cmplt_epi8(bytes, _mm_set1_epi8('Z' + 1)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                   _mm_or_si128(bytes, _mm_and_si128(upper, _mm_set1_epi8(0x20))));
}

// One unaligned 16-byte load and store.
inline void CopyVector(char* to, const char* from) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
}

// Copies `size` bytes as whole 16-byte vectors: `to` gets up to 15 bytes
// more, and at least 16, which `from` must have to read. The pieces of a
// code are mostly shorter than 16 bytes: one vector each.
inline void CopyInVectors(char* to, const char* from, std::size_t size) {
  CopyVector(to, from);
  for (std::size_t at = 16; at < size; at += 16) CopyVector(to + at, from + at);
}

// Copies `size` (< 16) bytes into `chunk` without a call to memcpy (most
// references are 5 to 7 bytes): the first and the last eight, four or
// single bytes, which overlap for the sizes between.
inline void FillShortChunk(char* chunk, const char* from, std::size_t size) {
  if (size >= 8) {
    std::memcpy(chunk, from, 8);
    std::memcpy(chunk + size - 8, from + size - 8, 8);
  } else if (size >= 4) {
    std::memcpy(chunk, from, 4);
    std::memcpy(chunk + size - 4, from + size - 4, 4);
  } else if (size > 0) {
    chunk[0] = from[0];
    chunk[size / 2] = from[size / 2];
    chunk[size - 1] = from[size - 1];
  }
}

// The code's bytes lowered into `lowered` (room for 64 + 16 bytes), with
// the masks of its commas and semicolons. Only the code's bytes are read:
// a code of 16 bytes or more ends with a chunk that overlaps the one before
// it (its bytes lowered and masked twice, to the same result), a shorter one
// is first copied into a zeroed chunk.
inline CodeMasks LowerCodeBytes(std::string_view code, char* lowered) {
  CodeMasks masks;
  const std::size_t size = code.size();
  if (size < 16) {
    alignas(16) char chunk[16] = {};
    FillShortChunk(chunk, code.data(), size);
    LowerChunk(_mm_load_si128(reinterpret_cast<const __m128i*>(chunk)), lowered, 0, masks);
    return masks;
  }
  std::size_t at = 0;
  for (; size - at >= 16; at += 16)
    LowerChunk(_mm_loadu_si128(reinterpret_cast<const __m128i*>(code.data() + at)), lowered + at,
               at, masks);
  if (at < size) {
    const std::size_t last = size - 16;
    LowerChunk(_mm_loadu_si128(reinterpret_cast<const __m128i*>(code.data() + last)),
               lowered + last, last, masks);
  }
  return masks;
}

}  // namespace code_bytes

// LowerFingeringCodeByWords for a code of fewer than 64 bytes, with SSE2.
inline LoweredCode LowerShortFingeringCode(std::string_view code, char* to) {
  using namespace code_bytes;
  alignas(16) char lowered[kVectorCodeLimit + 16];
  CodeMasks masks = LowerCodeBytes(code, lowered);
  // The suffix: the first semicolon that "bmp=" follows (the bytes after
  // it are lowered already).
  std::size_t suffixAt = code.size();
  for (std::uint64_t semicolons = masks.semicolons; semicolons != 0; semicolons &= semicolons - 1) {
    const auto at = static_cast<std::size_t>(std::countr_zero(semicolons));
    if (code.size() - at >= kPictureSuffixMarker.size() &&
        std::memcmp(lowered + at + 1, kPictureSuffixMarker.data() + 1,
                    kPictureSuffixMarker.size() - 1) == 0) {
      suffixAt = at;
      masks.commas &= (std::uint64_t{1} << at) - 1;
      break;
    }
  }
  // The pieces between the commas, one after another.
  LoweredCode result;
  std::size_t start = 0;
  for (std::uint64_t commas = masks.commas; commas != 0; commas &= commas - 1) {
    const auto comma = static_cast<unsigned>(std::countr_zero(commas));
    CopyInVectors(to + result.properSize, lowered + start, comma - start);
    result.properSize += comma - start;
    start = comma + 1;
  }
  CopyInVectors(to + result.properSize, lowered + start, suffixAt - start);
  result.properSize += suffixAt - start;
  result.size = result.properSize + (code.size() - suffixAt);
  if (suffixAt < code.size())
    CopyInVectors(to + result.properSize, lowered + suffixAt, code.size() - suffixAt);
  return result;
}

#endif

// Copies `code` to `to` in ASCII lower case without the commas of the code
// proper, the picture suffix after it (commas kept), and tells where the
// suffix starts. `to` must have room for code.size() + kLoweredCodeSlack
// bytes (those past the result are left undefined); nothing is read outside
// the code's bytes.
inline LoweredCode LowerFingeringCode(std::string_view code, char* to) {
#if defined(__SSE2__)
  if (code.size() < code_bytes::kVectorCodeLimit) return LowerShortFingeringCode(code, to);
#endif
  return LowerFingeringCodeByWords(code, to);
}

}  // namespace holvinde
