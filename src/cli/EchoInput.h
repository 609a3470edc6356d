#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace holvinde::cli {

// How long an echoed word (a note, an option's value, a notation) may be,
// and a path, which names a file and so may be longer, in characters.
inline constexpr std::size_t kEchoLimit = 80;
inline constexpr std::size_t kPathEchoLimit = 300;

// Text the user gave, as every message of holvinde-cli shows it: control
// characters (C0, DEL and the C1 controls of UTF-8) and bytes that are no
// UTF-8 appear as octal escapes such as "\033", so an argument cannot steer
// the terminal; valid UTF-8 stays as it is. A text of more than `limit`
// characters keeps its beginning and its end around "...", so a huge
// argument costs one short line.
std::string EchoInput(std::string_view text, std::size_t limit = kEchoLimit);

}  // namespace holvinde::cli
