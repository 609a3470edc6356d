#pragma once

#include <array>
#include <optional>

#include "platform/Window.h"

namespace holvinde {

// The zoom levels of View > Zoom, in percent, smallest first.
inline constexpr std::array<int, 4> kZoomLevels = {100, 125, 150, 200};
inline constexpr int kDefaultZoom = 100;

// True for a zoom the window can be given, a level or any whole percent
// between (a window resized by the user takes such a zoom).
constexpr bool IsUsableZoom(int percent) {
  return percent >= kSmallestZoom && percent <= kLargestZoom;
}

// The next level above (step 1) or below (step -1) the zoom; nothing past
// either end. A zoom between levels steps to the nearest level that way.
constexpr std::optional<int> StepZoom(int percent, int step) {
  if (step > 0) {
    for (int level : kZoomLevels)
      if (level > percent) return level;
  } else {
    for (auto it = kZoomLevels.rbegin(); it != kZoomLevels.rend(); ++it)
      if (*it < percent) return *it;
  }
  return std::nullopt;
}

}  // namespace holvinde
