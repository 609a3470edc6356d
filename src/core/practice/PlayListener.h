#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/sound/InstrumentSize.h"
#include "core/sound/PitchDetector.h"
#include "core/sound/SoundingPitch.h"

namespace holvinde {

// A played note is the one asked when it lies within this many cents of
// the note's sounding pitch.
inline constexpr double kRightNoteCents = 50.0;

// What Play it heard.
struct PlayVerdict {
  double frequency = 0;  // the median of the steady frames, Hz
  double cents = 0;      // off the asked note's sounding pitch, positive sharp
  bool right = false;    // within kRightNoteCents of the asked note
  bool inTune = false;   // right and within the tuner's band (kInTuneCents)
};

// Judges the asked note by kRightNoteCents and kInTuneCents.
PlayVerdict JudgeFrequency(double frequency, double expected);

// Listens for one note in Play it. Takes the microphone's samples at 48 kHz,
// runs the detector on a frame every 512 samples and gives its verdict as
// soon as kSteadyFrames clear frames in a row lie within kSteadyCents of
// their median: the attack's breath noise and the slide into the note are
// passed over, vibrato is not held against the player.
class PlayListener {
 public:
  static constexpr int kSteadyFrames = 5;
  static constexpr double kSteadyCents = 40.0;

  // `expected` is the sounding frequency of the asked note on the
  // instrument at the pitch of A.
  explicit PlayListener(double expected);

  // Nothing until the note held steady; then the verdict (and again for
  // every later frame until Reset).
  std::optional<PlayVerdict> Feed(std::span<const float> samples);
  // Forgets what was heard, to listen for the next note.
  void Reset();

  // The samples taken when the verdict was reached, counted from the
  // construction or the last Reset; 0 before.
  std::uint64_t VerdictSample() const { return verdictSample_; }

 private:
  double expected_;
  PitchDetector detector_;
  std::vector<float> pending_;
  std::uint64_t pendingStart_ = 0;  // sample number of pending_[0]
  std::vector<double> recent_;      // the last clear frequencies in a row
  std::optional<PlayVerdict> verdict_;
  std::uint64_t verdictSample_ = 0;
};

// Follows the notes a player holds, for the Tuner's "Show the fingering of
// the note I play": given a reading for every detector frame (nothing for no
// clear pitch), it names a note of the instrument's range once that note has
// been read without a break for `holdSeconds` of sound, and then not again
// until another note (or silence) comes between.
class SteadyNoteFollower {
 public:
  explicit SteadyNoteFollower(double holdSeconds = 0.3,
                              double frameSeconds = static_cast<double>(kDetectorHop) /
                                                    kDetectorSampleRate);

  // The note (octave * 12 + note) when it has just been held long enough.
  std::optional<int> Push(std::optional<PitchReading> reading);

 private:
  int framesNeeded_;
  int note_ = -1;
  int frames_ = 0;
  bool reported_ = false;
};

}  // namespace holvinde
