#pragma once

#include <functional>

namespace holvinde {

// What decides whether the main window fits its screen at a zoom. Sizes in
// device-independent pixels, the window's in layout pixels.
struct ZoomFit {
  int areaWidth = 0, areaHeight = 0;    // the screen's available area
  int frameWidth = 0, frameHeight = 0;  // the window frame's borders and title bar
  int layoutWidth = 0;                  // the widest the window's layout gets (the whole template)
  int bodyHeight = 0;                   // the layout's height below the menu bar
  double fontScale = 1.0;               // layout pixels to pixels at zoom 100
  int leastMenuHeight = 0;              // the menu bar's height without its text
};

// The largest zoom from `percent` down (not below `smallest`) at which the
// window fits the area. `menuHeightAt` measures the menu bar's height at a
// zoom, which loads a font of that size: a zoom too wide, or too tall even
// with the least menu bar, is passed over without it.
int LargestFittingZoom(const ZoomFit& fit, int percent, int smallest,
                       const std::function<int(int)>& menuHeightAt);

}  // namespace holvinde
