#pragma once

// Finding the line feeds of a block of bytes several at a time.
//
// One memchr call per line costs about fifty instructions, most of them in
// starting and ending the call; fingering files have lines of thirty to
// sixty bytes. Here sixteen bytes are compared with '\n' at once and the
// result taken as a bit mask (sixty-four bytes, four compares, per mask), so
// one pass finds every line feed of the window and each costs a few
// instructions. Only whole windows inside the block are loaded; the bytes
// after the last whole window are looked at one by one, so no byte outside
// the block is ever read.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace holvinde {

// Calls onLineFeed(at) for every '\n' in [begin, end), in order, with `at`
// pointing to it, one byte at a time. The reference the vector scan below
// must agree with, and the scan where there is no vector unit.
template <typename OnLineFeed>
void ForEachLineFeedPortable(const char* begin, const char* end, OnLineFeed&& onLineFeed) {
  const char* next = begin;
  while (next != end) {
    const auto* lineFeed =
        static_cast<const char*>(std::memchr(next, '\n', static_cast<std::size_t>(end - next)));
    if (lineFeed == nullptr) return;
    onLineFeed(lineFeed);
    next = lineFeed + 1;
  }
}

#if defined(__SSE2__)

namespace line_feed_scan {

// Bit i set where byte i of the 16 at `bytes` is '\n'.
inline std::uint32_t LineFeedBits16(const char* bytes) {
  const __m128i lineFeeds = _mm_set1_epi8('\n');
  const __m128i loaded = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(loaded, lineFeeds)));
}

// Bit i set where byte i of the 64 at `bytes` is '\n'.
inline std::uint64_t LineFeedBits64(const char* bytes) {
  return std::uint64_t{LineFeedBits16(bytes)} | std::uint64_t{LineFeedBits16(bytes + 16)} << 16 |
         std::uint64_t{LineFeedBits16(bytes + 32)} << 32 |
         std::uint64_t{LineFeedBits16(bytes + 48)} << 48;
}

}  // namespace line_feed_scan

// The same as ForEachLineFeedPortable, sixty-four bytes per pass.
template <typename OnLineFeed>
void ForEachLineFeed(const char* begin, const char* end, OnLineFeed&& onLineFeed) {
  const char* window = begin;
  for (; end - window >= 64; window += 64)
    for (std::uint64_t bits = line_feed_scan::LineFeedBits64(window); bits != 0; bits &= bits - 1)
      onLineFeed(window + std::countr_zero(bits));
  for (; end - window >= 16; window += 16)
    for (std::uint32_t bits = line_feed_scan::LineFeedBits16(window); bits != 0; bits &= bits - 1)
      onLineFeed(window + std::countr_zero(bits));
  for (; window != end; ++window)
    if (*window == '\n') onLineFeed(window);
}

#else

template <typename OnLineFeed>
void ForEachLineFeed(const char* begin, const char* end, OnLineFeed&& onLineFeed) {
  ForEachLineFeedPortable(begin, end, onLineFeed);
}

#endif

}  // namespace holvinde
