#pragma once

#include <string>

#include "core/reports/IndexedImage.h"
#include "core/reports/RecorderColorScheme.h"

namespace holvinde {

// Pixels per drawing unit in the libraries' pictures, and the printed size
// of one unit: a whole recorder of 99 units is about 5.2 cm long.
inline constexpr int kLibraryScale = 4;
inline constexpr int kTwipsPerUnit = 30;

// One RTF picture group holding the picture as a palette PNG:
// {\pict\pngblip\picwW\pichH\picwgoalW\pichgoalH <hex>}.
std::string RtfPictureGroup(const IndexedImage& image, int scale);

// The 34 pieces of the scheme as a picture library file: each fragment an
// RTF picture group padded with NUL bytes to 876 bytes. Throws
// std::length_error if a piece does not fit its fragment.
std::string BuildPictureLibrary(const RecorderColorScheme& scheme);

}  // namespace holvinde
