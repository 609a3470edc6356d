#pragma once

#include <string_view>
#include <vector>

namespace holvinde {

// One piece of a fingering picture and where its top-left corner goes,
// relative to the picture's origin (the thumb piece's corner).
struct PiecePlacement {
  int pieceId;
  int x;
  int y;
  bool operator==(const PiecePlacement&) const = default;
};

// Where a fingering picture starts on its surface: the thumb piece's corner.
// The hole column lies one piece width to its right, rows 17 pixels apart.
struct PictureOrigin {
  int x;
  int y;
};
inline constexpr PictureOrigin kPanePictureOrigin{23, 5};
inline constexpr PictureOrigin kInfoBoxPictureOrigin{26, 10};

// The nine pieces of a 25-character fingering code, in drawing order: the
// thumb, holes 1 to 5, hole 6, hole 7, the bell. Fields the notation does not
// allow give the invalid piece; a double hole always takes one row.
std::vector<PiecePlacement> FingeringPicturePieces(std::string_view code, PictureOrigin origin);

}  // namespace holvinde
