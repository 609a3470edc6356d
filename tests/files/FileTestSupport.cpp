/*
 * Splits text into lines for the tests and refuses any text in which a line does not end in CR LF.
 */
#include "FileTestSupport.h"

namespace holvinde::test {

bool SplitCrLfLines(const std::string& text, std::vector<std::string>& lines) {
  lines.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t feed = text.find('\n', start);
    // Fails when no LF is left (the last line has no end), when the LF opens the line (which also
    // keeps feed - 1 within the text) or when no CR comes before it. "a\r\nb" pushes "a" and then
    // returns false; empty text gives true with no lines.
    if (feed == std::string::npos || feed == start || text[feed - 1] != '\r') return false;
    lines.push_back(text.substr(start, feed - 1 - start));
    start = feed + 1;
  }
  return true;
}

}  // namespace holvinde::test
