#pragma once

#include <functional>
#include <string_view>

#include "resources/Bitmap.h"

namespace holvinde {

// Small drawing helpers for building the program's pictures pixel by pixel.
// Coordinates are pixel columns and rows; ellipses are measured on pixel
// centres, so a circle at (10.5, 8.5) with radius 4.5 covers 9 x 9 pixels.
class PixelPainter {
 public:
  explicit PixelPainter(Bitmap& target) : target_(target) {}

  void FillRect(int x, int y, int width, int height, Rgb colour);
  void HLine(int x0, int x1, int y, Rgb colour);
  void VLine(int x, int y0, int y1, Rgb colour);
  // Every pixel whose centre lies inside the ellipse and satisfies the
  // filter (given the pixel's column and row) gets the colour.
  void FillEllipse(double cx, double cy, double rx, double ry, Rgb colour,
                   const std::function<bool(int, int)>& filter = {});
  // A glyph drawn as rows of text: '#' sets a pixel, anything else leaves it.
  void Glyph(int x, int y, std::initializer_list<std::string_view> rows, Rgb colour);
  // A line from (x0, y0) to (x1, y1), one pixel wide.
  void Line(int x0, int y0, int x1, int y1, Rgb colour);

 private:
  Bitmap& target_;
};

}  // namespace holvinde
