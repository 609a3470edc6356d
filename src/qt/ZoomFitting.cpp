/*
 * Counts down one percent at a time and returns the first zoom that fits. If none above `smallest`
 * fits, it returns `smallest` unchecked.
 */
#include "qt/ZoomFitting.h"

#include <cmath>

namespace holvinde {

int LargestFittingZoom(const ZoomFit& fit, int percent, int smallest,
                       const std::function<int(int)>& menuHeightAt) {
  int fitting = percent;
  for (; fitting > smallest; --fitting) {
    const int width =
        static_cast<int>(std::lround(fit.layoutWidth * fit.fontScale * fitting / 100.0));
    if (width + fit.frameWidth > fit.areaWidth) continue;
    const double scale = fit.fontScale * fitting / 100.0;
    const int body = static_cast<int>(std::lround(fit.bodyHeight * scale));
    if (fit.leastMenuHeight + body + fit.frameHeight > fit.areaHeight) continue;
    // The costly menu measurement runs only after both cheap checks pass.
    if (menuHeightAt(fitting) + body + fit.frameHeight <= fit.areaHeight) break;
  }
  return fitting;
}

}  // namespace holvinde
