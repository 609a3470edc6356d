/*
 * Measures recorded sound for the audio tests and makes the tone they play. The usual path runs
 * from TestTonePcm16 through pacat and parec, then SamplesFromPcm16, FindTone to bound the tone,
 * and a slice of its steady part. That slice goes to ZeroCrossingFrequency and
 * MedianDetectedPitch, two separate pitch estimates, and to Rms for loudness. CentsBetween
 * compares the results. No state is kept between calls.
 */
#include "ToneMeasurement.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "core/sound/PitchDetector.h"

namespace holvinde::test {

// An odd trailing byte is dropped. Dividing by 32768 maps 0x00,0x80 (low byte first) to -32768 and
// then -1.0, and 32767 to just under 1.0.
std::vector<float> SamplesFromPcm16(const std::string& bytes) {
  std::vector<float> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto low = static_cast<std::uint8_t>(bytes[2 * i]);
    const auto high = static_cast<std::uint8_t>(bytes[2 * i + 1]);
    const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    samples[i] = static_cast<float>(value) / 32768.0f;
  }
  return samples;
}

// Loud means strictly above threshold. For [0, 0.5, 0, 0.3, 0] with threshold 0.1 the first loud
// sample is index 1 and the last is index 3, so the span is [1, 4).
std::optional<ToneSpan> FindTone(std::span<const float> samples, float threshold) {
  const auto loud = [threshold](float s) { return std::abs(s) > threshold; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  if (first == samples.end()) return std::nullopt;
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
  // rend() minus the reverse iterator gives one past the last loud index.
  return ToneSpan{static_cast<std::size_t>(first - samples.begin()),
                  static_cast<std::size_t>(samples.rend() - last)};
}

namespace {

// The slope of the least-squares line through (k, times[k]).
double FittedPeriod(std::span<const double> times) {
  // Needs at least two times or the denominator is zero; the caller always passes two or more.
  // Times 0, 10, 20 give slope 10.
  const double n = static_cast<double>(times.size());
  double sumK = 0, sumT = 0, sumKK = 0, sumKT = 0;
  for (std::size_t k = 0; k < times.size(); ++k) {
    const double x = static_cast<double>(k);
    sumK += x;
    sumT += times[k];
    sumKK += x * x;
    sumKT += x * times[k];
  }
  return (n * sumKT - sumK * sumT) / (n * sumKK - sumK * sumK);
}

}  // namespace

std::optional<double> ZeroCrossingFrequency(std::span<const float> samples, double sampleRate,
                                            int minimumPeriods, double hysteresis) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest == 0) return std::nullopt;
  // A crossing counts only after the signal has dipped below this level, so small wiggles near
  // zero add no extra crossings.
  const double below = -hysteresis * loudest;

  std::vector<double> crossings;
  bool armed = false;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1] < below) armed = true;
    if (armed && samples[i - 1] < 0 && samples[i] >= 0) {
      const double a = samples[i - 1];
      const double b = samples[i];
      // Interpolates where the line between the two samples meets zero. With a = -0.2 and b = 0.6
      // the crossing is at i-1 + 0.25.
      crossings.push_back(static_cast<double>(i - 1) + a / (a - b));
      armed = false;
    }
  }
  if (crossings.size() < 3) return std::nullopt;

  std::vector<double> periods(crossings.size() - 1);
  for (std::size_t k = 0; k + 1 < crossings.size(); ++k)
    periods[k] = crossings[k + 1] - crossings[k];
  std::vector<double> sorted = periods;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2),
                   sorted.end());
  // With an even count this takes the upper middle period.
  const double median = sorted[sorted.size() / 2];

  // The longest run of crossings whose periods all lie near the median.
  std::size_t bestBegin = 0, bestLength = 0, runBegin = 0;
  // k == size acts as a sentinel that closes the last run. With median 100 and periods 95, 105,
  // 130, 98, the first run covers two periods and the second only one, so the first wins.
  for (std::size_t k = 0; k <= periods.size(); ++k) {
    const bool ends = k == periods.size() || std::abs(periods[k] - median) > 0.2 * median;
    if (!ends) continue;
    const std::size_t length = k - runBegin;  // periods in the run
    if (length > bestLength) {
      bestLength = length;
      bestBegin = runBegin;
    }
    runBegin = k + 1;
  }
  // A minimumPeriods of zero or less is treated as 1.
  if (bestLength < static_cast<std::size_t>(std::max(minimumPeriods, 1))) return std::nullopt;
  // A run of L periods spans L+1 crossings. A fitted period of 109.09 samples at 48000 Hz gives
  // about 440 Hz.
  const std::span<const double> run(crossings.data() + bestBegin, bestLength + 1);
  return sampleRate / FittedPeriod(run);
}

std::optional<DetectedPitch> MedianDetectedPitch(std::span<const float> samples,
                                                 double sampleRate) {
  PitchDetector detector(sampleRate);
  const std::vector<std::optional<double>> track = DetectPitchTrack(samples, detector);
  std::vector<double> clear;
  for (const auto& f : track)
    if (f) clear.push_back(*f);
  if (clear.empty()) return std::nullopt;
  std::sort(clear.begin(), clear.end());
  const std::size_t n = clear.size();
  const double median = n % 2 ? clear[n / 2] : (clear[n / 2 - 1] + clear[n / 2]) / 2;
  // A track of 440, none, 442, 441 gives median 441 and a clear share of 3/4.
  return DetectedPitch{median, static_cast<double>(n) / static_cast<double>(track.size())};
}

double Rms(std::span<const float> samples) {
  // An empty span returns 0 instead of dividing by zero.
  if (samples.empty()) return 0;
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

double CentsBetween(double frequency, double reference) {
  // For example, 445.1 Hz against 440 Hz gives about +20 cents.
  return 1200.0 * std::log2(frequency / reference);
}

std::string TestTonePcm16(double frequency, double seconds, double peak) {
  constexpr double kRate = 48000;
  constexpr double kFadeSeconds = 0.02;
  // A linear ramp over the first and last 20 ms (960 samples) lets the tone start and end without
  // a jump.
  const auto count = static_cast<std::size_t>(seconds * kRate);
  std::string bytes(2 * count, '\0');
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double fade =
        std::min({1.0, t / kFadeSeconds, (static_cast<double>(count - i) / kRate) / kFadeSeconds});
    const double phase = 2 * std::numbers::pi * frequency * t;
    // Adds a second harmonic at 0.2. Dividing by 1.2 keeps the absolute value at or below peak,
    // since the sum never exceeds 1.2.
    const double value = peak * fade * (std::sin(phase) + 0.2 * std::sin(2 * phase)) / 1.2;
    const auto pcm = static_cast<std::int16_t>(std::lround(value * 32767.0));
    const auto u = static_cast<std::uint16_t>(pcm);
    // The low byte comes first, matching the s16le format pacat is told to expect.
    bytes[2 * i] = static_cast<char>(u & 0xff);
    bytes[2 * i + 1] = static_cast<char>(u >> 8);
  }
  return bytes;
}

}  // namespace holvinde::test
