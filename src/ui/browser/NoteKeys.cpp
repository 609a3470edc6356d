#include "ui/browser/NoteKeys.h"

#include "core/data/NoteNames.h"

namespace holvinde {

namespace {

constexpr int kNotesPerOctave = 12;
constexpr int kLastOctave = 2;

}  // namespace

int LetterKeyNote(int letter, int recorderType) {
  if (letter < 'A' || letter > 'G') return -1;
  // Semitones of A to G above C.
  constexpr int kFromC[7] = {9, 11, 0, 2, 4, 5, 7};
  const int fromC = kFromC[letter - 'A'];
  if (recorderType == kSoprano) return fromC;
  // F is five semitones above C.
  return (fromC + kNotesPerOctave - 5) % kNotesPerOctave;
}

std::optional<NotePosition> SemitoneStep(NotePosition from, int step) {
  const int index = from.octave * kNotesPerOctave + from.note + step;
  if (index < 0 || index >= (kLastOctave + 1) * kNotesPerOctave) return std::nullopt;
  return NotePosition{index / kNotesPerOctave, index % kNotesPerOctave};
}

}  // namespace holvinde
