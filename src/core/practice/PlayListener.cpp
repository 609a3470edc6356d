/*
 * Turns microphone samples into a judged note. Feed gathers samples in pending_ and runs the
 * detector on frames that start kDetectorHop apart. It keeps a window of the last clear
 * frequencies, and once that window is full and steady it judges the median with JudgeFrequency;
 * that verdict is returned again until Reset. SteadyNoteFollower counts detector readings of one
 * note in a row and reports the note once per run.
 */
#include "core/practice/PlayListener.h"

#include <algorithm>
#include <cmath>

namespace holvinde {

namespace {

double Cents(double frequency, double reference) {
  return 1200.0 * std::log2(frequency / reference);
}

// Takes a copy so recent_ keeps its arrival order; an even count averages the two middle values.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

PlayVerdict JudgeFrequency(double frequency, double expected) {
  PlayVerdict verdict;
  verdict.frequency = frequency;
  verdict.cents = Cents(frequency, expected);
  verdict.right = std::abs(verdict.cents) <= kRightNoteCents;
  verdict.inTune = verdict.right && std::abs(verdict.cents) <= kInTuneCents;
  return verdict;
}

PlayListener::PlayListener(double expected) : expected_(expected) {}

void PlayListener::Reset() {
  pending_.clear();
  pendingStart_ = 0;
  recent_.clear();
  verdict_.reset();
  verdictSample_ = 0;
}

std::optional<PlayVerdict> PlayListener::Feed(std::span<const float> samples) {
  if (verdict_) return verdict_;
  pending_.insert(pending_.end(), samples.begin(), samples.end());
  const auto frame = static_cast<std::size_t>(detector_.FrameSize());
  std::size_t used = 0;
  // used advances by the hop, so consecutive frames overlap when the hop is shorter than the
  // frame; the loop stops at the first verdict.
  while (!verdict_ && pending_.size() - used >= frame) {
    const auto estimate = detector_.Estimate(std::span<const float>(pending_).subspan(used, frame));
    if (estimate && estimate->confidence > kClearPitchConfidence) {
      recent_.push_back(estimate->frequency);
      if (recent_.size() > static_cast<std::size_t>(kSteadyFrames)) recent_.erase(recent_.begin());
    } else {
      recent_.clear();
    }
    if (recent_.size() == static_cast<std::size_t>(kSteadyFrames)) {
      const double median = Median(recent_);
      const bool steady = std::all_of(recent_.begin(), recent_.end(), [&](double frequency) {
        return std::abs(Cents(frequency, median)) <= kSteadyCents;
      });
      if (steady) {
        verdict_ = JudgeFrequency(median, expected_);
        // The sample just past the frame that made the window steady, counted from the start,
        // since pendingStart_ adds back what was erased.
        verdictSample_ = pendingStart_ + used + frame;
      }
    }
    used += kDetectorHop;
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
  pendingStart_ += used;
  return verdict_;
}

SteadyNoteFollower::SteadyNoteFollower(double holdSeconds, double frameSeconds)
    : framesNeeded_(std::max(1, static_cast<int>(std::ceil(holdSeconds / frameSeconds - 1e-9)))) {}

std::optional<int> SteadyNoteFollower::Push(std::optional<PitchReading> reading) {
  if (!reading || !ReadingInRange(*reading)) {
    note_ = -1;
    frames_ = 0;
    reported_ = false;
    return std::nullopt;
  }
  const int note = reading->octave * 12 + reading->note;
  if (note != note_) {
    note_ = note;
    frames_ = 0;
    reported_ = false;
  }
  ++frames_;
  if (reported_ || frames_ < framesNeeded_) return std::nullopt;
  reported_ = true;
  return note;
}

}  // namespace holvinde
