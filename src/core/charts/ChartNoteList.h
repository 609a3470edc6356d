#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/charts/ChartOptions.h"

namespace holvinde {

// The notes of a piece for its chart, as written in the music: scientific
// pitch names of the written notes ("F4 G4 A4 Bb4 C5"; a letter A-G or the
// German H, then # or b, then the octave number), or a note and the
// chart's octave 1-3 ("Bb/1"). Separated by blanks or commas. The written
// range is the staff's: alto from F4, soprano from C4, bass from F2, three
// octaves each.
struct ChartNoteList {
  std::vector<ChartNoteChoice> notes;
  std::string error;  // empty when every note was taken
};

ChartNoteList ParseChartNotes(std::string_view text, int recorderType);

}  // namespace holvinde
