#pragma once

#include <cmath>

namespace holvinde {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// A rectangle in pixels: left, top, width, height.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
  bool Contains(int px, int py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
};

// Dialog units to pixels. With the 8-point dialog font the horizontal base
// unit is 6 and the vertical one 13 pixels: x * 6 / 4 and y * 13 / 8, rounded
// half away from zero. A dialog in a larger font has base units larger in
// proportion to its point size, as its text is.
inline constexpr int kDialogFontPoints = 8;
inline int DialogXToPixels(int x, int fontPoints = kDialogFontPoints) {
  return static_cast<int>(std::lround(x * 6.0 * fontPoints / (4.0 * kDialogFontPoints)));
}
inline int DialogYToPixels(int y, int fontPoints = kDialogFontPoints) {
  return static_cast<int>(std::lround(y * 13.0 * fontPoints / (8.0 * kDialogFontPoints)));
}

// A template rectangle in pixels; edges are converted, so neighbouring
// controls keep touching.
inline Rect DialogRectToPixels(int x, int y, int width, int height,
                               int fontPoints = kDialogFontPoints) {
  const int left = DialogXToPixels(x, fontPoints);
  const int top = DialogYToPixels(y, fontPoints);
  return {left, top, DialogXToPixels(x + width, fontPoints) - left,
          DialogYToPixels(y + height, fontPoints) - top};
}

}  // namespace holvinde
