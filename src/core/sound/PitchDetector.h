#pragma once

#include <optional>
#include <span>
#include <vector>

namespace holvinde {

inline constexpr int kDetectorSampleRate = 48000;
inline constexpr int kDetectorFrameSize = 2048;
inline constexpr int kDetectorHop = 512;

// Finds the fundamental frequency of one frame of samples with the YIN
// method (cumulative mean normalised difference), refined on a later
// multiple of the period so that even short periods are read to a fraction
// of a cent. Reads 60 Hz to 6 kHz at 48 kHz: every recorder from the bass's
// lowest note to the sopranino's highest, at any offered reference pitch.
class PitchDetector {
 public:
  explicit PitchDetector(int sampleRate = kDetectorSampleRate, int frameSize = kDetectorFrameSize);

  // The frequency in Hz of the frame's fundamental, or nothing for silence,
  // noise or a frame that is not periodic. A frame shorter than the frame
  // size gives nothing.
  std::optional<double> Detect(std::span<const float> frame);

  int SampleRate() const { return sampleRate_; }
  int FrameSize() const { return frameSize_; }

 private:
  int sampleRate_;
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
