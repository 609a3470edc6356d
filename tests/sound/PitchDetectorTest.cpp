#include <gtest/gtest.h>

#include <algorithm>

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
