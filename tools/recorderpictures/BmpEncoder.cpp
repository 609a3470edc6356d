/*
 * Writes an IndexedImage as an uncompressed 4-bit bitmap: a 14-byte file header, a 40-byte info
 * header, a 16-entry palette, then the pixel rows bottom-up with two pixels per byte.
 */
#include "BmpEncoder.h"

namespace holvinde {

namespace {

void PutLe(Bytes& out, std::uint32_t value, int bytes) {
  // Writes the lowest byte first: 0x1234 in 2 bytes becomes 34 12.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

Bytes EncodeBmp16(const IndexedImage& image) {
  // The sum is 118 bytes, which is both the pixel data's offset and the part of the file size that
  // precedes it.
  constexpr std::uint32_t kHeaderSize = 14 + 40 + 16 * 4;
  // Rows are padded to whole 4-byte words: width 5 needs 20 bits and gets 4 bytes, and width 9
  // needs 36 bits and gets 8.
  const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(image.Width()) * 4 + 31) / 32) * 4;
  const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(image.Height());

  Bytes out = {'B', 'M'};
  PutLe(out, kHeaderSize + pixelBytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, kHeaderSize, 4);

  PutLe(out, 40, 4);  // BITMAPINFOHEADER
  PutLe(out, static_cast<std::uint32_t>(image.Width()), 4);
  PutLe(out, static_cast<std::uint32_t>(image.Height()), 4);  // rows bottom-up
  PutLe(out, 1, 2);
  PutLe(out, 4, 2);
  PutLe(out, 0, 4);  // no compression
  PutLe(out, pixelBytes, 4);
  PutLe(out, 3780, 4);  // 96 dpi
  PutLe(out, 3780, 4);
  PutLe(out, 16, 4);
  PutLe(out, 0, 4);

  for (int i = 0; i < 16; ++i) {
    // Palette slots past kPaletteSize are written as a value-initialized Rgb. Each entry is stored
    // blue, green, red and then a reserved zero.
    const Rgb c =
        i < IndexedImage::kPaletteSize ? image.Colors()[static_cast<std::size_t>(i)] : Rgb{};
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }

  for (int y = image.Height() - 1; y >= 0; --y) {
    Bytes row(rowBytes, 0);
    for (int x = 0; x < image.Width(); ++x)
      row[static_cast<std::size_t>(x / 2)] |=
          static_cast<std::uint8_t>(image.At(x, y) << (x % 2 == 0 ? 4 : 0));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace holvinde
