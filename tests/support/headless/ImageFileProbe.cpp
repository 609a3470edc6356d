/*
 * Finds a bitmap's pixel size by reading only the first 26 bytes of the file: the "BM" signature,
 * the info header size at offset 14, and the signed width and height at offsets 18 and 22, all
 * little-endian. Missing, non-regular or too-short files give nothing, as do files with a header
 * smaller than 40 bytes.
 */
#include "headless/ImageFileProbe.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace holvinde {

namespace {

// The value is built from unsigned parts, so the shifts never touch a signed sign bit. The bytes
// FF FF FF FF give -1.
std::int32_t ReadLe32(const unsigned char* p) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
      (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

}  // namespace

std::optional<Size> ProbeBitmapFile(const std::string& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 26> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (header[0] != 'B' || header[1] != 'M') return std::nullopt;
  const std::int32_t infoSize = ReadLe32(&header[14]);
  if (infoSize < 40) return std::nullopt;  // only the Windows 3 header and later
  const std::int32_t width = ReadLe32(&header[18]);
  const std::int32_t height = ReadLe32(&header[22]);
  // A negative height marks top-down rows, so its absolute value is the row count.
  if (width <= 0 || height == 0) return std::nullopt;
  return Size{width, std::abs(height)};
}

}  // namespace holvinde
