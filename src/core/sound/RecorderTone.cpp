#include "core/sound/RecorderTone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace holvinde {

namespace {

// A small deterministic noise source (xorshift32), so the same seed gives
// the same tone on every machine and library.
class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed != 0 ? seed : 1) {}
  // Uniform in -1..1.
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// 0 -> 1 along half a cosine, for clickless fades.
double RaisedCosine(double fraction) {
  return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(fraction, 0.0, 1.0));
}

}  // namespace

std::vector<float> SynthesizeRecorderTone(double frequency, const ToneShape& shape) {
  const int rate = shape.sampleRate > 0 ? shape.sampleRate : kToneSampleRate;
  const auto count = static_cast<std::size_t>(std::max(0.0, shape.seconds) * rate);
  std::vector<float> samples(count, 0.0f);
  if (!(frequency > 0.0) || frequency >= rate / 2.0) return samples;

  const double amplitudeSum = 1.0 + shape.secondHarmonic + shape.thirdHarmonic;
  const double attack = shape.attackSeconds * rate;
  const double release = shape.releaseSeconds * rate;
  const double onset = shape.breathOnsetSeconds * rate;
  // Harmonics above half the sample rate would fold back as false tones.
  const double second = 2 * frequency < rate / 2.0 ? shape.secondHarmonic : 0.0;
  const double third = 3 * frequency < rate / 2.0 ? shape.thirdHarmonic : 0.0;
  NoiseSource noise(shape.noiseSeed);
  double breath = 0.0;  // noise through a one-pole low-pass: a soft hiss
  const double step = 2.0 * std::numbers::pi * frequency / rate;
  const double vibratoStep = 2.0 * std::numbers::pi * shape.vibratoHz / rate;
  double swungPhase = 0.0;  // the phase summed sample by sample under vibrato
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i);
    // Phase taken modulo the period so long tones keep full precision.
    double phase = std::fmod(t * step, 2.0 * std::numbers::pi);
    if (shape.vibratoCents != 0.0) {
      phase = swungPhase;
      const double swing = shape.vibratoCents / 1200.0 * std::sin(vibratoStep * t);
      swungPhase = std::fmod(swungPhase + step * std::exp2(swing), 2.0 * std::numbers::pi);
    }
    const double tone =
        (std::sin(phase) + second * std::sin(2 * phase) + third * std::sin(3 * phase)) /
        amplitudeSum;
    breath = 0.7 * breath + 0.3 * noise.Next();
    const double onsetLevel = onset > 0 ? shape.breathOnset * std::max(0.0, 1.0 - t / onset) : 0;
    const double envelope =
        std::min(attack > 0 ? RaisedCosine(t / attack) : 1.0,
                 release > 0 ? RaisedCosine((static_cast<double>(count) - t) / release) : 1.0);
    const double value = envelope * (tone + (onsetLevel + shape.breathSteady) * breath);
    samples[i] = static_cast<float>(std::clamp(shape.peak * value, -1.0, 1.0));
  }
  return samples;
}

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    const double scaled = std::round(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
    return static_cast<std::int16_t>(scaled);
  });
  return pcm;
}

}  // namespace holvinde
