#pragma once

// Finding the line feeds of a block of bytes several at a time.
//
// One memchr call per line costs about fifty instructions, most of them in
// starting and ending the call; fingering files have lines of thirty to
// sixty bytes. Here sixteen bytes (thirty-two where the processor has AVX2)
// are compared with '\n' at once and the results taken as one bit mask of a
// window of sixty-four bytes, so one pass finds every line feed of the window
// and each costs a few instructions. Only whole windows inside the block are
// loaded; the bytes after the last whole window are looked at sixteen and
// then one at a time, so no byte outside the block is ever read.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace holvinde {

// Calls onLineFeed(at) for every '\n' in [begin, end), in order, with `at`
// pointing to it, one byte at a time. The reference the vector scan below
// must agree with, and the scan where there is no vector unit.
//
// Every scan takes the handler by value and gives it back after the last
// call: a handler that keeps its state in itself (the splitter's start of
// the next line) has it in registers for the whole scan, not in memory that
// each line must write.
template <typename OnLineFeed>
OnLineFeed ForEachLineFeedPortable(const char* begin, const char* end, OnLineFeed onLineFeed) {
  const char* next = begin;
  while (next != end) {
    const auto* lineFeed =
        static_cast<const char*>(std::memchr(next, '\n', static_cast<std::size_t>(end - next)));
    if (lineFeed == nullptr) break;
    onLineFeed(lineFeed);
    next = lineFeed + 1;
  }
  return onLineFeed;
}

#if defined(__SSE2__)

namespace line_feed_scan {

// The place of the lowest set bit of `bits`, which is not zero. Taken as an
// unsigned offset, so adding it to a pointer needs no widening of a signed
// count (std::countr_zero's int) in the loop over the line feeds.
inline std::size_t LowestBit(std::uint64_t bits) {
  return static_cast<unsigned>(std::countr_zero(bits));
}

// How many whole windows of sixty-four bytes [begin, end) holds. The window
// loops count them down: the end of the bytes, which the line handler's call
// pushes out of the registers, is then not read back on every window.
inline std::size_t WholeWindows(const char* begin, const char* end) {
  return static_cast<std::size_t>(end - begin) / 64;
}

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

#define HOLVINDE_LINE_FEED_SCAN_SSE2 1

// The same as ForEachLineFeedPortable, sixty-four bytes per pass (four
// compares of sixteen); the bytes after the last whole window sixteen at a
// time, then one by one.
template <typename OnLineFeed>
OnLineFeed ForEachLineFeedSse2(const char* begin, const char* end, OnLineFeed onLineFeed) {
  using namespace line_feed_scan;
  const char* window = begin;
  for (std::size_t windows = WholeWindows(begin, end); windows != 0; --windows, window += 64)
    for (std::uint64_t bits = LineFeedBits64(window); bits != 0; bits &= bits - 1)
      onLineFeed(window + LowestBit(bits));
  for (; end - window >= 16; window += 16)
    for (std::uint32_t bits = LineFeedBits16(window); bits != 0; bits &= bits - 1)
      onLineFeed(window + LowestBit(bits));
  for (; window != end; ++window)
    if (*window == '\n') onLineFeed(window);
  return onLineFeed;
}

#if defined(__x86_64__) && defined(__GNUC__)

// The build targets SSE2 only; where the processor has AVX2 a window of
// sixty-four bytes takes two compares of thirty-two and half the work of
// gathering the bits. The function is compiled for AVX2 alone and only
// called once the processor is known to have it (the line handler is
// inlined into it like into the SSE2 scan).
#define HOLVINDE_LINE_FEED_SCAN_AVX2 1

namespace line_feed_scan {

// Bit i set where byte i of the 64 at `bytes` is '\n'. Always inlined: it
// can only be inlined into AVX2 code, and a call per window would cost more
// than the compares save.
[[gnu::always_inline, gnu::target("avx2")]] inline std::uint64_t LineFeedBits64Avx2(
    const char* bytes) {
  const __m256i lineFeeds = _mm256_set1_epi8('\n');
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32));
  const auto lowBits =
      static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, lineFeeds)));
  const auto highBits =
      static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, lineFeeds)));
  return std::uint64_t{lowBits} | std::uint64_t{highBits} << 32;
}

// LowestBit with BMI's tzcnt, whose count is 64 bits wide: nothing to
// widen before the count is added to a pointer.
[[gnu::always_inline, gnu::target("bmi")]] inline std::size_t LowestBitBmi(std::uint64_t bits) {
  return _tzcnt_u64(bits);
}

}  // namespace line_feed_scan

// Whether this processor (and the system, which must save its registers)
// runs AVX2 code, and BMI's bit instructions, which every processor with
// AVX2 has. The answer is worked out at start-up; __builtin_cpu_init, a
// no-op after that, makes a scan run earlier (from a static initializer)
// get it right too.
inline bool LineFeedScanAvx2Usable() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi");
}

// The same as ForEachLineFeedSse2 with AVX2 compares for the whole windows;
// only where LineFeedScanAvx2Usable(). The window loop is written out here:
// the AVX2 compares can only be inlined into a function compiled for AVX2.
//
// Windows go in pairs: the bits of both are gathered before the first line
// is handed over, so the vector registers (the line feeds to compare with
// among them), which the handler's calls do not keep, are set up and let go
// of once per 128 bytes rather than per window. A last odd window is left to
// the SSE2 scan.
template <typename OnLineFeed>
[[gnu::target("avx2,bmi")]] OnLineFeed ForEachLineFeedAvx2(const char* begin, const char* end,
                                                           OnLineFeed onLineFeed) {
  const char* window = begin;
  for (std::size_t pairs = line_feed_scan::WholeWindows(begin, end) / 2; pairs != 0;
       --pairs, window += 128) {
    const std::uint64_t first = line_feed_scan::LineFeedBits64Avx2(window);
    const std::uint64_t second = line_feed_scan::LineFeedBits64Avx2(window + 64);
    for (std::uint64_t bits = first; bits != 0; bits &= bits - 1)
      onLineFeed(window + line_feed_scan::LowestBitBmi(bits));
    for (std::uint64_t bits = second; bits != 0; bits &= bits - 1)
      onLineFeed(window + 64 + line_feed_scan::LowestBitBmi(bits));
  }
  return ForEachLineFeedSse2(window, end, onLineFeed);
}

#endif

// Calls onLineFeed(at) for every '\n' in [begin, end), in order, as
// ForEachLineFeedPortable does, with the widest compares this processor has.
template <typename OnLineFeed>
OnLineFeed ForEachLineFeed(const char* begin, const char* end, OnLineFeed onLineFeed) {
#if defined(HOLVINDE_LINE_FEED_SCAN_AVX2)
  if (LineFeedScanAvx2Usable()) return ForEachLineFeedAvx2(begin, end, onLineFeed);
#endif
  return ForEachLineFeedSse2(begin, end, onLineFeed);
}

#else

template <typename OnLineFeed>
OnLineFeed ForEachLineFeed(const char* begin, const char* end, OnLineFeed onLineFeed) {
  return ForEachLineFeedPortable(begin, end, onLineFeed);
}

#endif

}  // namespace holvinde
