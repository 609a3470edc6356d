#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "SynthSignals.h"
#include "core/sound/InstrumentSize.h"
#include "core/sound/PitchDetector.h"
#include "core/sound/RecorderTone.h"
#include "core/sound/SoundingPitch.h"

namespace holvinde {
namespace {

using test::CentsBetween;

// The detector on a frame from the steady middle of the signal.
std::optional<double> DetectMiddle(const std::vector<float>& signal) {
  PitchDetector detector;
  const std::size_t start = signal.size() / 2 - kDetectorFrameSize / 2;
  return detector.Detect(std::span(signal).subspan(start, kDetectorFrameSize));
}

enum class Signal { Sine, RecorderTone, RecorderToneWithNoise };

const char* SignalName(Signal signal) {
  switch (signal) {
    case Signal::Sine:
      return "sine";
    case Signal::RecorderTone:
      return "recorder tone";
    default:
      return "recorder tone at 20 dB SNR";
  }
}

std::vector<float> Make(Signal signal, double hertz, std::uint32_t seed) {
  if (signal == Signal::Sine) return test::Sine(hertz, 0.2);
  ToneShape shape;
  shape.seconds = 0.2;
  shape.noiseSeed = seed;
  auto tone = SynthesizeRecorderTone(hertz, shape);
  return signal == Signal::RecorderTone ? tone : test::WithNoise(tone, 20.0, seed);
}

// Every note of every size, at the lowest and highest reference pitch in
// turn, as a sine and as a recorder tone with and without noise.
TEST(PitchDetector, EveryNoteOfEverySizeWithinThreeCents) {
  for (Signal signal : {Signal::Sine, Signal::RecorderTone, Signal::RecorderToneWithNoise})
    for (int s = 0; s < kInstrumentSizeCount; ++s)
      for (int octave = 0; octave < 3; ++octave)
        for (int note = 0; note < 12; ++note) {
          const auto size = static_cast<InstrumentSize>(s);
          const double reference = note % 2 == 0 ? 415.0 : 466.0;
          const double hertz = SoundingFrequency(size, note, octave, reference);
          const auto found = DetectMiddle(Make(signal, hertz, 7u + note + 12u * octave));
          ASSERT_TRUE(found.has_value()) << SignalName(signal) << " " << hertz << " Hz";
          EXPECT_NEAR(CentsBetween(*found, hertz), 0.0, 3.0)
              << SignalName(signal) << " " << SizeKeyword(size) << " " << hertz << " Hz";
        }
}

// Between the chart's notes too: a quarter tone off is read as such.
TEST(PitchDetector, DetunedTonesReadToTheCent) {
  for (double hertz : {181.3, 447.7, 1234.5, 3001.0}) {
    const auto found = DetectMiddle(test::WithNoise(Make(Signal::RecorderTone, hertz, 3), 20, 5));
    ASSERT_TRUE(found.has_value()) << hertz;
    EXPECT_NEAR(CentsBetween(*found, hertz), 0.0, 3.0) << hertz;
  }
}

TEST(PitchDetector, SilenceAndNoiseGiveNoPitch) {
  PitchDetector detector;
  const std::vector<float> silence(kDetectorFrameSize, 0.0f);
  EXPECT_FALSE(detector.Detect(silence).has_value());
  const std::vector<float> hum(kDetectorFrameSize, 0.0004f);  // below the silence level
  EXPECT_FALSE(detector.Detect(hum).has_value());
  for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
    for (double rms : {0.01, 0.3}) {
      const auto noise = test::WhiteNoise(kDetectorFrameSize, rms, seed);
      EXPECT_FALSE(detector.Detect(noise).has_value()) << seed << " " << rms;
    }
  }
}

// Just above the silence level a tone is still a tone; below it, silence.
TEST(PitchDetector, QuietTonesAboveTheSilenceLevelAreFound) {
  const auto tone = Make(Signal::RecorderTone, 523.25, 11);
  const double level = test::Rms(tone);
  for (double rms : {0.005, 0.0015, 0.0008}) {
    std::vector<float> quiet = tone;
    for (float& sample : quiet) sample = static_cast<float>(sample * rms / level);
    const auto found = DetectMiddle(quiet);
    if (rms < 0.001) {
      EXPECT_FALSE(found.has_value()) << rms;
      continue;
    }
    ASSERT_TRUE(found.has_value()) << rms;
    EXPECT_NEAR(CentsBetween(*found, 523.25), 0.0, 3.0) << rms;
  }
}

// Samples that are no sound (not finite, or far beyond full scale) give no
// pitch and never a number that is not one; loud but finite sound within the
// limit still reads.
TEST(PitchDetector, BrokenSamplesGiveNoPitch) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    double amplitude;
    float planted;  // put in the middle of the frame, 0 for none
    bool found;
  };
  const Case cases[] = {
      {"not a number", 0.5, std::numeric_limits<float>::quiet_NaN(), false},
      {"infinite", 0.5, inf, false},
      {"minus infinite", 0.5, -inf, false},
      {"1e38", 0.5, 1e38f, false},
      {"just beyond the limit", 0.5, 1000.5f, false},
      {"a sine of amplitude 1e19", 1e19, 0, false},
      {"a sine of amplitude 1e38", 1e38, 0, false},
      {"a sine of amplitude 900", 900, 0, true},
      {"a sine of amplitude 1", 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto frame = test::Sine(440, 0.05, c.amplitude);
    frame.resize(kDetectorFrameSize);
    if (c.planted != 0) frame[kDetectorFrameSize / 2] = c.planted;
    PitchDetector detector;
    const auto estimate = detector.Estimate(frame);
    ASSERT_EQ(estimate.has_value(), c.found);
    EXPECT_EQ(detector.Detect(frame).has_value(), c.found);
    if (!estimate) continue;
    EXPECT_NEAR(CentsBetween(estimate->frequency, 440), 0.0, 1.0);
  }
}

