#pragma once

#include <string>
#include <string_view>

namespace holvinde {

// Text copied from fingering files into an RTF document: "\", "{" and "}"
// are escaped, so a text can neither break the document nor add control
// words. Files are bytes of either encoding, as the window shows them: a
// valid UTF-8 sequence becomes its character as \uN? (a "?" for readers
// without Unicode; characters above U+FFFF as a surrogate pair), and every
// other byte above 127 stays a Windows-1252 character, \'hh.
std::string EscapeRtf(std::string_view text);

}  // namespace holvinde
