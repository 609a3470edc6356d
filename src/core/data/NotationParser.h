#pragma once

#include <string>
#include <string_view>

#include "core/data/FingeringPattern.h"

namespace holvinde {

// The outcome of reading a fingering typed in the text notation.
struct NotationReading {
  bool ok = false;
  FingeringPattern pattern;
  std::string error;  // why the text cannot be read; empty when ok
};

// Reads the text notation of the reports: the thumb ("-" open, "0" closed,
// "/" pinched), holes 1 to 7 ("-" open, the hole's number closed, "/" partly
// or half covered), each covered hole optionally followed by "*" for a trill
// finger, then an optional "X" for the bell closed with the knee. Blanks are
// optional anywhere; a trailing trill marker "^" or "v" (as reports write it)
// is allowed and ignored. Anything else gives ok == false and a one-line
// reason that names the place and the character.
NotationReading ReadFingeringNotation(std::string_view text);

}  // namespace holvinde
