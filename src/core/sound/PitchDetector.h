#pragma once

#include <optional>
#include <span>
#include <vector>

namespace holvinde {

inline constexpr int kDetectorSampleRate = 48000;
inline constexpr int kDetectorFrameSize = 2048;
inline constexpr int kDetectorHop = 512;

// The lowest and highest fundamentals the detector looks for: from well below
// the bass's lowest note to the sopranino's highest at any offered reference
// pitch.
inline constexpr double kDetectorLowestFrequency = 60.0;
inline constexpr double kDetectorHighestFrequency = 6000.0;

// A pitch is clear when its confidence reaches this: the period repeats with
// less than 15 % of the signal's energy left over.
inline constexpr double kClearPitchConfidence = 0.85;

// Samples beyond this many times full scale are not sound but broken data; a
// frame holding one (or a sample that is not a finite number) has no pitch.
inline constexpr double kLargestSample = 1000.0;

// The frame of kDetectorFrameSize samples at 48 kHz, for another rate: the
// same length in time, which holds two and a half periods of the lowest
// frequency (at least 64 samples).
int DetectorFrameSize(double sampleRate);

// What the detector found in a frame: the fundamental in Hz and how sure it
// is, 0..1 (1 is a period that repeats exactly).
struct PitchEstimate {
  double frequency = 0;
  double confidence = 0;
};

// Finds the fundamental frequency of one frame of samples with the YIN
// method (cumulative mean normalised difference), refined on a later
// multiple of the period so that even short periods are read to a fraction
// of a cent. Reads kDetectorLowestFrequency to kDetectorHighestFrequency;
// the frame must hold two periods of the lowest (DetectorFrameSize gives
// such a frame for a rate).
class PitchDetector {
 public:
  explicit PitchDetector(double sampleRate = kDetectorSampleRate, int frameSize = 0);

  // The fundamental of the frame and its confidence, or nothing for silence,
  // noise, a frame that is not periodic at all or one that holds samples out
  // of range (beyond kLargestSample, infinite or not a number). A frame
  // shorter than the frame size gives nothing.
  std::optional<PitchEstimate> Estimate(std::span<const float> frame);

  // The frequency in Hz of the frame's fundamental when it is clear
  // (confidence at least kClearPitchConfidence), else nothing.
  std::optional<double> Detect(std::span<const float> frame);

  double SampleRate() const { return sampleRate_; }
  int FrameSize() const { return frameSize_; }

 private:
  double sampleRate_;
  int frameSize_;
  int maxLag_;
  int minLag_;
  std::vector<double> difference_;
  std::vector<double> normalized_;
};

// The frequencies found in frames of the detector's size taken every `hop`
// samples; the first frame starts at sample 0.
std::vector<std::optional<double>> DetectPitchTrack(std::span<const float> samples,
                                                    PitchDetector& detector,
                                                    int hop = kDetectorHop);

}  // namespace holvinde
