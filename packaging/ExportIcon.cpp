// Writes the program's icon, drawn from its description in resources/, for
// the desktop: holvinde-export-icon OUT.png SIZE writes an RGBA PNG of SIZE x
// SIZE pixels (the 32-pixel drawing itself at 32, smooth at other sizes,
// transparent around the recorder); holvinde-export-icon OUT.svg writes the
// description as a scalable SVG.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/reports/Deflate.h"
#include "core/resources/BitmapResources.h"
#include "core/resources/VectorPicture.h"
#include "core/resources/VectorRenderer.h"

namespace {

using holvinde::Bytes;

// CRC-32 of PNG chunks (ISO 3309), bit by bit: the icon is small.
std::uint32_t Crc32(const Bytes& data) {
  std::uint32_t crc = 0xffffffffu;
  for (std::uint8_t byte : data) {
    crc ^= byte;
    // The reflected polynomial is XORed in only when the low bit was 1: 0u - (crc & 1u) is all
    // ones then and zero otherwise, so no branch is needed.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  // PNG's CRC starts from all ones and inverts the result.
  return crc ^ 0xffffffffu;
}

// Writes the value big-endian, as PNG needs. For example, 13 becomes 00 00 00 0D.
void PutWord(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data only, but the CRC covers the four type letters and the data, so both
// are gathered in `typed` before the CRC is taken.
void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  PutWord(out, static_cast<std::uint32_t>(data.size()));
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  out.insert(out.end(), typed.begin(), typed.end());
  PutWord(out, Crc32(typed));
}

// Each row is one filter byte followed by R, G, B and A per pixel, taken from the ARGB word. A
// 32-pixel icon gives 32 rows of 129 bytes, 4128 bytes before compression.
Bytes EncodeRgbaPng(const holvinde::ArgbImage& icon) {
  Bytes rows;
  for (int y = 0; y < icon.height; ++y) {
    rows.push_back(0);  // no filter
    for (int x = 0; x < icon.width; ++x) {
      const std::uint32_t pixel = icon.At(x, y);
      const auto alpha = static_cast<std::uint8_t>(pixel >> 24);
      // A fully transparent pixel is written as 0,0,0,0, so whatever colour it held does not reach
      // the file.
      rows.push_back(alpha == 0 ? 0 : static_cast<std::uint8_t>(pixel >> 16));
      rows.push_back(alpha == 0 ? 0 : static_cast<std::uint8_t>(pixel >> 8));
      rows.push_back(alpha == 0 ? 0 : static_cast<std::uint8_t>(pixel));
      rows.push_back(alpha);
    }
  }
  Bytes header;
  PutWord(header, static_cast<std::uint32_t>(icon.width));
  PutWord(header, static_cast<std::uint32_t>(icon.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace

  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  PutChunk(png, "IHDR", header);
  // All rows go into one zlib stream in a single IDAT chunk.
  PutChunk(png, "IDAT", holvinde::ZlibCompress(rows));
  PutChunk(png, "IEND", {});
  return png;
}

// Only the low 24 bits are printed, as six hex digits. For example, 0x12FF8000 gives "#ff8000".
// Eight chars hold '#', the six digits and the terminator.
std::string SvgColour(holvinde::Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xFFFFFFu));
  return text;
}

std::string SvgPathData(const holvinde::VectorPath& path) {
  using Kind = holvinde::PathElement::Kind;
  std::ostringstream d;
  // Commands are written back to back with no separator, since each SVG command letter starts a
  // new command.
  for (const holvinde::PathElement& e : path.Elements()) {
    switch (e.kind) {
      case Kind::MoveTo:
        d << "M" << e.to.x << " " << e.to.y;
        break;
      case Kind::LineTo:
        d << "L" << e.to.x << " " << e.to.y;
        break;
      case Kind::CubicTo:
        d << "C" << e.control1.x << " " << e.control1.y << " " << e.control2.x << " "
          << e.control2.y << " " << e.to.x << " " << e.to.y;
        break;
      case Kind::Close:
        d << "Z";
        break;
    }
  }
  return d.str();
}

// The description as SVG, one element per shape in painting order, in the
// picture's own units (32 x 32); the transparent background stays empty.
std::string IconSvg(const holvinde::VectorPicture& icon) {
  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << icon.width << "\" height=\""
      << icon.height << "\" viewBox=\"0 0 " << icon.width << " " << icon.height << "\">\n";
  if (!icon.transparentBackground)
    svg << "  <rect width=\"" << icon.width << "\" height=\"" << icon.height << "\" fill=\""
        << SvgColour(icon.background) << "\"/>\n";
  // Only clipped shapes use up an id, so the ids run c0, c1, ... over the clipped shapes alone.
  int clips = 0;
  for (const holvinde::VectorShape& shape : icon.shapes) {
    std::string clip;
    if (shape.clip) {
      const auto& c = *shape.clip;
      svg << "  <clipPath id=\"c" << clips << "\"><rect x=\"" << c.left << "\" y=\"" << c.top
          << "\" width=\"" << c.right - c.left << "\" height=\"" << c.bottom - c.top
          << "\"/></clipPath>\n";
      clip = " clip-path=\"url(#c" + std::to_string(clips++) + ")\"";
    }
    const std::string colour = SvgColour(shape.colour);
    switch (shape.kind) {
      case holvinde::ShapeKind::Rectangle:
        svg << "  <rect x=\"" << shape.box.left << "\" y=\"" << shape.box.top << "\" width=\""
            << shape.box.right - shape.box.left << "\" height=\""
            << shape.box.bottom - shape.box.top << "\" fill=\"" << colour << "\"" << clip << "/>\n";
        break;
      case holvinde::ShapeKind::Ellipse:
        svg << "  <ellipse cx=\"" << shape.centre.x << "\" cy=\"" << shape.centre.y << "\" rx=\""
            << shape.radiusX << "\" ry=\"" << shape.radiusY << "\" fill=\"" << colour << "\""
            << clip << "/>\n";
        break;
      case holvinde::ShapeKind::Path:
        svg << "  <path d=\"" << SvgPathData(shape.path) << "\"";
        // A positive stroke width draws an unfilled outline with round ends and joins; otherwise
        // the path is filled.
        if (shape.strokeWidth > 0)
          svg << " fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"" << shape.strokeWidth
              << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        else
          svg << " fill=\"" << colour << "\"";
        svg << clip << "/>\n";
        break;
    }
  }
  svg << "</svg>\n";
  return svg.str();
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test comes first, so the compare offset cannot wrap below zero. The match is
  // case-sensitive, so ".PNG" is refused.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // With no argument the path is empty, which ends in neither extension and leads to the usage
  // message.
  const std::string path = argc >= 2 ? argv[1] : "";
  // SVG takes no size: "OUT.svg 64" has three arguments and is refused.
  const bool svg = EndsWith(path, ".svg") && argc == 2;
  // atoi gives 0 for a SIZE that is not a number, which the range test below refuses.
  const int size = argc == 3 ? std::atoi(argv[2]) : 0;
  if (!svg && (!EndsWith(path, ".png") || size < 1 || size > 1024)) {
    std::fprintf(stderr, "usage: holvinde-export-icon OUT.png SIZE (1-1024) | OUT.svg\n");
    return 2;
  }
  const holvinde::VectorPicture icon = holvinde::IconPicture();
  std::string bytes;
  if (svg) {
    bytes = IconSvg(icon);
  } else {
    const Bytes png = EncodeRgbaPng(
        holvinde::RenderVectorPictureArgb(icon, static_cast<double>(size) / icon.width));
    bytes.assign(png.begin(), png.end());
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // The test after close catches a file that could not be opened as well as a failed write or
  // flush.
  if (!out) {
    std::fprintf(stderr, "holvinde-export-icon: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
