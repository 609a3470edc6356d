#pragma once

#include <cstddef>
#include <string_view>

namespace holvinde {

// The file-format version this program reads; a V record naming a higher one
// gets the version warning.
inline constexpr int kProgramVersion = 285;
// Lines of a fingering file are cut to this many bytes before anything reads them.
inline constexpr std::size_t kLineLimit = 200;
// The line end of every file the program writes.
inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace holvinde
