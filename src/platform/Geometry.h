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

// Dialog units to pixels with a horizontal base unit of 6 and a vertical one
// of 13 pixels: x * 6 / 4 and y * 13 / 8, rounded half away from zero.
inline int DialogXToPixels(int x) {
  return static_cast<int>(std::lround(x * 6.0 / 4.0));
}
inline int DialogYToPixels(int y) {
  return static_cast<int>(std::lround(y * 13.0 / 8.0));
}

// A template rectangle in pixels; edges are converted, so neighbouring
// controls keep touching.
inline Rect DialogRectToPixels(int x, int y, int width, int height) {
  const int left = DialogXToPixels(x);
  const int top = DialogYToPixels(y);
  return {left, top, DialogXToPixels(x + width) - left, DialogYToPixels(y + height) - top};
}

}  // namespace holvinde
