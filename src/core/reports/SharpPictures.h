#pragma once

#include <array>
#include <map>
#include <string>

#include "core/reports/IndexedImage.h"

namespace holvinde {

// Sharp pictures for printed reports: a fingering's nine pieces drawn as one
// picture from the recorder's description (not copied from a picture
// library), at kSharpPixelsPerUnit pixels per drawing unit and printed at
// kSharpTwipsPerUnit - half as large again as the library pictures (30), at
// about 380 pixels per inch.
inline constexpr int kSharpPixelsPerUnit = 12;
inline constexpr int kSharpTwipsPerUnit = 45;

// Draws the sharp pictures of one report. Each piece is drawn once and each
// fingering encoded once, however often the report shows them.
class SharpPictureDrawer {
 public:
  // recorderColor 0..4; other values give Black&White, as for the libraries.
  explicit SharpPictureDrawer(int recorderColor) : recorderColor_(recorderColor) {}

  // The RTF picture group of the nine pieces:
  // {\pict\pngblip\picwW\pichH\picwgoalW\pichgoalH <PNG as hex>}.
  const std::string& PictureGroup(const std::array<int, 9>& pieces);

 private:
  int recorderColor_;
  std::map<int, IndexedImage> pieces_;
  std::map<std::array<int, 9>, std::string> groups_;
};

}  // namespace holvinde
