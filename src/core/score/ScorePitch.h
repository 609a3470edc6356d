#pragma once

#include <string>

namespace holvinde {

// A pitch as a score spells it: a step of the scale (0 C, 1 D ... 6 B), its
// alteration in semitones (-2 double flat .. +2 double sharp) and its octave
// in scientific pitch notation (C4 is middle C).
struct ScorePitch {
  int step = 0;
  int alter = 0;
  int octave = 4;

  bool operator==(const ScorePitch&) const = default;
};

// The MIDI number of the pitch (C4 = 60).
int MidiOf(const ScorePitch& pitch);

// The step counted from C0 (octave * 7 + step): the diatonic position that
// ties a spelling to its line or space on the staff.
int DiatonicIndex(const ScorePitch& pitch);

// The pitch at `diatonic` (as DiatonicIndex counts) spelled to sound the MIDI
// number `midi`; when that needs more than two sharps or flats (a
// transposition that names no diatonic interval), the pitch is spelled from
// its MIDI number instead, with sharps when `preferSharps`, else flats.
ScorePitch SpellAt(int diatonic, int midi, bool preferSharps);

// The MIDI number spelled as keys name it: naturals where they can be,
// otherwise sharps when `preferSharps` (a key with sharps), flats otherwise.
ScorePitch SpellMidi(int midi, bool preferSharps);

// "F#4", "Bb5", "C4", "Ebb3", "F##4".
std::string PitchName(const ScorePitch& pitch);

// The alteration that a key with `fifths` sharps (negative: flats) gives the
// step: +1, -1 or 0.
int KeyAlter(int fifths, int step);

// A transposition of a part: what is added to the written pitch to give the
// sounding pitch, in diatonic steps and semitones, and in octaves.
struct Transposition {
  int diatonic = 0;
  int chromatic = 0;
  int octaveChange = 0;

  bool operator==(const Transposition&) const = default;
};

// The written pitch as it sounds.
ScorePitch Sounding(const ScorePitch& written, const Transposition& transposition,
                    bool preferSharps);

}  // namespace holvinde
