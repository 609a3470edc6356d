/*
 * Drawing primitives on the target bitmap. Rectangles and axis lines are pixel loops through
 * FillRect, while ellipses, glyphs and diagonal lines set pixels one at a time.
 */
#include "resources/PixelPainter.h"

#include <cmath>
#include <cstdlib>

namespace holvinde {

void PixelPainter::FillRect(int x, int y, int width, int height, Rgb colour) {
  for (int row = y; row < y + height; ++row)
    for (int col = x; col < x + width; ++col) target_.Set(col, row, colour);
}

// Both ends are inclusive: HLine(3, 17, ...) sets 15 pixels.
void PixelPainter::HLine(int x0, int x1, int y, Rgb colour) {
  FillRect(x0, y, x1 - x0 + 1, 1, colour);
}

void PixelPainter::VLine(int x, int y0, int y1, Rgb colour) {
  FillRect(x, y0, 1, y1 - y0 + 1, colour);
}

void PixelPainter::FillEllipse(double cx, double cy, double rx, double ry, Rgb colour,
                               const std::function<bool(int, int)>& filter) {
  // The bounding box is rounded outward and then each pixel centre is tested. At cx 10.5 with rx
  // 4.5 the box is columns 6 to 15, but column 15 (centre 15.5) falls outside, which leaves
  // columns 6 to 14.
  const int x0 = static_cast<int>(std::floor(cx - rx));
  const int x1 = static_cast<int>(std::ceil(cx + rx));
  const int y0 = static_cast<int>(std::floor(cy - ry));
  const int y1 = static_cast<int>(std::ceil(cy + ry));
  for (int row = y0; row <= y1; ++row) {
    for (int col = x0; col <= x1; ++col) {
      const double dx = (col + 0.5 - cx) / rx;
      const double dy = (row + 0.5 - cy) / ry;
      if (dx * dx + dy * dy > 1.0) continue;
      if (filter && !filter(col, row)) continue;
      target_.Set(col, row, colour);
    }
  }
}

void PixelPainter::Glyph(int x, int y, std::initializer_list<std::string_view> rows, Rgb colour) {
  int row = y;
  for (std::string_view line : rows) {
    for (size_t i = 0; i < line.size(); ++i)
      if (line[i] == '#') target_.Set(x + static_cast<int>(i), row, colour);
    ++row;
  }
}

// An integer error term decides whether each pass steps x, y or both. sx and sy cover every
// direction, and the loop always stops on (x1, y1).
void PixelPainter::Line(int x0, int y0, int x1, int y1, Rgb colour) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    target_.Set(x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

}  // namespace holvinde
