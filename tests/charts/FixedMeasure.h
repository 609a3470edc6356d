#pragma once

#include "core/charts/TextMeasure.h"

namespace holvinde::testing {

// Every character (UTF-8 sequence) is 0.6 of the font size wide, bold ones
// 0.7, as a plain sans-serif font roughly is.
class FixedMeasure : public TextMeasure {
 public:
  double Width(std::string_view text, double pointSize, bool bold) const override {
    double characters = 0;
    for (char c : text)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) characters += 1;
    return characters * pointSize * (bold ? 0.7 : 0.6);
  }
};

}  // namespace holvinde::testing
