#pragma once

#include <string>
#include <vector>

#include "core/charts/ChartOptions.h"
#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"
#include "core/files/CustomStaff.h"
#include "core/resources/FingeringPieces.h"
#include "core/resources/StaffPictureChoice.h"
#include "core/sound/InstrumentSize.h"

namespace holvinde {

// One fingering as a chart prints it: the pieces of its picture (origin at
// the thumb piece's corner, in picture pixels), its trill marker and its
// texts.
struct ChartFingering {
  std::vector<PiecePlacement> pieces;
  std::string label;   // "S" for the standard fingering, "1", "2" ... for alternates
  std::string marker;  // "^", "v" or empty
  bool shade = false;  // "(shade windway)"
  std::string text;    // the info text, placeholders expanded; empty without texts
};

// A label record of a note: a heading among its fingerings, shown before
// the fingering at index `before` (the number of fingerings listed ahead
// of it).
struct ChartLabel {
  std::size_t before = 0;
  std::string text;
};

// One note of a chart: its name, its staff and what the panes list for it.
struct ChartNote {
  int note = 0;          // 0..11
  int octave = 0;        // 0..2
  std::string name;      // in the naming on view
  ShownStaff staff;      // the octave's staff picture, or the custom staff
  int staffMeasure = 0;  // the note's measure on it, 0..11
  std::vector<ChartFingering> fingerings;
  std::vector<ChartLabel> labels;     // label records, when texts are wanted
  std::vector<std::string> messages;  // message texts, when texts are wanted
  // The heading of the pages a chart of chosen notes shows the note on
  // ("Chosen notes" when empty); notes of one section follow each other.
  std::string section;
};

// What heads every page.
struct ChartTitles {
  std::string caption;     // "BuiltIn Fingerings" or the file's caption
  std::string instrument;  // "Alto recorder in F" ...
  int recorderType = 0;    // kAlto, kSoprano or kBass: the key's words for the bell
};

// The staff the notes stand on, as the window draws it: the staff of the
// instrument size (a size of another fingering system than the recorder
// type's counts as the type's usual size), or the custom staff of the file
// on view.
struct ChartStaff {
  InstrumentSize size = kAltoSize;
  CustomStaff custom;
};

// What the fingerings of a table look like on the chart of the options:
// the notes of the scope's octaves in order, each with the entries that the
// browser's panes list (visibility "d" or "s"), trill fingers shown or not
// as the window shows them. The overview takes the standard fingering only
// and no texts. `naming` gives the type and enharmonics; its custom names
// are used when set.
std::vector<ChartNote> BuildChartContent(const FingeringTable& table, const NoteNaming& naming,
                                         bool displayTrill, const ChartOptions& options,
                                         const ChartStaff& staff = {});

// The octaves (0..2) that a chart of the options covers (without a list of
// notes).
std::vector<int> ChartOctaves(const ChartOptions& options);

}  // namespace holvinde
