/*
 * Streams input through the resampler into a buffer of analysis-rate samples, runs the detector on
 * overlapping frames, and files each frame's clear frequency under the input stretch where the
 * frame starts. Push feeds samples and Analyse consumes whole frames; Close turns a stretch's
 * frequencies into a median, or nothing, and resets its counters. Finish flushes the resampler and
 * closes every stretch up to the input's end, so it is called once after the last Push.
 */
#include "core/sound/PitchSegments.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/sound/SoundingPitch.h"

namespace holvinde {

// Non-positive seconds mean 0.5. The hop is 512 samples at 48 kHz scaled to the analysis rate: at
// 22050 Hz (up 2) that is 512 * 22050 * 2 / 48000 = 470 samples of 44100 Hz, the same 10.7 ms.
PitchSegmenter::PitchSegmenter(int sampleRate, double seconds, int frameSize)
    : sampleRate_(std::max(sampleRate, 1)),
      resampler_(sampleRate_),
      detector_(resampler_.OutputRate(), frameSize),
      segmentLength_(
          static_cast<std::uint64_t>(std::max(1.0, (seconds > 0 ? seconds : 0.5) * sampleRate_))) {
  // The hop keeps the detector's overlap at any rate.
  hop_ = std::max<std::uint64_t>(
      1, static_cast<std::uint64_t>(kDetectorHop) * sampleRate_ *
             static_cast<std::uint64_t>(resampler_.Up()) /
             (static_cast<std::uint64_t>(resampler_.Down()) * kDetectorSampleRate));
}

// inputCount_ counts input samples so that Finish knows how many stretches the recording spans.
void PitchSegmenter::Push(std::span<const float> samples, std::vector<PitchSegment>& done) {
  inputCount_ += samples.size();
  resampler_.Push(samples, pending_);
  Analyse(done);
}

void PitchSegmenter::Finish(std::vector<PitchSegment>& done) {
  // 25000 input samples in stretches of 11025 give three stretches, the last of 2950 samples.
  resampler_.Finish(pending_);
  Analyse(done);
  // The stretches up to the end of the recording, frames or not.
  const std::uint64_t count = (inputCount_ + segmentLength_ - 1) / segmentLength_;
  while (segment_ < count) Close(done);
}

void PitchSegmenter::Close(std::vector<PitchSegment>& done) {
  PitchSegment segment;
  // Stretch 2 of 11025 samples at 22050 Hz starts at 1.0 s.
  segment.startSeconds = static_cast<double>(segment_ * segmentLength_) / sampleRate_;
  // At least half the frames must be clear: 5 of 10 gives a pitch, 4 of 10 does not. With an even
  // count the upper middle value is taken; nth_element reorders found_, which is cleared below.
  if (!found_.empty() && found_.size() * 2 >= frames_) {
    std::nth_element(found_.begin(),
                     found_.begin() + static_cast<std::ptrdiff_t>(found_.size() / 2), found_.end());
    segment.frequency = found_[found_.size() / 2];
  }
  done.push_back(segment);
  ++segment_;
  frames_ = 0;
  found_.clear();
}

void PitchSegmenter::Analyse(std::vector<PitchSegment>& done) {
  const auto frame = static_cast<std::uint64_t>(detector_.FrameSize());
  const auto up = static_cast<std::uint64_t>(resampler_.Up());
  const auto down = static_cast<std::uint64_t>(resampler_.Down());
  // The frame's start, divided by up and multiplied by down, is in input samples: at 22050 Hz with
  // stretches of 11025, analysis sample 22050 lies in stretch 1. Stretches before it are closed
  // first, even those no frame started in.
  while (nextFrame_ + frame <= pendingStart_ + pending_.size()) {
    // The stretch of the frame's first sample, counted in input samples.
    const std::uint64_t segment = nextFrame_ * down / (up * segmentLength_);
    while (segment_ < segment) Close(done);
    const auto offset = static_cast<std::size_t>(nextFrame_ - pendingStart_);
    ++frames_;
    if (auto hertz = detector_.Detect(
            std::span<const float>(pending_).subspan(offset, static_cast<std::size_t>(frame))))
      found_.push_back(*hertz);
    nextFrame_ += hop_;
  }
  // Only the samples from the next frame on are needed again.
  if (nextFrame_ > pendingStart_) {
    // Clamped to the buffer: when the next frame starts beyond the samples held, all are dropped
    // and pendingStart_ catches up on a later call.
    const auto drop = static_cast<std::size_t>(
        std::min<std::uint64_t>(nextFrame_ - pendingStart_, pending_.size()));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(drop));
    pendingStart_ += drop;
  }
}

std::optional<std::string> CheckAnalysableRate(int sampleRate, InstrumentSize size,
                                               double referenceA) {
  const double highest = HighestSoundingFrequency(size, referenceA);
  // A note up to 0.4 of the rate is readable; the message gives the rate that would reach it, the
  // note divided by 0.4, rounded up.
  if (highest <= kHighestReadableFraction * sampleRate) return std::nullopt;
  char text[200];
  std::snprintf(text, sizeof text,
                "sample rate %d Hz is too low for the %s: its highest note, %.2f Hz, needs a rate "
                "of %.0f Hz or more",
                sampleRate, SizeKeyword(size).c_str(), highest,
                std::ceil(highest / kHighestReadableFraction));
  return std::string(text);
}

std::vector<PitchSegment> DetectPitchSegments(std::span<const float> samples, int sampleRate,
                                              double seconds) {
  std::vector<PitchSegment> segments;
  // `!(seconds > 0)` also rejects NaN; unlike the constructor, which would use 0.5, this returns
  // no stretches.
  if (samples.empty() || sampleRate <= 0 || !(seconds > 0)) return segments;
  PitchSegmenter segmenter(sampleRate, seconds);
  segmenter.Push(samples, segments);
  segmenter.Finish(segments);
  return segments;
}

}  // namespace holvinde
