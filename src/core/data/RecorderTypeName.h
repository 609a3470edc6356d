#pragma once

#include <string>

namespace holvinde {

// The instrument of a recorder type as printed on reports and charts, in the
// words of the window's type buttons: "Alto recorder in F", "Soprano/Tenor
// recorder in C", "Bass recorder in F". A type outside 0..2 counts as the C
// instrument, as the note names do.
std::string RecorderTypeName(int recorderType);

}  // namespace holvinde
