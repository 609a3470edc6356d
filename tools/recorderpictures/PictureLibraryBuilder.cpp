/*
 * Builds a colour scheme's picture library by drawing each piece at kLibraryScale, wrapping its
 * PNG as hex in an RTF picture group, and padding each group with NULs to one fixed fragment size.
 */
#include "PictureLibraryBuilder.h"

#include <stdexcept>

#include "core/reports/PictureLibrary.h"
#include "core/reports/PngEncoder.h"
#include "core/reports/RecorderPieces.h"

namespace holvinde {

std::string RtfPictureGroup(const IndexedImage& image, int scale) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Goal size in twips is pixels divided by scale, times 30: a 40-pixel width at scale 4 gives 300
  // twips.
  std::string group = "{\\pict\\pngblip\\picw" + std::to_string(image.Width()) + "\\pich" +
                      std::to_string(image.Height()) + "\\picwgoal" +
                      std::to_string(image.Width() * kTwipsPerUnit / scale) + "\\pichgoal" +
                      std::to_string(image.Height() * kTwipsPerUnit / scale) + " ";
  for (std::uint8_t byte : EncodePng(image)) {
    // Each byte becomes two lowercase hex digits, high nibble first.
    group += kHex[byte >> 4];
    group += kHex[byte & 15];
  }
  group += "}";
  return group;
}

std::string BuildPictureLibrary(const RecorderColorScheme& scheme) {
  std::string library;
  library.reserve(kPictureLibrarySize);
  for (int piece = 0; piece < kPieceCount; ++piece) {
    std::string fragment = RtfPictureGroup(DrawPiece(piece, scheme, kLibraryScale), kLibraryScale);
    // An oversized fragment throws instead of being truncated, which would cut the PNG short.
    if (fragment.size() > static_cast<std::size_t>(kPictureFragmentSize))
      throw std::length_error("picture " + std::to_string(piece) + " of " +
                              std::string(scheme.caption) + " needs " +
                              std::to_string(fragment.size()) + " bytes");
    // Equal-length fragments put piece n at offset n times kPictureFragmentSize.
    fragment.resize(kPictureFragmentSize, '\0');
    library += fragment;
  }
  return library;
}

}  // namespace holvinde
