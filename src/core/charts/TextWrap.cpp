#include "core/charts/TextWrap.h"

namespace holvinde {

namespace {

// Length of the UTF-8 character starting at `at` (1 for bytes that start
// none, so any byte string can be cut).
std::size_t CharLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (at + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
  return length;
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, double width, double pointSize, bool bold,
                                  const TextMeasure& measure) {
  std::vector<std::string> lines;
  // A line is as wide as its words and blanks together (the chart's font is
  // unshaped), so each word is measured once, not each longer line again.
  auto widthOf = [&](std::string_view part) { return measure.Width(part, pointSize, bold); };
  const double blank = widthOf(" ");

  std::size_t start = 0;
  while (start < text.size()) {
    // One hard line: up to the next CR or LF.
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view hard = text.substr(start, end - start);
    start = end + 1;
    if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
      ++start;

    std::string line;
    double lineWidth = 0;
    std::size_t i = 0;
    while (i < hard.size()) {
      std::size_t wordEnd = hard.find(' ', i);
      if (wordEnd == std::string_view::npos) wordEnd = hard.size();
      const std::string_view word = hard.substr(i, wordEnd - i);
      const double wordWidth = widthOf(word);
      const double joinedWidth = line.empty() ? wordWidth : lineWidth + blank + wordWidth;
      if (joinedWidth <= width) {
        if (!line.empty()) line += ' ';
        line += word;
        lineWidth = joinedWidth;
      } else if (wordWidth <= width) {
        if (!line.empty()) lines.push_back(line);
        line = std::string(word);
        lineWidth = wordWidth;
      } else {
        if (!line.empty()) lines.push_back(line);
        line.clear();
        lineWidth = 0;
        // A word wider than the line is broken between characters.
        std::size_t at = 0;
        while (at < word.size()) {
          const std::size_t length = CharLength(word, at);
          const double charWidth = widthOf(word.substr(at, length));
          if (!line.empty() && lineWidth + charWidth > width) {
            lines.push_back(line);
            line.clear();
            lineWidth = 0;
            continue;
          }
          line += word.substr(at, length);
          lineWidth += charWidth;
          at += length;
        }
      }
      i = wordEnd + 1;
    }
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace holvinde
