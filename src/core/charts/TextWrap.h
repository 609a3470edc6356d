#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/charts/TextMeasure.h"

namespace holvinde {

// The text cut into lines no wider than `width` at the size: lines break at
// blanks (the blank is dropped) and at CR or LF; a word wider than the line
// is broken between its characters, never inside a UTF-8 sequence. An empty
// text gives no lines. Each word is measured once: the measure's widths add
// up (see TextMeasure).
std::vector<std::string> WrapText(std::string_view text, double width, double pointSize, bool bold,
                                  const TextMeasure& measure);

}  // namespace holvinde
