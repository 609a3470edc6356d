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
  auto fits = [&](std::string_view line) { return measure.Width(line, pointSize, bold) <= width; };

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
    std::size_t i = 0;
    while (i < hard.size()) {
      std::size_t wordEnd = hard.find(' ', i);
      if (wordEnd == std::string_view::npos) wordEnd = hard.size();
      const std::string_view word = hard.substr(i, wordEnd - i);
      const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
      if (fits(joined)) {
        line = joined;
      } else {
        if (!line.empty()) lines.push_back(line);
        line.clear();
        // A word wider than the line is broken between characters.
        std::size_t at = 0;
        while (at < word.size()) {
          const std::size_t length = CharLength(word, at);
          const std::string longer = line + std::string(word.substr(at, length));
          if (!line.empty() && !fits(longer)) {
            lines.push_back(line);
            line.clear();
            continue;
          }
          line = longer;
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
