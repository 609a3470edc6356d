#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/data/FingeringCode.h"
#include "core/data/FingeringPattern.h"
#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"

namespace holvinde {

// One shown fingering of a set, resolved once and reduced to its pattern.
struct IndexedFingering {
  int slot = 0;
  int octave = 0;      // 0..2
  int note = 0;        // 0..11
  int alternate = 0;   // 0 the standard, n the n-th listed alternate of the note
  int listIndex = -1;  // index among the note's listed alternates, -1 for the standard
  std::uint32_t states = 0;
  std::uint32_t statesTrillsUp = 0;
  std::uint32_t trillMask = 0;
  TrillDirection direction = TrillDirection::Down;  // how the shown note is obtained
  // Semitones from the shown note to the note the other trill direction gives
  // (negative: lower); 0 for a fingering without trill fingers.
  int otherNoteOffset = 0;
};

// A fingering set prepared for searching: its table (for the info texts), its
// naming and the resolved pattern of every shown fingering of notes 1 to 36.
struct FingeringSearchSet {
  std::string name;  // "Built-in" or the file name; names the set in result rows
  FingeringTable table;
  NoteNaming naming;
  std::vector<IndexedFingering> fingerings;
};

// Resolves every listed slot ('d' or 's') of the selectable notes and keeps
// the fingerings among them; messages, labels, pictures and unavailable
// references are left out. Builds in well under a millisecond.
FingeringSearchSet BuildSearchSet(std::string name, const FingeringTable& table,
                                  const NoteNaming& naming);

enum class MatchKind {
  Plain,          // a fingering without trill fingers, same holes
  TrillDown,      // a trill fingering with its trill fingers down
  TrillUp,        // a trill fingering with its trill fingers up (lifted)
  TrillAsWritten  // the query marks the same trill fingers as the fingering
};

struct FingeringMatch {
  int setIndex = 0;
  const IndexedFingering* fingering = nullptr;
  MatchKind kind = MatchKind::Plain;
  // The note (octave * 12 + note) the matched fingering sounds: the shown note,
  // or the other note of the trill; -1 when that note lies outside the chart.
  int soundingNote = -1;
};

// Every fingering of the sets that the pattern matches: the plain matches
// first, then the trill matches, each in set order and slot order. A pattern
// without trill marks matches plain fingerings with the same holes and trill
// fingerings with their trill fingers down or up; a pattern with trill marks
// matches the trill fingerings written with exactly those holes and marks.
std::vector<FingeringMatch> FindFingering(std::span<const FingeringSearchSet> sets,
                                          const FingeringPattern& pattern);

// The note sounded by a trill fingering with its trill fingers in the other
// position than the shown note's; -1 outside the chart.
int OtherTrillNote(const IndexedFingering& fingering);

}  // namespace holvinde
