/*
 * Converts between a spelled pitch (step, alteration, octave), its MIDI number and its diatonic
 * position, names pitches and gives the alterations of a key signature. Sounding applies a part's
 * transposition by moving the diatonic index and the MIDI number separately. SpellAt then finds
 * the alteration that joins the two. When that would need more than two accidentals, it hands over
 * to SpellMidi, which spells from the MIDI number alone.
 */
#include "core/score/ScorePitch.h"

#include <array>
#include <cstdlib>

namespace holvinde {

namespace {

// Semitones above C for each step 0..6; MidiOf and SpellMidi both index it by step, so a step
// outside 0..6 reads past the table.
constexpr std::array<int, 7> kStepSemitones = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<char, 7> kStepLetters = {'C', 'D', 'E', 'F', 'G', 'A', 'B'};
// The order in which a key signature adds sharps (F C G D A E B), as steps;
// flats come in the reverse order.
constexpr std::array<int, 7> kSharpOrder = {3, 0, 4, 1, 5, 2, 6};

// Rounds toward negative infinity where `/` truncates, so positions below zero land in the right
// octave: FloorDiv(-1, 7) = -((1 + 6) / 7) = -1, giving B of octave -1. Assumes `by` is positive.
int FloorDiv(int value, int by) {
  return value >= 0 ? value / by : -((-value + by - 1) / by);
}

}  // namespace

// Example: F#4 gives (4 + 1) * 12 + 5 + 1 = 66.
int MidiOf(const ScorePitch& pitch) {
  return (pitch.octave + 1) * 12 + kStepSemitones[static_cast<std::size_t>(pitch.step)] +
         pitch.alter;
}

int DiatonicIndex(const ScorePitch& pitch) {
  return pitch.octave * 7 + pitch.step;
}

ScorePitch SpellAt(int diatonic, int midi, bool preferSharps) {
  ScorePitch pitch;
  pitch.octave = FloorDiv(diatonic, 7);
  pitch.step = diatonic - pitch.octave * 7;
  // Zeroed first so that MidiOf gives the natural's number; the difference from `midi` is then the
  // alteration. Example: diatonic 31 (F4) with midi 66 gives 66 - 65 = +1, F#4.
  pitch.alter = 0;
  pitch.alter = midi - MidiOf(pitch);
  // Example: diatonic 28 (C4) with midi 64 would need +4, so the pitch is spelled E4 from its
  // number.
  if (std::abs(pitch.alter) > 2) return SpellMidi(midi, preferSharps);
  return pitch;
}

ScorePitch SpellMidi(int midi, bool preferSharps) {
  // Example: midi 61 gives octave 5 - 1 = 4 and semitone 1; that is no natural, so it becomes C#4
  // with sharps or Db4 with flats.
  const int octave = FloorDiv(midi, 12) - 1;
  const int semitone = midi - (octave + 1) * 12;
  for (std::size_t step = 0; step < kStepSemitones.size(); ++step)
    if (kStepSemitones[step] == semitone) return {static_cast<int>(step), 0, octave};
  // A black key: the step below sharpened, or the step above flattened.
  for (std::size_t step = 0; step < kStepSemitones.size(); ++step) {
    if (preferSharps && kStepSemitones[step] + 1 == semitone)
      return {static_cast<int>(step), 1, octave};
    if (!preferSharps && kStepSemitones[step] - 1 == semitone)
      return {static_cast<int>(step), -1, octave};
  }
  return {0, 0, octave};  // not reached: every semitone has a spelling
}

std::string PitchName(const ScorePitch& pitch) {
  std::string name(1, kStepLetters[static_cast<std::size_t>(pitch.step % 7)]);
  // The alteration's size is the count of marks: -2 gives "Ebb3", +2 gives "F##4".
  if (pitch.alter > 0) name.append(static_cast<std::size_t>(pitch.alter), '#');
  if (pitch.alter < 0) name.append(static_cast<std::size_t>(-pitch.alter), 'b');
  return name + std::to_string(pitch.octave);
}

// Sharps are added in kSharpOrder from its start and flats from its end. With fifths 2, F and C
// give +1. With fifths -3, kSharpOrder[6], [5] and [4] (B, E, A) give -1.
int KeyAlter(int fifths, int step) {
  for (int i = 0; i < 7; ++i) {
    if (i < fifths && kSharpOrder[static_cast<std::size_t>(i)] == step) return 1;
    if (i < -fifths && kSharpOrder[static_cast<std::size_t>(6 - i)] == step) return -1;
  }
  return 0;
}

ScorePitch Sounding(const ScorePitch& written, const Transposition& transposition,
                    bool preferSharps) {
  // No transposition: the written pitch is returned unchanged.
  if (transposition == Transposition{}) return written;
  // Example: diatonic -1 and chromatic -2 take written D4 (index 29, midi 62) to index 28 and midi
  // 60, spelled C4.
  const int diatonic =
      DiatonicIndex(written) + transposition.diatonic + 7 * transposition.octaveChange;
  const int midi = MidiOf(written) + transposition.chromatic + 12 * transposition.octaveChange;
  return SpellAt(diatonic, midi, preferSharps);
}

}  // namespace holvinde
