#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/FingeringPattern.h"
#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"

namespace holvinde {

// The notes a practice runs over.
enum class RangeKind : int {
  Octave = 0,     // the twelve notes of one octave
  AllNotes = 1,   // all 36 notes
  FileNotes = 2,  // the notes the set on view shows a fingering for
  NoteList = 3,   // the notes of a list, as the chart's --notes takes them
};

struct PracticeRange {
  RangeKind kind = RangeKind::Octave;
  int octave = 0;    // 0..2, for Octave
  std::string list;  // for NoteList: "F4 G4 A4 Bb4" or "Bb/1 C/2"
};

// The notes of a range (octave * 12 + note), lowest first, each once, or why
// there are none ("no note in the list", the list's own message). Only
// notes with at least one fingering picture in the set are practised: the
// exercises show or ask for one.
struct RangeNotes {
  std::vector<int> notes;
  std::string error;  // empty when the range was read
};
RangeNotes NotesInRange(const PracticeRange& range, const FingeringTable& table,
                        const NoteNaming& naming);

// One fingering picture that a note shows, as the player fingers it: the
// drawn code with its trill fingers where the note wants them.
struct NoteFingering {
  int alternate = 0;  // 0 the standard, n the n-th listed alternate
  std::string drawn;
  FingeringPattern pattern;  // no trill marks
};

// The fingering pictures a note (octave * 12 + note) shows, standard first;
// messages, labels, picture files and fingerings that cannot be drawn are
// left out.
std::vector<NoteFingering> NoteFingerings(const FingeringTable& table, const NoteNaming& naming,
                                          int note);

// Name the note: right when the named note is the one asked, or another note
// that shows the same fingering (the picture cannot tell them apart).
bool CheckNamedNote(const FingeringTable& table, const NoteNaming& naming, int askedNote,
                    const FingeringPattern& shown, int namedNote);

// The holes (bit 0 the thumb .. bit 8 the bell) whose states differ.
std::uint32_t DifferingHoles(const FingeringPattern& a, const FingeringPattern& b);

// Show the fingering: whether the holes set are one of the note's fingerings
// (any listed one; a partly covered hole must be partly covered), and the
// fingering to show beside a wrong answer: the one nearest to it, with the
// holes that differ.
struct FingeringCheck {
  bool right = false;
  NoteFingering expected;
  std::uint32_t differing = 0;
};
FingeringCheck CheckShownFingering(const FingeringTable& table, const NoteNaming& naming, int note,
                                   const FingeringPattern& answer);

}  // namespace holvinde
