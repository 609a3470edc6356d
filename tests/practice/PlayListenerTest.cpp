/*
 * Checks the play listener, the frequency judge and the steady-note follower against synthesized
 * recorder tones, noise and silence. Each listener is built for the expected frequency, fed a
 * signal through Listen, and returns a verdict carrying right, inTune, cents and frequency. A
 * verdict stays until Reset. The parameterized tests repeat every check for several instrument
 * sizes, notes, octaves and pitches of A.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SynthSignals.h"
#include "core/practice/PlayListener.h"
#include "core/sound/RecorderTone.h"
#include "core/sound/SoundingPitch.h"

namespace holvinde {
namespace {

// Feeds the samples in buffers of 480 (10 ms), as a microphone delivers
// them, until the listener gives its verdict.
std::optional<PlayVerdict> Listen(PlayListener& listener, const std::vector<float>& samples) {
  // Stays empty when no chunk produces a verdict, so silence or noise returns nullopt.
  std::optional<PlayVerdict> verdict;
  for (std::size_t at = 0; at < samples.size() && !verdict; at += 480) {
    // The final chunk can be shorter than 480 when the signal length is not a multiple of it.
    const std::size_t count = std::min<std::size_t>(480, samples.size() - at);
    verdict = listener.Feed(std::span<const float>(samples).subspan(at, count));
  }
  return verdict;
}

double Detune(double frequency, double cents) {
  // Cents are hundredths of an equal-tempered semitone: 1200 cents doubles the frequency, and 100
  // cents turns 440 into about 466.16.
  return frequency * std::exp2(cents / 1200.0);
}

struct NoteCase {
  const char* name;
  InstrumentSize size;
  int note;
  int octave;
  double pitchOfA;
};

class PlayItTest : public ::testing::TestWithParam<NoteCase> {
 protected:
  double Expected() const {
    const NoteCase& c = GetParam();
    return SoundingFrequency(c.size, c.note, c.octave, c.pitchOfA);
  }
};

// The program's own tone of the asked note is the right note, in tune, and
// the verdict comes within 150 ms of sound after the attack.
TEST_P(PlayItTest, TheProgramsToneIsRightAndInTune) {
  PlayListener listener(Expected());
  const ToneShape shape;
  const auto verdict = Listen(listener, SynthesizeRecorderTone(Expected(), shape));
  ASSERT_TRUE(verdict);
  EXPECT_TRUE(verdict->right);
  EXPECT_TRUE(verdict->inTune);
  EXPECT_NEAR(verdict->cents, 0.0, 1.0);
  // Converts the attack length from seconds to a sample count so it can be compared with
  // VerdictSample.
  const double attackEnd = shape.attackSeconds * kDetectorSampleRate;
  EXPECT_LT(static_cast<double>(listener.VerdictSample()) - attackEnd, 0.150 * kDetectorSampleRate);
}

TEST_P(PlayItTest, ANoteWithBreathNoiseAndVibratoIsStillHeardRight) {
  PlayListener listener(Expected());
  ToneShape shape;
  shape.vibratoCents = 25;
  shape.breathSteady = 0.05;
  const auto tone = test::WithNoise(SynthesizeRecorderTone(Expected(), shape), 20.0, 77);
  const auto verdict = Listen(listener, tone);
  ASSERT_TRUE(verdict);
  EXPECT_TRUE(verdict->right);
  // Vibrato and noise are allowed to pull the reading up to 30 cents off, as long as the note is
  // still judged right.
  EXPECT_LE(std::abs(verdict->cents), 30.0);
}

struct OffCase {
  const char* name;
  double cents;
  bool right;
  bool inTune;
};

TEST_P(PlayItTest, AnOffNoteIsJudgedByHowFarOffItIs) {
  // The expected flags follow the bands tested in JudgesAtTheBandsEdges: within 5 cents is in
  // tune, within 50 cents is right. So 30 and -45 cents are right but out of tune, and -60 cents
  // is wrong.
  for (const OffCase& off :
       {OffCase{"Sharp4", 4, true, true}, OffCase{"Flat4", -4, true, true},
        OffCase{"Sharp30", 30, true, false}, OffCase{"Flat45", -45, true, false},
        OffCase{"Flat60", -60, false, false}, OffCase{"Semitone", 100, false, false},
        OffCase{"OctaveUp", 1200, false, false}}) {
    const double played = Detune(Expected(), off.cents);
    // Only the octave-up case can exceed this limit, and only for the highest notes, which skips
    // it for those instruments alone.
    if (played > 5800) continue;  // above the detector's reach
    PlayListener listener(Expected());
    const auto verdict = Listen(listener, SynthesizeRecorderTone(played));
    ASSERT_TRUE(verdict) << off.name;
    EXPECT_EQ(verdict->right, off.right) << off.name;
    EXPECT_EQ(verdict->inTune, off.inTune) << off.name;
    EXPECT_NEAR(verdict->cents, off.cents, 1.5) << off.name;
    // The reported frequency must be within 0.1% of the played one, which is about 1.7 cents.
    EXPECT_NEAR(verdict->frequency, played, played * 0.001) << off.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Notes, PlayItTest,
                         ::testing::Values(NoteCase{"AltoLowF", kAltoSize, 0, 0, 440},
                                           NoteCase{"AltoA1", kAltoSize, 4, 0, 442},
                                           NoteCase{"SopranoTopB", kSopranoSize, 11, 2, 442},
                                           NoteCase{"BassLowest", kBassSize, 0, 0, 415},
                                           NoteCase{"TenorOctave2", kTenor, 5, 1, 466},
                                           NoteCase{"SopraninoTop", kSopranino, 11, 2, 430}),
                         [](const auto& info) { return info.param.name; });

TEST(PlayListenerTest, SilenceAndNoiseGiveNoVerdict) {
  PlayListener listener(440.0);
  EXPECT_FALSE(Listen(listener, std::vector<float>(48000, 0.0f)));
  EXPECT_FALSE(Listen(listener, test::WhiteNoise(48000, 0.2, 5)));
  // VerdictSample stays 0 when no verdict has been given.
  EXPECT_EQ(listener.VerdictSample(), 0u);
}

TEST(PlayListenerTest, ResetListensAfresh) {
  PlayListener listener(440.0);
  ASSERT_TRUE(Listen(listener, SynthesizeRecorderTone(466.16)));
  // 466.16 Hz is 100 cents sharp of 440, so the first verdict is wrong. Feeding 440 afterwards
  // returns that stored verdict instead of a new one.
  EXPECT_FALSE(listener.Feed(SynthesizeRecorderTone(440.0))->right);  // the verdict stays
  listener.Reset();
  EXPECT_EQ(listener.VerdictSample(), 0u);
  const auto again = Listen(listener, SynthesizeRecorderTone(440.0));
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->right);
}

TEST(PlayListenerTest, JudgesAtTheBandsEdges) {
  EXPECT_TRUE(JudgeFrequency(Detune(440, 49.9), 440).right);
  EXPECT_FALSE(JudgeFrequency(Detune(440, 50.1), 440).right);
  EXPECT_TRUE(JudgeFrequency(Detune(440, -4.9), 440).inTune);
  EXPECT_FALSE(JudgeFrequency(Detune(440, -5.1), 440).inTune);
}

TEST(SteadyNoteFollowerTest, NamesANoteHeld300MillisecondsOnce) {
  SteadyNoteFollower follower;  // frames of 512 samples at 48 kHz: 29 make 300 ms
  const PitchReading a{4, 1, 3.0};
  for (int frame = 1; frame < 29; ++frame) EXPECT_FALSE(follower.Push(a)) << frame;
  // 300 ms of 512-sample frames (about 10.7 ms each) comes to 28.1 frames, so the 29th push names
  // the note. The value 16 is note 4 plus 12 for octave 1.
  EXPECT_EQ(follower.Push(a), 16);
  for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(follower.Push(a));
  // Another note starts the count again, and so does a frame without pitch.
  const PitchReading b{5, 1, -10.0};
  for (int frame = 1; frame < 29; ++frame) EXPECT_FALSE(follower.Push(b));
  // Before this push the count for b stands at 28; the frame without pitch clears it, so a full 29
  // frames are needed again.
  EXPECT_FALSE(follower.Push(std::nullopt));
  for (int frame = 1; frame < 29; ++frame) EXPECT_FALSE(follower.Push(b));
  // Note 5 in octave 1 gives 5 + 12 = 17.
  EXPECT_EQ(follower.Push(b), 17);
  // A note outside the instrument's range is never named.
  for (int frame = 0; frame < 60; ++frame) EXPECT_FALSE(follower.Push(PitchReading{2, 3, 0}));
  for (int frame = 0; frame < 60; ++frame) EXPECT_FALSE(follower.Push(PitchReading{2, -1, 0}));
}

TEST(SteadyNoteFollowerTest, TheHoldIsCountedInFrames) {
  SteadyNoteFollower follower(0.1, 0.01);
  const PitchReading note{0, 0, 0};
  for (int frame = 1; frame < 10; ++frame) EXPECT_FALSE(follower.Push(note));
  // With these arguments the hold comes to 0.1 / 0.01 = 10 frames, so the tenth push names note 0.
  EXPECT_EQ(follower.Push(note), 0);
}

}  // namespace
}  // namespace holvinde
