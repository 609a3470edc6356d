/*
 * Encodes an IndexedImage as a palette PNG: the signature, then IHDR, a PLTE built from the
 * image's colours, one IDAT of zlib-compressed packed rows, and IEND, each framed by PutChunk with
 * its length and CRC-32. The thorough path packs the rows twice, with filter 0 and with filter 2,
 * compresses both and keeps the shorter stream.
 */
#include "core/reports/PngEncoder.h"

#include <array>
#include <string_view>

namespace holvinde {

namespace {

constexpr int kBitsPerPixel = 2;

// Writes big-endian, most significant byte first, as PNG lengths and header fields need.
void PutU32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& body) {
  PutU32(out, static_cast<std::uint32_t>(body.size()));
  // The CRC covers the type and the body but not the length, so it starts where the type is
  // appended.
  const std::size_t typeStart = out.size();
  for (char c : type) out.push_back(static_cast<std::uint8_t>(c));
  out.insert(out.end(), body.begin(), body.end());
  PutU32(out, Crc32(out.data() + typeStart, out.size() - typeStart));
}

// Rows packed at two bits per pixel, each preceded by its filter byte:
// 0 (none) or 2 (same as the row above), whichever the caller asks for.
Bytes PackedRows(const IndexedImage& image, std::uint8_t filter) {
  // Bytes per row, rounded up: a width of 10 gives (20 + 7) / 8 = 3 bytes, the last holding two
  // pixels and zero padding.
  const int rowBytes = (image.Width() * kBitsPerPixel + 7) / 8;
  Bytes raw;
  Bytes previous(static_cast<std::size_t>(rowBytes), 0);
  for (int y = 0; y < image.Height(); ++y) {
    Bytes row(static_cast<std::size_t>(rowBytes), 0);
    for (int x = 0; x < image.Width(); ++x) {
      // The leftmost pixel takes the top two bits: x % 4 of 0..3 shifts by 6, 4, 2, 0, and & 3
      // drops any index above 3.
      const int shift = 6 - (x % 4) * kBitsPerPixel;
      row[static_cast<std::size_t>(x / 4)] |=
          static_cast<std::uint8_t>((image.At(x, y) & 3) << shift);
    }
    raw.push_back(filter);
    for (std::size_t i = 0; i < row.size(); ++i)
      raw.push_back(filter == 2 ? static_cast<std::uint8_t>(row[i] - previous[i]) : row[i]);
    previous = row;
  }
  return raw;
}

}  // namespace

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFU;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
  }
  return crc ^ 0xFFFFFFFFU;
}

Bytes EncodePng(const IndexedImage& image, bool quick) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

  Bytes header;
  PutU32(header, static_cast<std::uint32_t>(image.Width()));
  PutU32(header, static_cast<std::uint32_t>(image.Height()));
  header.insert(header.end(), {kBitsPerPixel, 3 /* palette */, 0, 0, 0});
  PutChunk(png, "IHDR", header);

  Bytes palette;
  for (const Rgb& c : image.Colors()) palette.insert(palette.end(), {c.r, c.g, c.b});
  PutChunk(png, "PLTE", palette);

  if (quick) {
    // Large pictures repeat their rows: the "up" filter alone serves them.
    PutChunk(png, "IDAT", ZlibCompressQuick(PackedRows(image, 2)));
  } else {
    Bytes plain = ZlibCompress(PackedRows(image, 0));
    Bytes up = ZlibCompress(PackedRows(image, 2));
    PutChunk(png, "IDAT", up.size() < plain.size() ? up : plain);
  }
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace holvinde
