#pragma once

#include <string>

namespace holvinde::bench {

// A fingering file of `lines` lines (CR LF ends, each at most 200 bytes)
// with every record kind: comments and blank lines, captions, versions,
// recorder types, headings, notes with and without custom names, octave
// staffs, fingerings of every code form (full codes with commas, references,
// messages, picture suffixes), info texts with note placeholders and shade
// marks, and about one record in twenty refused with an error. The same
// count always gives the same bytes.
std::string GenerateFingeringFile(int lines);

}  // namespace holvinde::bench
