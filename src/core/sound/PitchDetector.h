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
//
// The difference of a lag is worked out only when the search needs it: the
// lags in order up to the first clear dip, then those around the dip's
// multiples. A clear tone so costs a third to a half of the lags of a frame
// (the detector runs about 94 times a second while the Tuner or Play it
// listens); a frame without a clear pitch still takes them all. Every
// difference is the same sum whichever order it is asked in, so the result
// does not depend on which lags were skipped.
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
  // The squared difference of the frame's window and the window shifted by
  // `lag` (1..maxLag_), worked out on first use within the frame.
  double Difference(int lag);
  // The difference of `lag` normalised by the mean of the differences of
  // lags 1..lag; extends the running sum in order up to `lag`.
  double Normalized(int lag);

  double sampleRate_;
  int frameSize_;
  int maxLag_;
  int minLag_;
  const float* frame_ = nullptr;  // the frame being estimated
  std::vector<double> difference_;
  std::vector<unsigned char> known_;  // whether difference_[lag] is this frame's
  std::vector<double> normalized_;
  int normalizedTo_ = 0;  // normalized_ holds lags 1..normalizedTo_
  double running_ = 0;    // the sum of the differences of lags 1..normalizedTo_
};

// The frequencies found in frames of the detector's size taken every `hop`
// samples; the first frame starts at sample 0.
std::vector<std::optional<double>> DetectPitchTrack(std::span<const float> samples,
                                                    PitchDetector& detector,
                                                    int hop = kDetectorHop);

}  // namespace holvinde
