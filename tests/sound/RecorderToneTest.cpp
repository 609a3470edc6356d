#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "SynthSignals.h"
#include "core/sound/PitchDetector.h"
#include "core/sound/RecorderTone.h"

namespace holvinde {
namespace {

// Amplitude of one frequency in the samples (a single DFT bin, Hann window).
double AmplitudeAt(const std::vector<float>& samples, std::size_t start, std::size_t count,
                   double hertz, int rate = kToneSampleRate) {
  std::complex<double> sum = 0;
  double weights = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / count);
    const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / rate;
    sum += w * samples[start + i] * std::polar(1.0, -phase);
    weights += w;
  }
  return 2 * std::abs(sum) / weights;
}

double Rms(const std::vector<float>& s, std::size_t start, std::size_t count) {
  return test::Rms(std::vector<float>(s.begin() + start, s.begin() + start + count));
}

TEST(RecorderTone, LengthLevelAndHarmonics) {
  const auto tone = SynthesizeRecorderTone(440.0);
  ASSERT_EQ(tone.size(), 72000u);  // 1.5 s at 48 kHz
  const float peak = *std::max_element(tone.begin(), tone.end(),
                                       [](float a, float b) { return std::abs(a) < std::abs(b); });
  EXPECT_LE(std::abs(peak), 0.6f);
  EXPECT_GE(std::abs(peak), 0.4f);

  // In the held part: mostly the fundamental, weak second and third harmonics.
  const double fundamental = AmplitudeAt(tone, 24000, 9600, 440);
  const double second = AmplitudeAt(tone, 24000, 9600, 880);
  const double third = AmplitudeAt(tone, 24000, 9600, 1320);
  const double fourth = AmplitudeAt(tone, 24000, 9600, 1760);
  EXPECT_GT(second, 0.03 * fundamental);
  EXPECT_LT(second, 0.2 * fundamental);
  EXPECT_GT(third, 0.02 * fundamental);
  EXPECT_LT(third, second);
  EXPECT_LT(fourth, 0.01 * fundamental);
}

TEST(RecorderTone, SoftAttackReleaseAndBreathOnset) {
  const auto tone = SynthesizeRecorderTone(440.0);
  // Starts and ends at silence: no click.
  EXPECT_LT(std::abs(tone.front()), 0.01f);
  EXPECT_LT(std::abs(tone.back()), 0.01f);
  // Rises over 40 ms (1920 samples): quiet in the first 5 ms, full after 40 ms.
  EXPECT_LT(Rms(tone, 0, 240), 0.05);
  const double held = Rms(tone, 24000, 4800);
  EXPECT_NEAR(Rms(tone, 1920, 960), held, 0.1 * held);
  EXPECT_LT(Rms(tone, tone.size() - 240, 240), 0.05);
  // The breath noise of the onset: more energy away from the harmonics early
  // in the tone than in the held part.
  const double earlyHiss = AmplitudeAt(tone, 960, 2400, 3100);
  const double lateHiss = AmplitudeAt(tone, 24000, 2400, 3100);
  EXPECT_GT(earlyHiss, 3 * lateHiss);
}

TEST(RecorderTone, SameSeedSameSamples) {
  ToneShape shape;
  EXPECT_EQ(SynthesizeRecorderTone(698.46, shape), SynthesizeRecorderTone(698.46, shape));
  ToneShape other = shape;
  other.noiseSeed = 42;
  EXPECT_NE(SynthesizeRecorderTone(698.46, shape), SynthesizeRecorderTone(698.46, other));
}

// A tone with vibrato swings its pitch the given cents up and down; one
// without stays at its frequency.
TEST(RecorderTone, VibratoSwingsThePitchAroundTheFrequency) {
  for (const double depth : {0.0, 25.0, 60.0}) {
    ToneShape shape;
    shape.vibratoCents = depth;
    shape.vibratoHz = 5.0;
    const auto tone = SynthesizeRecorderTone(440.0, shape);
    PitchDetector detector;
    double lowest = 1e9;
    double highest = -1e9;
    // Frames away from the attack and release, a whole number of swings.
    const auto track = DetectPitchTrack(
        std::span<const float>(tone).subspan(4800, 48000 - kDetectorFrameSize), detector, 256);
    for (const auto& frequency : track) {
      ASSERT_TRUE(frequency);
      const double cents = test::CentsBetween(*frequency, 440.0);
      lowest = std::min(lowest, cents);
      highest = std::max(highest, cents);
    }
    // A frame of 43 ms averages the swing a little.
    EXPECT_NEAR(highest, depth, 0.5 + depth * 0.15) << depth;
    EXPECT_NEAR(lowest, -depth, 0.5 + depth * 0.15) << depth;
  }
}

TEST(RecorderTone, ImpossibleFrequenciesGiveSilence) {
  for (double hertz : {0.0, -440.0, 24000.0, 30000.0, std::nan("")}) {
    const auto tone = SynthesizeRecorderTone(hertz);
    ASSERT_EQ(tone.size(), 72000u);
    EXPECT_TRUE(std::all_of(tone.begin(), tone.end(), [](float s) { return s == 0.0f; })) << hertz;
  }
}

TEST(RecorderTone, Pcm16RoundsAndClips) {
  const std::vector<float> samples = {0.0f, 1.0f, -1.0f, 2.0f, -3.0f, 0.5f, -0.25f};
  const std::vector<std::int16_t> expected = {0, 32767, -32767, 32767, -32767, 16384, -8192};
  EXPECT_EQ(ToPcm16(samples), expected);
}

}  // namespace
}  // namespace holvinde
