#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/sound/AnalysisResampler.h"
#include "core/sound/InstrumentSize.h"
#include "core/sound/PitchDetector.h"

namespace holvinde {

// The pitch of one stretch of a recording.
struct PitchSegment {
  double startSeconds = 0;
  std::optional<double> frequency;  // nothing when no steady pitch was found
};

// Cuts a recording into stretches of `seconds` and gives each the median of
// the clear frequencies the detector found in frames starting within it, or
// nothing when fewer than half of those frames had one (silence, noise, a
// note that starts or stops there). The recording is brought near 48 kHz
// first (AnalysisResampler), frames of DetectorFrameSize are taken every
// 512 samples of 48 kHz, and only the samples of one frame and of the
// stretch's frequencies are kept, so a recording of any length is read as
// it comes in.
class PitchSegmenter {
 public:
  // `frameSize` 0 takes DetectorFrameSize of the analysis rate; a smaller
  // frame reads only higher notes (the fuzzer uses one to run fast).
  explicit PitchSegmenter(int sampleRate, double seconds = 0.5, int frameSize = 0);

  // Takes the next samples and appends to `done` the stretches they finish.
  void Push(std::span<const float> samples, std::vector<PitchSegment>& done);
  // Appends the remaining stretches once the recording has ended: the last
  // may be shorter, and one without a whole frame has no pitch.
  void Finish(std::vector<PitchSegment>& done);

 private:
  void Analyse(std::vector<PitchSegment>& done);
  // Closes the current stretch and appends it.
  void Close(std::vector<PitchSegment>& done);

  int sampleRate_;
  AnalysisResampler resampler_;
  PitchDetector detector_;
  std::uint64_t segmentLength_;  // input samples
  std::uint64_t hop_;            // analysis samples
  std::vector<float> pending_;   // analysis samples from pendingStart_ on
  std::uint64_t pendingStart_ = 0;
  std::uint64_t nextFrame_ = 0;  // start of the next frame, analysis samples
  std::uint64_t inputCount_ = 0;
  std::uint64_t segment_ = 0;  // the stretch being filled
  std::size_t frames_ = 0;     // frames counted in it
  std::vector<double> found_;  // their clear frequencies
};

// The highest note a recording at a sample rate can hold for the pitch to be
// read: 0.4 of the rate, where the note and its mirror image about half the
// rate stay apart through the resampler's filter.
inline constexpr double kHighestReadableFraction = 0.4;

// Nothing when recordings at the sample rate can hold every note of the size
// at the reference pitch; else why not, for example "sample rate 8000 Hz is
// too low for the soprano: its highest note, 3951.07 Hz, needs a rate of
// 9878 Hz or more" (a higher note would fold back and read as a false lower
// one).
std::optional<std::string> CheckAnalysableRate(int sampleRate, InstrumentSize size,
                                               double referenceA);

// The stretches of a whole recording, as PitchSegmenter gives them. A
// recording shorter than one frame gives one stretch without a pitch; an
// empty one gives none.
std::vector<PitchSegment> DetectPitchSegments(std::span<const float> samples, int sampleRate,
                                              double seconds = 0.5);

}  // namespace holvinde
