#pragma once

// Addressing of the fingering table: octave * 1200 + note * 100 + position.
namespace holvinde {

inline constexpr int kSlotCount = 4100;
inline constexpr int kHeadingCount = 14;
inline constexpr int kPositionsPerNote = 100;
inline constexpr int kNotesPerOctave = 12;
inline constexpr int kSlotsPerOctave = 1200;
// Base of the highest note the browser can select (note 11 of octave 3).
inline constexpr int kHighestSelectableBase = 3500;
// Positions 0..99 of the External ReadMe.
inline constexpr int kReadMeBase = 4000;

// Slot of position 0 of a note: octave 0..2, note 0..11 (12 reaches the next octave).
constexpr int NoteBase(int octave, int note) {
  return octave * kSlotsPerOctave + note * kPositionsPerNote;
}

constexpr int SlotIndexOf(int octave, int note, int position) {
  return NoteBase(octave, note) + position;
}

constexpr bool IsValidSlot(int slot) {
  return slot >= 0 && slot < kSlotCount;
}

}  // namespace holvinde
