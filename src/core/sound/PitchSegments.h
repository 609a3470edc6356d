#pragma once

#include <optional>
#include <span>
#include <vector>

namespace holvinde {

// The pitch of one stretch of a recording.
struct PitchSegment {
  double startSeconds = 0;
  std::optional<double> frequency;  // nothing when no steady pitch was found
};

// Cuts a recording into stretches of `seconds` and gives each the median of
// the frequencies the detector found in frames starting within it, or nothing
// when fewer than half of those frames had a pitch (silence, noise, a note
// that starts or stops there). A recording shorter than one frame gives one
// stretch without a pitch; an empty one gives none.
std::vector<PitchSegment> DetectPitchSegments(std::span<const float> samples, int sampleRate,
                                              double seconds = 0.5);

}  // namespace holvinde
