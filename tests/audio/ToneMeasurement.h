#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace holvinde::test {

// Measuring a recorded tone without the program's pitch detector, so that the
// two can be held against each other.

// 16-bit little-endian PCM bytes as samples in -1..1.
std::vector<float> SamplesFromPcm16(const std::string& bytes);

// The samples of a recording where the tone sounds: from the first to the
// last sample louder than `threshold`, or nothing in silence.
struct ToneSpan {
  std::size_t begin = 0;
  std::size_t end = 0;  // one past the last loud sample
};
std::optional<ToneSpan> FindTone(std::span<const float> samples, float threshold);

// The frequency of a periodic signal from its rising zero crossings: each
// crossing is placed between two samples by linear interpolation, and the
// period is the slope of a straight line fitted through the crossing times.
// A crossing counts only after the signal has been below -hysteresis (a
// fraction of the loudest sample), so noise near zero adds none. Gaps or
// jumps (a period more than 20 % off the median) split the crossings into
// runs; the longest run is measured. Nothing when that run holds fewer than
// `minimumPeriods` periods.
std::optional<double> ZeroCrossingFrequency(std::span<const float> samples, double sampleRate,
                                            int minimumPeriods = 20, double hysteresis = 0.2);

// The median of the clear pitches the program's detector finds in frames
// taken every 512 samples, and the share of frames that had one.
struct DetectedPitch {
  double frequency = 0;
  double clearShare = 0;
};
std::optional<DetectedPitch> MedianDetectedPitch(std::span<const float> samples, double sampleRate);

// The root mean square of the samples (0 for none).
double Rms(std::span<const float> samples);

// How far `frequency` lies from `reference`, in cents (positive is higher).
double CentsBetween(double frequency, double reference);

// A sine of the frequency with a weaker second harmonic, as 16-bit
// little-endian PCM bytes at 48 kHz: the tone the tests play into the
// microphone. A short fade in and out keeps it free of clicks.
std::string TestTonePcm16(double frequency, double seconds, double peak = 0.4);

}  // namespace holvinde::test
