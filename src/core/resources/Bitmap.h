#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace holvinde {

// An RGB colour as 0xRRGGBB.
using Rgb = std::uint32_t;

constexpr Rgb MakeRgb(int r, int g, int b) {
  return (static_cast<Rgb>(r) << 16) | (static_cast<Rgb>(g) << 8) | static_cast<Rgb>(b);
}

// The colours of the window and of the fingering pictures.
inline constexpr Rgb kGrey = MakeRgb(192, 192, 192);
inline constexpr Rgb kWood = MakeRgb(179, 136, 69);
inline constexpr Rgb kBlack = MakeRgb(0, 0, 0);
inline constexpr Rgb kWhite = MakeRgb(255, 255, 255);
inline constexpr Rgb kBlue = MakeRgb(0, 0, 255);
inline constexpr Rgb kTrillRed = MakeRgb(255, 0, 51);
inline constexpr Rgb kStaffRed = MakeRgb(192, 0, 0);

// A picture of width x height pixels, row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  Bitmap() = default;
  Bitmap(int w, int h, Rgb fill) : width(w), height(h), pixels(static_cast<size_t>(w * h), fill) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  // Pixels outside the picture are ignored, so drawings may run over its edge.
  void Set(int x, int y, Rgb colour) {
    if (Contains(x, y)) pixels[static_cast<size_t>(y * width + x)] = colour;
  }
};

}  // namespace holvinde
