#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "platform/Window.h"

namespace holvinde {

// The zoom levels of View > Zoom, in percent, smallest first.
inline constexpr std::array<int, 4> kZoomLevels = {100, 125, 150, 200};
inline constexpr int kDefaultZoom = 100;

// Below the smallest level (a window the user made smaller) the zoom steps
// in tens of percent, down to the smallest zoom a window takes.
inline constexpr int kSmallZoomStep = 10;

// True for a zoom the window can be given, a level or any whole percent
// between (a window resized by the user takes such a zoom).
constexpr bool IsUsableZoom(int percent) {
  return percent >= kSmallestZoom && percent <= kLargestZoom;
}

// The next level above (step 1) or below (step -1) the zoom; nothing past
// either end. A zoom between levels steps to the nearest level that way.
// Under the smallest level the steps are the tens of percent from
// kSmallestZoom up to it; the smallest level itself steps no lower, as the
// window there is as large as the desktop's font makes it.
constexpr std::optional<int> StepZoom(int percent, int step) {
  const int smallestLevel = kZoomLevels.front();
  if (step > 0) {
    if (percent < smallestLevel)
      return std::min(smallestLevel,
                      std::max(kSmallestZoom, (percent / kSmallZoomStep + 1) * kSmallZoomStep));
    for (int level : kZoomLevels)
      if (level > percent) return level;
  } else {
    if (percent <= smallestLevel) {
      if (percent == smallestLevel || percent <= kSmallestZoom) return std::nullopt;
      return std::max(kSmallestZoom, (percent - 1) / kSmallZoomStep * kSmallZoomStep);
    }
    for (auto it = kZoomLevels.rbegin(); it != kZoomLevels.rend(); ++it)
      if (*it < percent) return *it;
  }
  return std::nullopt;
}

}  // namespace holvinde
