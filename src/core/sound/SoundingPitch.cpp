/*
 * Converts between MIDI note numbers, frequencies at a chosen reference A, and the chart's count
 * of note 0..11 and octave upward from a size's lowest sounding note. ReadFrequency inverts
 * SoundingFrequency: it rounds to the nearest note and keeps the remainder as cents. The caption
 * functions name such a reading, and fall back to scientific pitch notation outside the size's
 * three octaves.
 */
#include "core/sound/SoundingPitch.h"

#include <algorithm>
#include <cmath>

namespace holvinde {

bool IsOfferedReferencePitch(int hertz) {
  return std::find(kReferencePitches.begin(), kReferencePitches.end(), hertz) !=
         kReferencePitches.end();
}

double MidiNoteFrequency(double midiNote, double referenceA) {
  // Each semitone multiplies by 2^(1/12): note 81 at referenceA 440 gives 440 × 2 = 880 Hz.
  return referenceA * std::exp2((midiNote - 69.0) / 12.0);
}

int SoundingMidiNote(InstrumentSize size, int note, int octave) {
  return LowestSoundingMidiNote(size) + note + 12 * octave;
}

double SoundingFrequency(InstrumentSize size, int note, int octave, double referenceA) {
  return MidiNoteFrequency(SoundingMidiNote(size, note, octave), referenceA);
}

PitchReading ReadFrequency(double frequency, InstrumentSize size, double referenceA) {
  // Inverse of MidiNoteFrequency: 452 Hz at 440 gives about 69.47, so the nearest note is 69 and
  // cents is about +47.
  const double midi = 69.0 + 12.0 * std::log2(frequency / referenceA);
  const long nearest = std::lround(midi);
  const int steps = static_cast<int>(nearest) - LowestSoundingMidiNote(size);
  PitchReading reading;
  // Floor division, so notes below the lowest fall into octave -1.
  reading.octave = steps >= 0 ? steps / 12 : -((11 - steps) / 12);
  reading.note = steps - 12 * reading.octave;
  reading.cents = (midi - static_cast<double>(nearest)) * 100.0;
  return reading;
}

int HighestSoundingMidiNote(InstrumentSize size) {
  // 35 is the last index of three octaves of twelve notes.
  return LowestSoundingMidiNote(size) + 35;
}

double HighestSoundingFrequency(InstrumentSize size, double referenceA) {
  return MidiNoteFrequency(HighestSoundingMidiNote(size), referenceA);
}

bool ReadingInRange(const PitchReading& reading) {
  return reading.octave >= 0 && reading.octave <= 2 && reading.note >= 0 && reading.note < 12;
}

std::string ReadingCaption(const NoteNaming& naming, const PitchReading& reading,
                           InstrumentSize size) {
  const std::string name = ReadingNoteName(naming, reading);
  if (ReadingInRange(reading)) return name + ", octave " + std::to_string(reading.octave + 1);
  // MIDI note 60 is C4; the octave number changes at each C.
  const int midi = LowestSoundingMidiNote(size) + reading.note + 12 * reading.octave;
  // Same floor division; MIDI 60 gives 60 / 12 - 1 = 4.
  const int octave = (midi >= 0 ? midi / 12 : -((11 - midi) / 12)) - 1;
  const std::string number = std::to_string(octave);
  // Both spellings of a full name carry the octave: "A#3/Bb3".
  std::string scientific;
  for (char c : name) {
    if (c == '/') scientific += number;
    scientific += c;
  }
  scientific += number;
  return scientific + (reading.octave < 0 ? ", below" : ", above") + " the range of the " +
         SizeKeyword(size);
}

std::string ReadingNoteName(const NoteNaming& naming, const PitchReading& reading) {
  NoteNaming names = naming;
  const bool inChart = reading.octave >= 0 && reading.octave <= 2;
  // Octaves -1, 3 and beyond have no chart octave, so custom names are dropped and octave 0
  // selects the mode's standard names. The copy keeps the caller's naming as it was.
  if (!inChart) names.customNames = false;
  SelectNoteNames(names, inChart ? reading.octave : 0);
  return names.currentNoteNames[static_cast<std::size_t>(reading.note)];
}

}  // namespace holvinde
