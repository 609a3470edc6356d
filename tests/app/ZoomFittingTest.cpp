#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "qt/ZoomFitting.h"

namespace holvinde {
namespace {

// The menu bar of the cases below: its margins, and a text that grows with
// the zoom.
int MenuHeight(const ZoomFit& fit, int percent) {
  return fit.leastMenuHeight + static_cast<int>(std::lround(0.16 * percent));
}

int Width(const ZoomFit& fit, int percent) {
  return static_cast<int>(std::lround(fit.layoutWidth * fit.fontScale * percent / 100.0)) +
         fit.frameWidth;
}

int Body(const ZoomFit& fit, int percent) {
  return static_cast<int>(std::lround(fit.bodyHeight * (fit.fontScale * percent / 100.0)));
}

// Each zoom from the asked one down, measured in full: the largest at
// which the whole window fits, or the smallest.
int FittingByMeasuringAll(const ZoomFit& fit, int percent, int smallest) {
  for (int zoom = percent; zoom > smallest; --zoom)
    if (Width(fit, zoom) <= fit.areaWidth &&
        MenuHeight(fit, zoom) + Body(fit, zoom) + fit.frameHeight <= fit.areaHeight)
      return zoom;
  return smallest;
}

ZoomFit Screen(int width, int height) {
  ZoomFit fit;
  fit.areaWidth = width;
  fit.areaHeight = height;
  fit.frameWidth = 8;
  fit.frameHeight = 30;
  fit.layoutWidth = 700;
  fit.bodyHeight = 420;
  fit.fontScale = 1.1;
  fit.leastMenuHeight = 6;
  return fit;
}

// The zoom found is the one that measuring every zoom finds, and the menu
// bar is measured only at zooms where the window's width and its height
// with the least menu bar fit: never at a zoom passed over without it.
TEST(ZoomFittingTest, PassesOverAZoomTooLargeWithoutMeasuringTheMenuBar) {
  struct Case {
    const char* name;
    ZoomFit fit;
    int percent;
  };
  const Case cases[] = {
      {"fits at once", Screen(3840, 2160), 100},
      {"fits at once at 200", Screen(3840, 2160), 200},
      {"too wide from 400", Screen(1366, 2160), 400},
      {"too tall from 200", Screen(3840, 600), 200},
      {"too wide and too tall", Screen(1024, 600), 200},
      {"nothing fits", Screen(300, 200), 150},
      {"at the smallest", Screen(3840, 2160), 50},
  };
  for (const Case& c : cases) {
    std::set<int> measured;
    int measures = 0;
    const int found = LargestFittingZoom(c.fit, c.percent, 50, [&](int zoom) {
      ++measures;
      measured.insert(zoom);
      EXPECT_LE(Width(c.fit, zoom), c.fit.areaWidth) << c.name << ": measured too wide " << zoom;
      EXPECT_LE(c.fit.leastMenuHeight + Body(c.fit, zoom) + c.fit.frameHeight, c.fit.areaHeight)
          << c.name << ": measured too tall " << zoom;
      return MenuHeight(c.fit, zoom);
    });
    EXPECT_EQ(found, FittingByMeasuringAll(c.fit, c.percent, 50)) << c.name;
    // Measured: every zoom tried down to the one found whose width and least
    // height fit, once each.
    std::set<int> expected;
    for (int zoom = c.percent; zoom >= found && zoom > 50; --zoom)
      if (Width(c.fit, zoom) <= c.fit.areaWidth &&
          c.fit.leastMenuHeight + Body(c.fit, zoom) + c.fit.frameHeight <= c.fit.areaHeight)
        expected.insert(zoom);
    EXPECT_EQ(measured, expected) << c.name;
    EXPECT_EQ(measures, static_cast<int>(measured.size())) << c.name << ": a zoom measured twice";
  }
}

// The menu bar's text decides: a zoom whose least menu bar fits but whose
// measured one does not is passed over, and the next smaller one measured.
TEST(ZoomFittingTest, TheMeasuredMenuBarDecidesWhereItsMarginsAloneWouldFit) {
  ZoomFit fit = Screen(3840, 0);
  const int percent = 150;
  // Room for the least menu bar at 150 %, but not for its text there.
  fit.areaHeight = fit.leastMenuHeight + Body(fit, percent) + fit.frameHeight + 1;
  std::set<int> measured;
  const int found = LargestFittingZoom(fit, percent, 50, [&](int zoom) {
    measured.insert(zoom);
    return MenuHeight(fit, zoom);
  });
  EXPECT_LT(found, percent);
  EXPECT_EQ(found, FittingByMeasuringAll(fit, percent, 50));
  EXPECT_TRUE(measured.count(percent)) << "150 % passed over unmeasured";
  EXPECT_TRUE(measured.count(found));
}

}  // namespace
}  // namespace holvinde
