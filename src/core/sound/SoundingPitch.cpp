#include "core/sound/SoundingPitch.h"

#include <algorithm>
#include <cmath>

namespace holvinde {

bool IsOfferedReferencePitch(int hertz) {
  return std::find(kReferencePitches.begin(), kReferencePitches.end(), hertz) !=
         kReferencePitches.end();
}

double MidiNoteFrequency(double midiNote, double referenceA) {
  return referenceA * std::exp2((midiNote - 69.0) / 12.0);
}

int SoundingMidiNote(InstrumentSize size, int note, int octave) {
  return LowestSoundingMidiNote(size) + note + 12 * octave;
}

double SoundingFrequency(InstrumentSize size, int note, int octave, double referenceA) {
  return MidiNoteFrequency(SoundingMidiNote(size, note, octave), referenceA);
}

PitchReading ReadFrequency(double frequency, InstrumentSize size, double referenceA) {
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

std::string ReadingNoteName(const NoteNaming& naming, const PitchReading& reading) {
  NoteNaming names = naming;
  const bool inChart = reading.octave >= 0 && reading.octave <= 2;
  if (!inChart) names.customNames = false;
  SelectNoteNames(names, inChart ? reading.octave : 0);
  return names.currentNoteNames[static_cast<std::size_t>(reading.note)];
}

}  // namespace holvinde
