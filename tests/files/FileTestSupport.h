#pragma once

#include <string>
#include <vector>

#include "TempFolder.h"

namespace holvinde::test {

// Splits text whose every line ends in CR LF; false when a line feed is found
// without its carriage return or the text does not end in CR LF.
bool SplitCrLfLines(const std::string& text, std::vector<std::string>& lines);

}  // namespace holvinde::test
