/*
 * Decodes uncompressed 4-bit Windows bitmap files into a Bitmap and reads the built-in colour
 * samples through that decoder. DecodeBmp4 reads the header fields little-endian, rejects any file
 * it cannot handle, loads the palette, then unpacks two pixels per byte, row by row, turning
 * bottom-up files upright.
 */
#include "core/resources/ColorSamples.h"

#include <cstdint>

namespace holvinde {

namespace {

// Builds the value from the highest byte down, so the bytes 0x10 0x00 read with a count of 2 give
// 16. It checks no bounds; callers must keep at + count within the bytes.
std::uint32_t ReadLe(std::span<const unsigned char> bytes, size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<size_t>(i)];
  return value;
}

}  // namespace

std::optional<Bitmap> DecodeBmp4(std::span<const unsigned char> bytes) {
  constexpr size_t kFileHeader = 14;
  // Requiring 54 bytes covers every fixed header read below, the last of which ends at byte 49.
  if (bytes.size() < kFileHeader + 40 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const std::uint32_t pixelOffset = ReadLe(bytes, 10, 4);
  const std::uint32_t infoSize = ReadLe(bytes, 14, 4);
  const auto width = static_cast<std::int32_t>(ReadLe(bytes, 18, 4));
  const auto height = static_cast<std::int32_t>(ReadLe(bytes, 22, 4));
  const std::uint32_t bitsPerPixel = ReadLe(bytes, 28, 2);
  const std::uint32_t compression = ReadLe(bytes, 30, 4);
  std::uint32_t paletteSize = ReadLe(bytes, 46, 4);
  // A count of 0 means the full palette, which for 4 bits is 16 colours.
  if (paletteSize == 0) paletteSize = 16;
  if (infoSize < 40 || bitsPerPixel != 4 || compression != 0 || paletteSize > 16 || width <= 0 ||
      width > 4096 || height == 0 || height > 4096 || height < -4096)
    return std::nullopt;
  // A positive height stores the bottom row first; a negative one stores the rows top-down.
  const bool bottomUp = height > 0;
  const int rows = bottomUp ? height : -height;
  // Each row is padded to whole 4-byte words: 5 pixels take 20 bits and so 4 bytes, while 9 pixels
  // take 36 bits and so 8 bytes.
  const size_t stride = ((static_cast<size_t>(width) * 4 + 31) / 32) * 4;
  const size_t paletteAt = kFileHeader + infoSize;
  if (paletteAt + paletteSize * 4 > bytes.size() ||
      pixelOffset + stride * static_cast<size_t>(rows) > bytes.size())
    return std::nullopt;

  Rgb palette[16] = {};
  for (size_t i = 0; i < paletteSize; ++i) {
    const size_t at = paletteAt + i * 4;  // blue, green, red, unused
    palette[i] = MakeRgb(bytes[at + 2], bytes[at + 1], bytes[at]);
  }
  Bitmap bitmap(width, rows, kBlack);
  for (int row = 0; row < rows; ++row) {
    const size_t rowAt = pixelOffset + stride * static_cast<size_t>(row);
    const int y = bottomUp ? rows - 1 - row : row;
    for (int x = 0; x < width; ++x) {
      const unsigned char pair = bytes[rowAt + static_cast<size_t>(x) / 2];
      // The high nibble holds the left pixel of each pair. Palette entries beyond paletteSize stay
      // 0, which is black.
      const int index = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
      bitmap.Set(x, y, palette[index]);
    }
  }
  return bitmap;
}

std::optional<Bitmap> LoadColorSample(int bitmapId) {
  const auto file = ColorSampleFile(bitmapId);
  if (file.empty()) return std::nullopt;
  return DecodeBmp4(file);
}

}  // namespace holvinde
