#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/data/FingeringSearch.h"
#include "core/data/NoteNames.h"
#include "core/score/Score.h"
#include "core/sound/InstrumentSize.h"

namespace holvinde {

// A note of the chart: note 0..11 from the instrument's lowest, octave 0..2.
struct PieceChartNote {
  int note = 0;
  int octave = 0;
  bool operator==(const PieceChartNote&) const = default;
};

// One pitch a part plays, as the player of the size reads it.
struct PieceNote {
  int midi = 0;        // as it sounds
  ScorePitch written;  // as the size's staff writes it, spelled as the score first spells it
  std::optional<PieceChartNote> chart;  // nothing: outside the size's three octaves
  int count = 0;
  std::vector<std::string> bars;  // each bar once, in the order played
};

// A trill fingering found for a trill: which set lists it, under which note
// and at which position, its resolved code (to draw it) and its marker.
struct PieceTrillFingering {
  std::string setName;
  int setIndex = 0;
  int slot = 0;
  PieceChartNote shownNote;
  int alternate = 0;  // 0 the standard, n the n-th listed alternate
  std::string code;   // as drawn, trill fingers shown
  std::string marker;
};

struct PieceTrill {
  ScorePitch lower;  // written for the size
  ScorePitch upper;
  std::optional<PieceChartNote> lowerChart;
  std::optional<PieceChartNote> upperChart;
  std::vector<std::string> bars;
  std::optional<PieceTrillFingering> fingering;  // nothing: none in the sets searched
};

// What a part needs of the chart of one instrument size.
struct PieceSummary {
  InstrumentSize size = kAltoSize;
  std::vector<PieceNote> notes;  // in pitch order, lowest first
  int outOfRange = 0;            // how many of them lie outside the size's range
  // The sizes whose three octaves hold every note of the part.
  std::vector<InstrumentSize> fittingSizes;
  std::vector<PieceTrill> trills;  // in the order first played
  std::vector<std::string> chordBars;
};

// The written pitch of the type's lowest note, as a MIDI number: the alto's
// staff starts at F4, the soprano's at C4, the bass's at F2.
int LowestWrittenMidiNote(int recorderType);

// The size a part is played on: the size its names or sound give; for a
// recorder part without one, or any other part, the first of alto, soprano,
// tenor, sopranino and bass whose range holds it all (alto when none does).
InstrumentSize ChosenSize(const ScorePart& part);

// The part's recorder part (the first whose sound or names say recorder),
// else its first: an index into score.parts. A score without parts gives 0.
std::size_t ChosenPart(const Score& score);

// The part's notes and trills for the size: each pitch once with how often
// and in which bars it is played, where it stands on the chart, and the
// sizes that hold the part.
PieceSummary SummarizePart(const ScorePart& part, InstrumentSize size);

// Looks up a trill fingering for each trill whose notes are both on the
// chart: the first fingering of the sets, in their order, whose trill
// fingers move between the trill's two notes.
void FindTrillFingerings(PieceSummary& summary, std::span<const FingeringSearchSet> sets);

// The chart's notes of the part in pitch order, those outside the range left out.
std::vector<PieceChartNote> ChartNotesOf(const PieceSummary& summary);

// "soprano, tenor" or "none".
std::string SizeList(const std::vector<InstrumentSize>& sizes);

// "1, 2, 5" with at most `limit` bars, then "..." when there are more.
std::string BarList(const std::vector<std::string>& bars, std::size_t limit = 12);

// What a trill fingering is, for a reader: "A, octave 1, alternate 2 in
// normtril.txt: 0 123 4*-- ^".
std::string DescribeTrillFingering(const PieceTrillFingering& fingering, const NoteNaming& naming);

// The text of `holvinde-cli piece --list` and of the piece panel: the
// piece, its parts, the chosen part's notes in pitch order with their
// chart notes, counts and bars, the notes outside the range and the sizes
// that hold the part, chords, and the trills with their fingerings.
std::string PieceListing(const Score& score, std::size_t partIndex, const PieceSummary& summary,
                         const NoteNaming& naming);

}  // namespace holvinde
