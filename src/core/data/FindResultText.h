#pragma once

#include <string>

#include "core/data/FingeringSearch.h"

namespace holvinde {

// "F, octave 1" in the set's naming for a note counted as octave * 12 + note;
// "an unknown note" for -1.
std::string SoundingNoteName(const NoteNaming& naming, int chartNote);

// "standard" or "alternate n".
std::string PositionText(const IndexedFingering& fingering);

// One result row: the note, octave and position of the fingering, for a trill
// also which way the trill fingers are and the note that gives, e.g.
// "A#/Bb, octave 1, alternate 1 - trill fingers down: G#/Ab, octave 1".
// With withSet the row starts with the set's name in brackets.
std::string DescribeMatch(const FingeringSearchSet& set, const FingeringMatch& match, bool withSet);

// The info text of the matched slot with its note placeholders expanded; empty
// when the slot has none.
std::string MatchInfoText(const FingeringSearchSet& set, const FingeringMatch& match);

}  // namespace holvinde
