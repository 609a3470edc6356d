#pragma once

#include <string>
#include <string_view>

namespace holvinde {

// Text copied from fingering files into an RTF document: "\", "{" and "}"
// are escaped and bytes above 127 written as \'hh, so a text shows as
// written and can neither break the document nor add control words.
std::string EscapeRtf(std::string_view text);

}  // namespace holvinde
