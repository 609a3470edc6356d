#pragma once

#include <array>
#include <string>

#include "core/data/NoteNames.h"
#include "core/sound/InstrumentSize.h"

namespace holvinde {

// The reference pitches offered for A above middle C, in the order the
// Preferences list shows them: modern, orchestral, baroque, high baroque and
// classical pitch.
inline constexpr std::array<int, 5> kReferencePitches = {440, 442, 415, 466, 430};
inline constexpr int kDefaultReferencePitch = 440;

// True for one of kReferencePitches.
bool IsOfferedReferencePitch(int hertz);

// Frequency in Hz of a (possibly fractional) MIDI note number when A4 (69)
// is referenceA Hz.
double MidiNoteFrequency(double midiNote, double referenceA);

// MIDI note number that sounds for note 0..11 of octave 0..2 on the size,
// counted from its lowest note (F on sopranino, alto and bass, C on soprano and
// tenor).
int SoundingMidiNote(InstrumentSize size, int note, int octave);

// Frequency in Hz that sounds for note 0..11 of octave 0..2 on the size.
double SoundingFrequency(InstrumentSize size, int note, int octave, double referenceA);

// A frequency read as a note of the instrument: the nearest equal-tempered
// note, counted like the chart (note 0..11 from the size's lowest note, octave
// 0 for the instrument's octave 1; lower or higher octaves give -1, 3 ...), and
// how far off it is in cents (-50..+50, positive is sharp).
struct PitchReading {
  int note = 0;
  int octave = 0;
  double cents = 0;
};

// Within this many cents of a note the tuner calls it in tune.
inline constexpr double kInTuneCents = 5.0;

// Reads a frequency (> 0 Hz) as a note of the size at the reference pitch.
PitchReading ReadFrequency(double frequency, InstrumentSize size, double referenceA);

// The MIDI number of the highest note the size plays: the last of octave 3.
int HighestSoundingMidiNote(InstrumentSize size);

// The frequency in Hz of the size's highest note at the reference pitch.
double HighestSoundingFrequency(InstrumentSize size, double referenceA);

// True when the reading is a note of the size's three octaves.
bool ReadingInRange(const PitchReading& reading);

// The reading as the tuner and `pitch` name it: "A, octave 1" within the
// size's range; outside it the note with its octave in scientific pitch
// notation (A4 is the A of the reference pitch) and where it lies, in the
// naming's mode without custom names: "E3, below the range of the alto",
// "C#8/Db8, above the range of the sopranino".
std::string ReadingCaption(const NoteNaming& naming, const PitchReading& reading,
                           InstrumentSize size);

// The reading's note name in the naming's current mode (custom names of the
// octave when a file gave them). Octaves outside the chart use the mode's
// standard names.
std::string ReadingNoteName(const NoteNaming& naming, const PitchReading& reading);

}  // namespace holvinde
