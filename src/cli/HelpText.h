#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace holvinde::cli {

// Help pages read in an 80-column terminal: no line is longer than this.
inline constexpr std::size_t kHelpWidth = 79;
// Where the description of an option starts in a help page.
inline constexpr std::size_t kOptionDescriptionColumn = 28;

// The words of `text` (split at blanks and line breaks) in lines of at most
// `width` characters; a word longer than that stands alone on its line.
std::vector<std::string> WrapWords(std::string_view text, std::size_t width);

// Writes `text` wrapped to kHelpWidth, every line indented by `indent`
// blanks. Paragraphs are separated by an empty line; a line that starts
// with two blanks is a line of its own (an example), written as it is.
void WriteWrapped(std::ostream& out, std::string_view text, std::size_t indent);

// Writes `head` and then the items separated by blanks, wrapped to
// kHelpWidth; continuation lines are indented under the first item, or less
// when the widest item would not fit there.
void WriteWrappedItems(std::ostream& out, std::string_view head,
                       const std::vector<std::string>& items);

// Writes a term and its description as help pages list options and exit
// statuses: the term at column `termColumn`, the description at
// `descriptionColumn` on the same line when the term leaves room (two
// blanks at least), else on the next line; the description wrapped.
void WriteTermAndDescription(std::ostream& out, std::string_view term, std::string_view description,
                             std::size_t termColumn, std::size_t descriptionColumn);

}  // namespace holvinde::cli
