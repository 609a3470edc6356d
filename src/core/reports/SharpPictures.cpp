/*
 * Builds the RTF picture group of a fingering's nine pieces. Drawn pieces are cached by number and
 * finished groups by their piece array, so a repeated fingering costs only a map lookup.
 */
#include "core/reports/SharpPictures.h"

#include "core/reports/PngEncoder.h"
#include "core/reports/RecorderColorScheme.h"
#include "core/reports/RecorderPieces.h"

namespace holvinde {

const std::string& SharpPictureDrawer::PictureGroup(const std::array<int, 9>& pieces) {
  // operator[] inserts an empty string for a new key, so an empty group means not yet built; map
  // nodes do not move, so the returned reference stays valid.
  std::string& group = groups_[pieces];
  if (!group.empty()) return group;
  const RecorderColorScheme& scheme = ColorScheme(recorderColor_);
  const auto piece = [&](int number) -> const IndexedImage& {
    auto found = pieces_.find(number);
    if (found == pieces_.end())
      found = pieces_.emplace(number, DrawPiece(number, scheme, kSharpPixelsPerUnit)).first;
    return found->second;
  };
  IndexedImage image = piece(pieces[0]);
  // Each piece is joined onto the image built so far, in array order.
  for (std::size_t i = 1; i < pieces.size(); ++i) image = image.JoinedWith(piece(pieces[i]));

  static constexpr char kHex[] = "0123456789abcdef";
  const Bytes png = EncodePng(image, true);
  // Goal sizes scale pixels by 45/12 with integer division, e.g. a 120-pixel width prints at 450
  // twips.
  group = "{\\pict\\pngblip\\picw" + std::to_string(image.Width()) + "\\pich" +
          std::to_string(image.Height()) + "\\picwgoal" +
          std::to_string(image.Width() * kSharpTwipsPerUnit / kSharpPixelsPerUnit) + "\\pichgoal" +
          std::to_string(image.Height() * kSharpTwipsPerUnit / kSharpPixelsPerUnit) + "\r\n";
  // Hex in lines of 128 digits, as word processors write pictures.
  std::size_t digits = 0;
  for (std::uint8_t byte : png) {
    group += kHex[byte >> 4];
    group += kHex[byte & 15];
    // Every 64 bytes (128 digits) a CR LF follows.
    if ((digits += 2) % 128 == 0) group += "\r\n";
  }
  group += "}";
  return group;
}

}  // namespace holvinde
