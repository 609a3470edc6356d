/*
 * Builds the texts of a fingering search's result rows. Note names come from a copy of the set's
 * naming switched to the note's octave, so the set itself is left unchanged. DescribeMatch joins
 * the note, the position and, for trills, the other note. MatchInfoText fetches the slot's printed
 * info text for the fingering's octave.
 */
#include "core/data/FindResultText.h"

#include "core/data/ShownFingering.h"

namespace holvinde {

namespace {

NoteNaming NamingForOctave(const NoteNaming& naming, int octave) {
  NoteNaming forOctave = naming;
  SelectNoteNames(forOctave, octave);
  return forOctave;
}

}  // namespace

std::string SoundingNoteName(const NoteNaming& naming, int chartNote) {
  // Any negative note gives this text. Otherwise, with twelve notes per octave, 14 is octave 1,
  // note 2.
  if (chartNote < 0) return "a note outside the chart";
  const int octave = chartNote / kNotesPerOctave;
  const int note = chartNote % kNotesPerOctave;
  return BuildNoteCaption(NamingForOctave(naming, octave), note, octave);
}

std::string PositionText(const IndexedFingering& fingering) {
  if (fingering.alternate == 0) return "standard";
  return "alternate " + std::to_string(fingering.alternate);
}

std::string DescribeMatch(const FingeringSearchSet& set, const FingeringMatch& match,
                          bool withSet) {
  const IndexedFingering& f = *match.fingering;
  std::string row;
  if (withSet) row += "[" + set.name + "] ";
  // The row names the note the fingering is filed under, counted the same way SoundingNoteName
  // splits it.
  const int shown = f.octave * kNotesPerOctave + f.note;
  row += SoundingNoteName(set.naming, shown) + ", " + PositionText(f);
  switch (match.kind) {
    case MatchKind::Plain:
      break;
    case MatchKind::TrillDown:
      row += " - trill fingers down: " + SoundingNoteName(set.naming, match.soundingNote);
      break;
    case MatchKind::TrillUp:
      row += " - trill fingers up: " + SoundingNoteName(set.naming, match.soundingNote);
      break;
    // Both notes are named in fingers-down, then fingers-up order: for a Down fingering the shown
    // note comes first, otherwise the other trill note does.
    case MatchKind::TrillAsWritten: {
      const bool shownDown = f.direction == TrillDirection::Down;
      const std::string other = SoundingNoteName(set.naming, OtherTrillNote(f));
      const std::string own = SoundingNoteName(set.naming, shown);
      row += " - trill: fingers down " + (shownDown ? own : other) + ", fingers up " +
             (shownDown ? other : own);
      break;
    }
  }
  return row;
}

std::string MatchInfoText(const FingeringSearchSet& set, const FingeringMatch& match) {
  const IndexedFingering& f = *match.fingering;
  // A picture path after ";bmp=" is not part of the text.
  return PrintedInfoText(set.table, NamingForOctave(set.naming, f.octave), f.slot, f.note, f.octave)
      .text;
}

}  // namespace holvinde