// The confidence: near 1 for a clean tone, lower as noise covers it (the
// pitch then unclear but still the tone's), no estimate at all for noise.
TEST(PitchDetector, ConfidenceSaysHowClearThePitchIs) {
  struct Case {
    double snrDb;
    double lowest, highest;  // of the confidence
  };
  const Case cases[] = {{60, 0.99, 1.0}, {20, 0.97, 0.995}, {4, 0.5, kClearPitchConfidence}};
  PitchDetector detector;
  for (const Case& c : cases) {
    for (std::uint32_t seed : {2u, 3u, 4u}) {
      SCOPED_TRACE(::testing::Message() << c.snrDb << " dB, seed " << seed);
      const auto signal = test::WithNoise(test::Sine(440, 0.1), c.snrDb, seed);
      const auto frame = std::span(signal).subspan(1000, kDetectorFrameSize);
      const auto estimate = detector.Estimate(frame);
      ASSERT_TRUE(estimate.has_value());
      EXPECT_NEAR(CentsBetween(estimate->frequency, 440), 0.0, 3.0);
      EXPECT_GE(estimate->confidence, c.lowest);
      EXPECT_LE(estimate->confidence, c.highest);
      // Detect gives clear pitches only.
      EXPECT_EQ(detector.Detect(frame).has_value(), estimate->confidence > kClearPitchConfidence);
    }
  }
  for (std::uint32_t seed : {1u, 2u, 3u, 99u})
    EXPECT_FALSE(detector.Estimate(test::WhiteNoise(kDetectorFrameSize, 0.3, seed)).has_value());
}

// The frame holds the same time at every rate, and two periods of the
// lowest frequency at least: the lowest note is read at any rate the
// detector runs at.
TEST(PitchDetector, FrameFollowsTheRate) {
  EXPECT_EQ(DetectorFrameSize(48000), kDetectorFrameSize);
  EXPECT_EQ(DetectorFrameSize(96000), 2 * kDetectorFrameSize);
  for (double rate : {1000.0, 8000.0, 32000.0, 44100.0, 72000.0}) {
    SCOPED_TRACE(rate);
    PitchDetector detector(rate);
    EXPECT_GE(detector.FrameSize(), 2 * rate / kDetectorLowestFrequency);
    const double hertz = 1.05 * kDetectorLowestFrequency;
    const auto sine = test::Sine(hertz, 0.5, 0.5, static_cast<int>(rate));
    const auto found = detector.Detect(sine);
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(CentsBetween(*found, hertz), 0.0, 3.0);
  }
}

// The detector works out the difference of a lag only when its search
// needs it and keeps it for the rest of the frame: one detector taking frames
// of low, high, noisy and unclear tones in turn (and each again) reads every
// one exactly as a new detector does, nothing is carried over.
TEST(PitchDetector, ReusedDetectorReadsEachFrameAsANewOne) {
  ToneShape shape;
  shape.seconds = 0.2;
  const std::vector<std::vector<float>> signals = {
      SynthesizeRecorderTone(174.61, shape),
      SynthesizeRecorderTone(2093.0, shape),
      test::WithNoise(test::Sine(440, 0.1), 4.0, 7),  // an unclear pitch
      test::WithNoise(SynthesizeRecorderTone(440.0, shape), 20.0, 8),
      test::Sine(1.05 * kDetectorLowestFrequency, 0.2),
      test::WhiteNoise(4 * kDetectorFrameSize, 0.3, 9),
      SynthesizeRecorderTone(6000.0, shape),
  };
  PitchDetector reused;
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < signals.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "signal " << i << ", round " << round);
      const auto frame = std::span(signals[i]).subspan(1000, kDetectorFrameSize);
      PitchDetector fresh;
      const auto expected = fresh.Estimate(frame);
      const auto found = reused.Estimate(frame);
      ASSERT_EQ(found.has_value(), expected.has_value());
      if (!expected) continue;
      EXPECT_EQ(found->frequency, expected->frequency);
      EXPECT_EQ(found->confidence, expected->confidence);
    }
  }
}

TEST(PitchDetector, ShortFrameGivesNoPitch) {
  PitchDetector detector;
  const auto sine = test::Sine(440, 0.02);  // 960 samples
  EXPECT_FALSE(detector.Detect(sine).has_value());
}

TEST(PitchDetector, TrackFollowsTheToneAndItsSilence) {
  // 0.25 s of silence, then a tone.
  std::vector<float> signal(12000, 0.0f);
  const auto tone = SynthesizeRecorderTone(523.25);
  signal.insert(signal.end(), tone.begin(), tone.end());
  PitchDetector detector;
  const auto track = DetectPitchTrack(signal, detector);
  ASSERT_EQ(track.size(), (signal.size() - kDetectorFrameSize) / kDetectorHop + 1);
  EXPECT_FALSE(track.front().has_value());
  const auto found = track[track.size() / 2];
  ASSERT_TRUE(found.has_value());
  EXPECT_NEAR(CentsBetween(*found, 523.25), 0.0, 3.0);
}

}  // namespace
}  // namespace holvinde
