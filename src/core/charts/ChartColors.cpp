/*
 * Maps the colours of window pictures to the colours printed on charts. ChartColor applies a
 * report scheme, PrintedColor chooses between the window's own colours and a scheme and then
 * reduces Black&White to black, white and grey, and PrintedAsHatch marks the trill holes that
 * Black&White draws as a hatch.
 */
#include "core/charts/ChartColors.h"

#include "core/reports/ReportOptions.h"

namespace holvinde {

Rgb ChartColor(Rgb windowColor, int recorderColor, int x, int y) {
  // Any scheme number outside kCyanRed..kGrayMaroon is treated as Black&White.
  const bool blackWhite = recorderColor < kCyanRed || recorderColor > kGrayMaroon;
  const bool cyan = recorderColor == kCyanRed || recorderColor == kCyanMaroon;
  const bool red = recorderColor == kCyanRed || recorderColor == kGrayRed;
  switch (windowColor) {
    case kGrey:
      return kWhite;
    case kWood:
      if (blackWhite) return kWhite;
      return cyan ? MakeRgb(0, 128, 128) : MakeRgb(128, 128, 128);
    case kBlue:
      return kBlack;
    case kTrillRed:
      // One pixel in three along each diagonal is black: (0,0) and (2,1) are black, (1,0) is
      // white.
      if (blackWhite) return (x + y) % 3 == 0 ? kBlack : kWhite;
      return red ? MakeRgb(255, 0, 0) : MakeRgb(128, 0, 0);
    default:
      return windowColor;
  }
}

Rgb PrintedColor(Rgb windowColor, ChartColors colors) {
  if (colors == ChartColors::Window) return windowColor == kGrey ? kWhite : windowColor;
  // With position (0,0), a trill hole comes back black in Black&White; the hatch itself is left to
  // PrintedAsHatch.
  const Rgb mapped = ChartColor(windowColor, ReportScheme(colors), 0, 0);
  if (colors != ChartColors::BlackWhite) return mapped;
  // The staff's red notes (those out of the instrument's range) stay apart
  // from the black ones as grey.
  if (mapped == kStaffRed) return MakeRgb(128, 128, 128);
  // Whatever remains that is not white, the wood and the scheme's colours included, prints black.
  return mapped == kWhite ? kWhite : kBlack;
}

bool PrintedAsHatch(Rgb windowColor, ChartColors colors) {
  return colors == ChartColors::BlackWhite && windowColor == kTrillRed;
}

}  // namespace holvinde
