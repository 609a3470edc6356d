// The measuring the audio device tests rely on, on signals of known pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "ToneMeasurement.h"
#include "core/sound/RecorderTone.h"

namespace holvinde::test {
namespace {

constexpr double kRate = 48000;

// A sine with second and third harmonics and white noise, `seconds` long.
std::vector<float> NoisyTone(double frequency, double seconds, double noise) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> uniform(-noise, noise);
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(i) / kRate;
    samples[i] = static_cast<float>(0.4 * std::sin(phase) + 0.04 * std::sin(2 * phase + 1) +
                                    0.02 * std::sin(3 * phase + 2) + uniform(random));
  }
  return samples;
}

TEST(ToneMeasurement, ZeroCrossingsReadTonesToAHundredthOfACent) {
  for (double hertz : {174.614, 349.228, 440.0, 783.991, 1760.0, 2349.318, 5000.0}) {
    SCOPED_TRACE(hertz);
    const auto found = ZeroCrossingFrequency(NoisyTone(hertz, 1.0, 0.01), kRate);
    ASSERT_TRUE(found);
    EXPECT_NEAR(CentsBetween(*found, hertz), 0.0, 0.01);
  }
}

// Noise near the zero line would add crossings without the hysteresis.
TEST(ToneMeasurement, NoiseAddsNoCrossings) {
  const auto found = ZeroCrossingFrequency(NoisyTone(174.614, 1.0, 0.05), kRate);
  ASSERT_TRUE(found);
  EXPECT_NEAR(CentsBetween(*found, 174.614), 0.0, 0.05);
}

// A dropout in the recording (silence, then the tone again in another
// phase): the longest run on either side is measured, not a line across the
// gap.
TEST(ToneMeasurement, AGapSplitsTheCrossingsIntoRuns) {
  std::vector<float> samples = NoisyTone(440.0, 0.4, 0.001);
  samples.resize(samples.size() + 1234, 0.0f);
  const std::vector<float> after = NoisyTone(440.0, 0.7, 0.001);
  samples.insert(samples.end(), after.begin(), after.end());
  const auto found = ZeroCrossingFrequency(samples, kRate);
  ASSERT_TRUE(found);
  EXPECT_NEAR(CentsBetween(*found, 440.0), 0.0, 0.01);
}

TEST(ToneMeasurement, TooFewPeriodsOrSilenceGiveNothing) {
  EXPECT_FALSE(ZeroCrossingFrequency(std::vector<float>(4800, 0.0f), kRate));
  // 0.05 s of 200 Hz: ten periods.
  EXPECT_FALSE(ZeroCrossingFrequency(NoisyTone(200.0, 0.05, 0.0), kRate, 20));
  EXPECT_TRUE(ZeroCrossingFrequency(NoisyTone(200.0, 0.05, 0.0), kRate, 8));
}

TEST(ToneMeasurement, FindToneSpansTheLoudSamples) {
  std::vector<float> samples(1000, 0.001f);
  samples[200] = -0.5f;
  samples[700] = 0.5f;
  const auto tone = FindTone(samples, 0.02f);
  ASSERT_TRUE(tone);
  EXPECT_EQ(tone->begin, 200u);
  EXPECT_EQ(tone->end, 701u);
  EXPECT_FALSE(FindTone(std::vector<float>(1000, 0.001f), 0.02f));
}

// The test tone as bytes read back as samples: its pitch and level, the
// negative half too.
TEST(ToneMeasurement, TestToneReadsBackAtItsPitchAndPeak) {
  const std::vector<float> samples = SamplesFromPcm16(TestTonePcm16(445.1, 1.0, 0.4));
  ASSERT_EQ(samples.size(), 48000u);
  float low = 0, high = 0;
  for (float s : samples) {
    low = std::min(low, s);
    high = std::max(high, s);
  }
  EXPECT_LT(low, -0.3f);
  EXPECT_GT(high, 0.3f);
  EXPECT_LE(high, 0.4f);
  const auto found = ZeroCrossingFrequency(samples, kRate);
  ASSERT_TRUE(found);
  EXPECT_NEAR(CentsBetween(*found, 445.1), 0.0, 0.01);
}

// The program's own tone through its own detector, as the device test reads
// a recording.
TEST(ToneMeasurement, MedianDetectedPitchOfThePlayedTone) {
  const std::vector<float> tone = SynthesizeRecorderTone(349.228);
  const auto detected = MedianDetectedPitch(tone, kRate);
  ASSERT_TRUE(detected);
  EXPECT_GT(detected->clearShare, 0.9);
  EXPECT_NEAR(CentsBetween(detected->frequency, 349.228), 0.0, 0.1);
  EXPECT_FALSE(MedianDetectedPitch(std::vector<float>(48000, 0.0f), kRate));
}

}  // namespace
}  // namespace holvinde::test
