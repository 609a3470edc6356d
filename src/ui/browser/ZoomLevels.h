#pragma once

#include <array>
#include <optional>

namespace holvinde {

// The zoom levels of View > Zoom, in percent, smallest first.
inline constexpr std::array<int, 4> kZoomLevels = {100, 125, 150, 200};
inline constexpr int kDefaultZoom = 100;

// True for one of the zoom levels.
constexpr bool IsZoomLevel(int percent) {
  for (int level : kZoomLevels)
    if (level == percent) return true;
  return false;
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
