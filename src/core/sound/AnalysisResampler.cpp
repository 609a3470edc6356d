#include "core/sound/AnalysisResampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/sound/PitchDetector.h"

namespace holvinde {

namespace {

// Zero crossings of the filter on either side of its centre, per step of
// the factor.
constexpr int kCrossings = 16;

}  // namespace

AnalysisResampler::AnalysisResampler(int inputRate) : inputRate_(std::max(inputRate, 1)) {
  if (inputRate_ >= kDetectorSampleRate * 3 / 2)
    down_ = static_cast<int>(std::lround(static_cast<double>(inputRate_) / kDetectorSampleRate));
  else if (inputRate_ < kDetectorSampleRate * 2 / 3)
    up_ = static_cast<int>(std::lround(static_cast<double>(kDetectorSampleRate) / inputRate_));
  const int factor = std::max(up_, down_);
  if (factor == 1) return;
  half_ = kCrossings * factor;
  // Cut off at the lower Nyquist frequency, in cycles per sample of the
  // raised rate; Blackman window; gain `up` so that the zeros put between
  // the input samples do not lower the level.
  const double cutoff = 0.5 / factor;
  const int count = 2 * half_ + 1;
  taps_.resize(static_cast<std::size_t>(count));
  double sum = 0;
  for (int k = 0; k < count; ++k) {
    const double t = k - half_;
    const double sinc =
        t == 0 ? 2 * cutoff : std::sin(2 * std::numbers::pi * cutoff * t) / (std::numbers::pi * t);
    const double w = 2 * std::numbers::pi * k / (count - 1);
    const double window = 0.42 - 0.5 * std::cos(w) + 0.08 * std::cos(2 * w);
    taps_[static_cast<std::size_t>(k)] = sinc * window;
    sum += sinc * window;
  }
  for (double& tap : taps_) tap *= up_ / sum;
}

void AnalysisResampler::Push(std::span<const float> input, std::vector<float>& output) {
  if (taps_.empty()) {
    output.insert(output.end(), input.begin(), input.end());
    inputCount_ += input.size();
    return;
  }
  history_.insert(history_.end(), input.begin(), input.end());
  inputCount_ += input.size();
  Produce(output, false);
}

void AnalysisResampler::Finish(std::vector<float>& output) {
  if (!taps_.empty()) Produce(output, true);
}

void AnalysisResampler::Produce(std::vector<float>& output, bool ended) {
  const auto up = static_cast<std::uint64_t>(up_);
  const auto down = static_cast<std::uint64_t>(down_);
  const auto half = static_cast<std::uint64_t>(half_);
  // Output m lies at position m * down of the raised rate, where input n
  // lies at n * up; it needs the inputs within half taps of it.
  const std::uint64_t outputs = (inputCount_ * up + down - 1) / down;
  for (; nextOutput_ < outputs; ++nextOutput_) {
    const std::uint64_t position = nextOutput_ * down;
    const std::uint64_t last = (position + half) / up;
    if (!ended && last >= inputCount_) break;
    const std::uint64_t first = position >= half ? (position - half + up - 1) / up : 0;
    double sum = 0;
    for (std::uint64_t n = std::max(first, historyStart_); n <= last && n < inputCount_; ++n)
      sum += taps_[static_cast<std::size_t>(n * up + half - position)] *
             history_[static_cast<std::size_t>(n - historyStart_)];
    output.push_back(static_cast<float>(sum));
  }
  // Drop the inputs no later output needs.
  const std::uint64_t position = nextOutput_ * down;
  const std::uint64_t keepFrom = position >= half ? (position - half) / up : 0;
  if (keepFrom > historyStart_) {
    const auto drop = static_cast<std::size_t>(
        std::min<std::uint64_t>(keepFrom - historyStart_, history_.size()));
    history_.erase(history_.begin(), history_.begin() + static_cast<std::ptrdiff_t>(drop));
    historyStart_ += drop;
  }
}

}  // namespace holvinde
