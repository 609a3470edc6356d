#pragma once

#include <optional>

namespace holvinde {

// The note (0 to 11, counted from the instrument's lowest note) that a letter
// key 'A' to 'G' names on the recorder type: on the C instrument (type 1) C
// is note 0, on the two F instruments F is. -1 for any other key.
int LetterKeyNote(int letter, int recorderType);

struct NotePosition {
  int octave;
  int note;
  bool operator==(const NotePosition&) const = default;
};

// One semitone up (step +1) or down (step -1) from the note of the octave,
// crossing into the next or previous octave at the ends. Nothing below note 0
// of octave 0 or above note 11 of octave 2.
std::optional<NotePosition> SemitoneStep(NotePosition from, int step);

}  // namespace holvinde
