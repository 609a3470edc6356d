// Writes the program's icon, drawn by code in resources/, as an RGBA PNG for
// the desktop: holvinde-export-icon OUT.png SCALE. The 32 x 32 drawing is
// enlarged SCALE times, pixel by pixel, so the desktop's larger sizes stay
// sharp; the transparent colour becomes transparent pixels.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/reports/Deflate.h"
#include "core/resources/BitmapResources.h"

namespace {

using holvinde::Bytes;

// CRC-32 of PNG chunks (ISO 3309), bit by bit: the icon is small.
std::uint32_t Crc32(const Bytes& data) {
  std::uint32_t crc = 0xffffffffu;
  for (std::uint8_t byte : data) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xffffffffu;
}

void PutWord(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  PutWord(out, static_cast<std::uint32_t>(data.size()));
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  out.insert(out.end(), typed.begin(), typed.end());
  PutWord(out, Crc32(typed));
}

Bytes EncodeRgbaPng(const holvinde::Bitmap& icon, int scale) {
  const int width = icon.width * scale;
  const int height = icon.height * scale;
  Bytes rows;
  for (int y = 0; y < height; ++y) {
    rows.push_back(0);  // no filter
    for (int x = 0; x < width; ++x) {
      const holvinde::Rgb colour = icon.At(x / scale, y / scale);
      const bool transparent = colour == holvinde::kIconTransparent;
      rows.push_back(transparent ? 0 : static_cast<std::uint8_t>(colour >> 16));
      rows.push_back(transparent ? 0 : static_cast<std::uint8_t>(colour >> 8));
      rows.push_back(transparent ? 0 : static_cast<std::uint8_t>(colour));
      rows.push_back(transparent ? 0 : 255);
    }
  }
  Bytes header;
  PutWord(header, static_cast<std::uint32_t>(width));
  PutWord(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace

  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", holvinde::ZlibCompress(rows));
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace

int main(int argc, char** argv) {
  const int scale = argc == 3 ? std::atoi(argv[2]) : 0;
  if (scale < 1 || scale > 16) {
    std::fprintf(stderr, "usage: holvinde-export-icon OUT.png SCALE (1-16)\n");
    return 2;
  }
  const Bytes png = EncodeRgbaPng(holvinde::DrawIcon(), scale);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "holvinde-export-icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
