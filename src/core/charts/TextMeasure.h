#pragma once

#include <string_view>

namespace holvinde {

// How wide a line of UTF-8 text is in the chart's font, in points, at a
// font size in points. The chart painter measures with the font it draws
// with, unshaped (no kerning, no ligatures), so a text is as wide as its
// parts together; tests use a fixed advance per character.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual double Width(std::string_view text, double pointSize, bool bold) const = 0;
};

}  // namespace holvinde
