#pragma once

#include <cstdint>
#include <vector>

namespace holvinde {

inline constexpr int kToneSampleRate = 48000;
inline constexpr double kToneSeconds = 1.5;

// How a synthesized note sounds. The defaults are the recorder-like tone
// that Play and `holvinde-cli tone` give.
struct ToneShape {
  double seconds = kToneSeconds;
  int sampleRate = kToneSampleRate;
  double peak = 0.5;             // highest amplitude of the tone, 1.0 is full scale
  double secondHarmonic = 0.10;  // amplitudes relative to the fundamental
  double thirdHarmonic = 0.05;
  double attackSeconds = 0.040;  // raised-cosine fade in and out
  double releaseSeconds = 0.040;
  double breathOnset = 0.20;  // breath noise at the start, relative to the peak
  double breathOnsetSeconds = 0.08;
  double breathSteady = 0.01;  // faint breath noise under the held tone
  // Vibrato: the pitch swings this many cents up and down around the
  // frequency, vibratoHz times a second. 0 (Play's tone) holds it steady.
  double vibratoCents = 0.0;
  double vibratoHz = 5.5;
  std::uint32_t noiseSeed = 0x5eed1234;  // the same seed gives the same samples
};

// A recorder-like tone of the frequency in Hz: mostly the fundamental with
// weak second and third harmonics, a soft breath-noise onset, and smooth
// attack and release. Samples are in -1..1. A frequency that is not positive
// or not below half the sample rate gives silence of the same length.
std::vector<float> SynthesizeRecorderTone(double frequency, const ToneShape& shape = {});

// Converts samples in -1..1 to 16-bit signed PCM, rounding and clipping.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);

}  // namespace holvinde
