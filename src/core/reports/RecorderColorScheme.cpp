/*
 * Holds the five fixed colour schemes of the report pictures and turns a scheme into its four-slot
 * palette, where background and outline are white and black in every scheme.
 */
#include "core/reports/RecorderColorScheme.h"

#include <array>

namespace holvinde {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kCyan{0, 128, 128};
constexpr Rgb kGray{128, 128, 128};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kMaroon{128, 0, 0};

// Order follows recorderColor values 0..4; Black&White sets both colours to white and hatches
// trill holes instead.
const std::array<RecorderColorScheme, kColorSchemeCount> kSchemes = {{
    {"Cyan/Red", kCyan, kRed, false, 177},
    {"Cyan/Maroon", kCyan, kMaroon, false, 178},
    {"Gray/Red", kGray, kRed, false, 176},
    {"Gray/Maroon", kGray, kMaroon, false, 175},
    {"Black&White", kWhite, kWhite, true, 173},
}};

}  // namespace

IndexedImage::Palette RecorderColorScheme::Palette() const {
  IndexedImage::Palette palette;
  palette[kBackgroundColor] = kWhite;
  palette[kOutlineColor] = kBlack;
  palette[kBodyColor] = body;
  palette[kTrillColor] = trill;
  return palette;
}

const RecorderColorScheme& ColorScheme(int recorderColor) {
  // For example, -1 or 5 gives the last entry, Black&White.
  if (recorderColor < 0 || recorderColor >= kColorSchemeCount) return kSchemes.back();
  return kSchemes[static_cast<std::size_t>(recorderColor)];
}

}  // namespace holvinde
