#pragma once

#include <vector>

#include "core/charts/ChartContent.h"
#include "core/charts/ChartPage.h"
#include "core/charts/TextMeasure.h"

namespace holvinde {

// Lays a chart out on pages of the options' paper:
// - every page has a header (the caption left on up to two lines, the
//   instrument right, the page's title below), a key to the symbols with a
//   numbered recorder lying on its side above the footer, and "Page N of M";
// - octave charts put the octaves one after the other (a chart of chosen
//   notes its sections: a piece's notes, then its trills), each starting
//   under its heading on the page of the one before when the heading and
//   its first row fit there, else on a page of its own under its title;
//   the notes in a grid of cells: name, the note on its staff, the
//   fingerings ("S" the standard, 1, 2 ... the alternates) with their trill
//   markers and labels between them, and the texts wrapped to the cell. One picture scale and cell
//   width hold for the whole chart: the largest pictures (holes of 3 mm and more) that need no more
//   pages than the smallest. A row that does not fit goes to the next page, unless much of the page
//   would stay empty; a cell that does not fit goes on in the next row or page under a
//   "(continued)" heading, so nothing is cut and no page stays empty;
// - the overview puts the 36 notes on one page in three rows of twelve under
//   their octave's staff; a column without a fingering says so.
// A text that cannot stand whole is listed in the document's `unfitted`.
// Texts are measured with `measure`.
ChartDocument LayoutChart(const std::vector<ChartNote>& notes, const ChartTitles& titles,
                          const ChartOptions& options, const TextMeasure& measure);

}  // namespace holvinde
