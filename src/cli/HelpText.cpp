/*
 * Text layout for help pages. Split and Fill do greedy word wrapping, and the public writers build
 * on them to wrap paragraphs, usage lines and option tables to kHelpWidth.
 */
#include "cli/HelpText.h"

#include <algorithm>

namespace holvinde::cli {

namespace {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  std::size_t start = text.find_first_not_of(separators);
  while (start != std::string_view::npos) {
    const std::size_t end = text.find_first_of(separators, start);
    // When no separator follows, npos as the count takes the rest of the text.
    words.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

// Lines of at most `width` characters from pieces that are joined with
// `joint` on one line.
std::vector<std::string> Fill(const std::vector<std::string_view>& pieces, std::string_view joint,
                              std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  for (std::string_view piece : pieces) {
    // The first piece of a line is always taken, so a piece wider than `width` stands alone. With
    // width 10, "alpha" and "beta" share a line (5 + 1 + 4 = 10), and "gamma" starts the next.
    if (!line.empty() && line.size() + joint.size() + piece.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += joint;
    line += piece;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A term longer than the room it has, broken after its '|' characters:
// "--colors a|b|c" -> "--colors a|b|", "c".
std::vector<std::string> BreakTerm(std::string_view term, std::size_t width) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t bar = term.find('|'); bar != std::string_view::npos;
       bar = term.find('|', bar + 1)) {
    pieces.push_back(term.substr(start, bar + 1 - start));
    start = bar + 1;
  }
  pieces.push_back(term.substr(start));
  // Pieces keep their '|' and are joined with nothing. With width 12, "--colors a|b|c" gives
  // "--colors a|" and "b|c".
  return Fill(pieces, "", width);
}

}  // namespace

std::vector<std::string> WrapWords(std::string_view text, std::size_t width) {
  return Fill(Split(text, " \n"), " ", width);
}

void WriteWrapped(std::ostream& out, std::string_view text, std::size_t indent) {
  const std::string margin(indent, ' ');
  // An indent at or beyond kHelpWidth still leaves a width of 1, so each word lands on a line of
  // its own.
  const std::size_t width = kHelpWidth > indent ? kHelpWidth - indent : 1;
  std::string paragraph;
  const auto flush = [&] {
    for (const std::string& line : WrapWords(paragraph, width)) out << margin << line << "\n";
    paragraph.clear();
  };
  std::size_t start = 0;
  // The `<=` also visits the empty segment after a final line break, and the segment of an empty
  // text. An empty segment flushes the paragraph, and a blank line is written only when the empty
  // line is not at the end. For example, "a\n\nb" gives "a", a blank line, then "b".
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    if (line.empty()) {
      flush();
      if (end < text.size()) out << "\n";
    } else if (line.substr(0, 2) == "  ") {
      flush();
      out << margin << line << "\n";
    } else {
      if (!paragraph.empty()) paragraph += ' ';
      paragraph += line;
    }
    start = end + 1;
  }
  flush();
}

void WriteWrappedItems(std::ostream& out, std::string_view head,
                       const std::vector<std::string>& items) {
  std::size_t widest = 0;
  for (const std::string& item : items) widest = std::max(widest, item.size());
  // Continuation lines start under the first item unless the widest item would then run past
  // kHelpWidth. A 25-character head with a widest item of 60 gives an indent of 19.
  const std::size_t indent =
      std::min(head.size(), kHelpWidth > widest ? kHelpWidth - widest : std::size_t{0});
  std::string line(head);
  bool lineHasItem = false;
  for (const std::string& item : items) {
    if (lineHasItem && line.size() + 1 + item.size() > kHelpWidth) {
      out << line << "\n";
      line.assign(indent, ' ');
      lineHasItem = false;
    }
    if (lineHasItem) line += ' ';
    line += item;
    lineHasItem = true;
  }
  out << line << "\n";
}

void WriteTermAndDescription(std::ostream& out, std::string_view term, std::string_view description,
                             std::size_t termColumn, std::size_t descriptionColumn) {
  const std::string termMargin(termColumn, ' ');
  const std::vector<std::string> termLines =
      BreakTerm(term, kHelpWidth > termColumn ? kHelpWidth - termColumn : 1);
  const std::vector<std::string> text =
      WrapWords(description, kHelpWidth > descriptionColumn ? kHelpWidth - descriptionColumn : 1);
  std::size_t next = 0;
  for (std::size_t i = 0; i < termLines.size(); ++i) {
    // Continuation lines of a long term are indented a little further.
    std::string line = termMargin + (i > 0 ? "    " : "") + termLines[i];
    const bool last = i + 1 == termLines.size();
    // Only the last line of a broken term can take the description, and only with two blanks to
    // spare. At column 2, "--file FILE" ends at 13, so its text starts at column 28 on the same
    // line.
    if (last && next < text.size() && line.size() + 2 <= descriptionColumn) {
      line.resize(descriptionColumn, ' ');
      line += text[next++];
    }
    out << line << "\n";
  }
  for (; next < text.size(); ++next)
    out << std::string(descriptionColumn, ' ') << text[next] << "\n";
}

}  // namespace holvinde::cli
