#include "core/sound/PitchDetector.h"

#include <algorithm>
#include <cmath>

namespace holvinde {

namespace {

// Without a dip that gives a clear pitch, the deepest dip still names an
// unclear one when it lies below this; noise stays near 1.
constexpr double kUnclearDipLimit = 0.5;
constexpr double kNearlyAsDeep = 0.1;
// Frames quieter than this (RMS, full scale 1) are silence.
constexpr double kSilenceRms = 0.001;

// Offset -0.5..0.5 of the minimum of the parabola through three values.
double ParabolaOffset(double left, double centre, double right) {
  const double curvature = left - 2 * centre + right;
  if (curvature <= 0) return 0;
  return std::clamp(0.5 * (left - right) / curvature, -0.5, 0.5);
}

// Offset from `centre` of the lowest point of the parabola fitted by least
// squares to value(centre - halfWidth) .. value(centre + halfWidth); 0 when
// the values do not curve upwards. Kept within the fitted span.
template <typename Value>
double FittedVertexOffset(Value&& value, int centre, int halfWidth) {
  double sumY = 0, sumXY = 0, sumXXY = 0, sumXX = 0, sumX4 = 0;
  const double count = 2.0 * halfWidth + 1;
  for (int x = -halfWidth; x <= halfWidth; ++x) {
    const double y = value(centre + x);
    const double xx = static_cast<double>(x) * x;
    sumY += y;
    sumXY += x * y;
    sumXXY += xx * y;
    sumXX += xx;
    sumX4 += xx * xx;
  }
  // The odd sums of x vanish over a symmetric span.
  const double curvature = (count * sumXXY - sumXX * sumY) / (count * sumX4 - sumXX * sumXX);
  const double slope = sumXY / sumXX;
  if (!(curvature > 0)) return 0;
  return std::clamp(-slope / (2 * curvature), -static_cast<double>(halfWidth),
                    static_cast<double>(halfWidth));
}

}  // namespace

int DetectorFrameSize(double sampleRate) {
  // 42.7 ms, two and a half periods of the lowest frequency.
  const double scaled = kDetectorFrameSize * sampleRate / kDetectorSampleRate;
  return static_cast<int>(std::clamp(std::ceil(scaled), 64.0, 1e6));
}

PitchDetector::PitchDetector(double sampleRate, int frameSize)
    : sampleRate_(std::clamp(sampleRate, 1000.0, 1e6)),
      frameSize_(std::max(frameSize > 0 ? frameSize : DetectorFrameSize(sampleRate_), 64)) {
  maxLag_ = std::min(frameSize_ / 2, static_cast<int>(sampleRate_ / kDetectorLowestFrequency) + 2);
  minLag_ = std::max(2, static_cast<int>(sampleRate_ / kDetectorHighestFrequency));
  difference_.assign(static_cast<std::size_t>(maxLag_) + 1, 0.0);
  known_.assign(static_cast<std::size_t>(maxLag_) + 1, 0);
  normalized_.assign(static_cast<std::size_t>(maxLag_) + 1, 1.0);
}

double PitchDetector::Difference(int lag) {
  const auto at = static_cast<std::size_t>(lag);
  if (known_[at]) return difference_[at];
  // Eight float sums over a run of 256 samples keep the additions
  // independent, so the compiler vectorises them without reordering a
  // single sum; each run's total goes into a double. The samples are within
  // kLargestSample, so a run's float sums stay far from overflow.
  const int window = frameSize_ - maxLag_;
  const float* x = frame_;
  const float* shifted = x + lag;
  double sum = 0;
  int i = 0;
  while (i + 8 <= window) {
    float sums[8] = {};
    const int runEnd = std::min(window, i + 256);
    for (; i + 8 <= runEnd; i += 8)
      for (int k = 0; k < 8; ++k) {
        const float d = x[i + k] - shifted[i + k];
        sums[k] += d * d;
      }
    for (float partial : sums) sum += partial;
  }
  for (; i < window; ++i) {
    const double d = static_cast<double>(x[i]) - shifted[i];
    sum += d * d;
  }
  difference_[at] = sum;
  known_[at] = 1;
  return sum;
}

double PitchDetector::Normalized(int lag) {
  // Normalised by the running mean, so the dips compare with 1 whatever the
  // level of the signal.
  while (normalizedTo_ < lag) {
    const int next = ++normalizedTo_;
    const double difference = Difference(next);
    running_ += difference;
    normalized_[static_cast<std::size_t>(next)] = running_ > 0 ? difference * next / running_ : 1;
  }
  return normalized_[static_cast<std::size_t>(lag)];
}

std::optional<double> PitchDetector::Detect(std::span<const float> frame) {
  const auto estimate = Estimate(frame);
  if (!estimate || !(estimate->confidence > kClearPitchConfidence)) return std::nullopt;
  return estimate->frequency;
}

std::optional<PitchEstimate> PitchDetector::Estimate(std::span<const float> frame) {
  if (frame.size() < static_cast<std::size_t>(frameSize_)) return std::nullopt;
  const float* x = frame.data();

  // Sums in double: even the largest float squared and summed over a frame
  // stays finite.
  double energy = 0;
  for (int i = 0; i < frameSize_; ++i) {
    const double sample = x[i];
    if (!(std::abs(sample) <= kLargestSample)) return std::nullopt;
    energy += sample * sample;
  }
  if (std::sqrt(energy / frameSize_) < kSilenceRms) return std::nullopt;

  // A new frame: no difference is known yet.
  frame_ = x;
  std::fill(known_.begin(), known_.end(), 0);
  normalizedTo_ = 0;
  running_ = 0;

  const auto n = [this](int lag) { return Normalized(lag); };
  // The first lag whose dip gives a clear pitch, followed down to its
  // minimum.
  int period = 0;
  for (int lag = minLag_; lag < maxLag_; ++lag) {
    if (1.0 - n(lag) > kClearPitchConfidence) {
      while (lag + 1 < maxLag_ && n(lag + 1) < n(lag)) ++lag;
      period = lag;
      break;
    }
  }
  // Else an unclear pitch: the first dip nearly as deep as the deepest (the
  // dips at multiples of the period come out a little deeper than the first
  // one in noise, and would read an octave or more too low).
  if (period == 0) {
    double deepest = kUnclearDipLimit;
    for (int lag = minLag_; lag < maxLag_; ++lag) deepest = std::min(deepest, n(lag));
    if (!(deepest < kUnclearDipLimit)) return std::nullopt;
    for (int lag = minLag_; lag < maxLag_ && period == 0; ++lag) {
      if (n(lag) <= deepest + kNearlyAsDeep) {
        while (lag + 1 < maxLag_ && n(lag + 1) < n(lag)) ++lag;
        period = lag;
      }
    }
  }
  const double confidence = std::clamp(1.0 - n(period), 0.0, 1.0);
  const auto d = [this](int lag) { return Difference(lag); };
  double estimate = period + ParabolaOffset(d(period - 1), d(period), d(period + 1));

  // The same dip recurs at every multiple of the period. Each dip is located
  // by a parabola fitted over an eighth of the period on either side (noise
  // jitters single values of the difference, a wide fit averages it out),
  // and the period is the line through the origin that best fits the dips:
  // the error of a far dip is divided by its multiple.
  const int halfWidth = std::max(1, static_cast<int>(estimate / 8));
  double weightedSum = 0;
  double weights = 0;
  for (int multiple = 1;; ++multiple) {
    int centre = static_cast<int>(std::lround(multiple * estimate));
    // The next multiple may lie beyond the lags computed.
    if (centre - halfWidth < 1 || centre + halfWidth > maxLag_) break;
    for (int step = 0; step < 3; ++step) {
      if (centre - 1 >= 1 && d(centre - 1) < d(centre))
        --centre;
      else if (centre + 1 <= maxLag_ && d(centre + 1) < d(centre))
        ++centre;
      else
        break;
    }
    if (centre - halfWidth < 1 || centre + halfWidth > maxLag_) break;
    const double dip = centre + FittedVertexOffset(d, centre, halfWidth);
    // A dip far from where the period puts it belongs to something else.
    if (std::abs(dip - multiple * estimate) > std::max(1.0, 0.1 * estimate)) break;
    weightedSum += multiple * dip;
    weights += static_cast<double>(multiple) * multiple;
    estimate = weightedSum / weights;
  }
  const double frequency = sampleRate_ / estimate;
  if (!std::isfinite(frequency) || !(frequency > 0)) return std::nullopt;
  return PitchEstimate{frequency, confidence};
}

std::vector<std::optional<double>> DetectPitchTrack(std::span<const float> samples,
                                                    PitchDetector& detector, int hop) {
  std::vector<std::optional<double>> track;
  const std::size_t frame = static_cast<std::size_t>(detector.FrameSize());
  const std::size_t step = static_cast<std::size_t>(std::max(hop, 1));
  for (std::size_t start = 0; start + frame <= samples.size(); start += step)
    track.push_back(detector.Detect(samples.subspan(start, frame)));
  return track;
}

}  // namespace holvinde
