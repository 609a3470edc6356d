#pragma once

#include <string_view>

#include "core/reports/IndexedImage.h"

namespace holvinde {

// Palette slots shared by every recorder picture.
inline constexpr std::uint8_t kBackgroundColor = 0;
inline constexpr std::uint8_t kOutlineColor = 1;
inline constexpr std::uint8_t kBodyColor = 2;
inline constexpr std::uint8_t kTrillColor = 3;

// One colour scheme of the report pictures: the body in the first colour,
// holes under a trill finger in the second; Black&White hatches trill holes.
struct RecorderColorScheme {
  std::string_view caption;
  Rgb body;
  Rgb trill;
  bool hatchTrill = false;
  int sampleBitmap = 0;  // resource number of the dialog's colour sample

  IndexedImage::Palette Palette() const;
};

inline constexpr int kColorSchemeCount = 5;

// Scheme of a recorderColor value 0..4; other values give Black&White, the
// scheme whose library file they load.
const RecorderColorScheme& ColorScheme(int recorderColor);

}  // namespace holvinde
