#pragma once

#include <vector>

#include "core/charts/ChartContent.h"
#include "core/charts/ChartPage.h"
#include "core/charts/TextMeasure.h"

namespace holvinde {

// Lays a chart out on pages of the options' paper:
// - every page has a header (caption left, instrument right, the page's
//   title below), a key to the symbols above the footer, and "Page N of M";
// - octave charts put each octave on pages of its own, the notes in a grid
//   of four columns: name, the note on its staff, the fingerings ("S" the
//   standard, 1, 2 ... the alternates) with their trill markers, and the
//   texts wrapped to the cell; a row of cells that does not fit goes to the
//   next page, so a cell is never split;
// - the overview puts the 36 notes on one page in three rows of twelve under
//   their octave's staff.
// Texts are measured with `measure`.
ChartDocument LayoutChart(const std::vector<ChartNote>& notes, const ChartTitles& titles,
                          const ChartOptions& options, const TextMeasure& measure);

}  // namespace holvinde
