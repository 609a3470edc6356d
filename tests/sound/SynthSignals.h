#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace holvinde::test {

// Test signals for the pitch detector: a pure sine, and white noise added to
// a signal at a chosen signal-to-noise ratio. The noise is deterministic.
inline std::vector<float> Sine(double frequency, double seconds, double amplitude = 0.5,
                               int rate = 48000) {
  std::vector<float> out(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<float>(
        amplitude * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / rate));
  return out;
}

inline std::vector<float> WhiteNoise(std::size_t count, double rms, std::uint32_t seed) {
  std::vector<float> out(count);
  std::uint32_t state = seed | 1;
  for (auto& sample : out) {
    state = state * 1664525u + 1013904223u;
    // Uniform -1..1 has an RMS of 1/sqrt(3).
    sample = static_cast<float>(rms * std::sqrt(3.0) * (state / 2147483648.0 - 1.0));
  }
  return out;
}

inline double Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// The signal with white noise snrDb below its own RMS level.
inline std::vector<float> WithNoise(std::vector<float> signal, double snrDb, std::uint32_t seed) {
  const auto noise = WhiteNoise(signal.size(), Rms(signal) * std::pow(10.0, -snrDb / 20.0), seed);
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] += noise[i];
  return signal;
}

inline double CentsBetween(double measured, double expected) {
  return 1200.0 * std::log2(measured / expected);
}

}  // namespace holvinde::test
