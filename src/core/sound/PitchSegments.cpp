#include "core/sound/PitchSegments.h"

#include <algorithm>
#include <cmath>

#include "core/sound/PitchDetector.h"

namespace holvinde {

std::vector<PitchSegment> DetectPitchSegments(std::span<const float> samples, int sampleRate,
                                              double seconds) {
  std::vector<PitchSegment> segments;
  if (samples.empty() || sampleRate <= 0 || !(seconds > 0)) return segments;
  PitchDetector detector(sampleRate);
  // The hop keeps the detector's overlap at any sample rate.
  const int hop = std::max(1, kDetectorHop * sampleRate / kDetectorSampleRate);
  const auto track = DetectPitchTrack(samples, detector, hop);
  const auto segmentLength = static_cast<std::size_t>(std::max(1.0, seconds * sampleRate));
  for (std::size_t start = 0; start < samples.size(); start += segmentLength) {
    PitchSegment segment;
    segment.startSeconds = static_cast<double>(start) / sampleRate;
    std::vector<double> found;
    std::size_t frames = 0;
    // The frames whose first sample lies in this stretch.
    const auto step = static_cast<std::size_t>(hop);
    const std::size_t first = (start + step - 1) / step;
    const std::size_t end = std::min(track.size(), (start + segmentLength + step - 1) / step);
    for (std::size_t frame = first; frame < end; ++frame) {
      ++frames;
      if (track[frame]) found.push_back(*track[frame]);
    }
    if (!found.empty() && found.size() * 2 >= frames) {
      std::nth_element(found.begin(), found.begin() + found.size() / 2, found.end());
      segment.frequency = found[found.size() / 2];
    }
    segments.push_back(segment);
  }
  return segments;
}

}  // namespace holvinde
