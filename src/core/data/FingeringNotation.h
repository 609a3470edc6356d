#pragma once

#include <string>
#include <string_view>

namespace holvinde {

// The one-line text form of a fingering used by the text report, e.g.
// "0 123 4567  " for everything closed but the bell, "0 123 45*/-  " for a
// trilled hole 5 and a half-covered hole 6. Invalid fields print "ng".
std::string FingeringTextNotation(std::string_view code);

}  // namespace holvinde
