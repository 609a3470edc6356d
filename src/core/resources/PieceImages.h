#pragma once

#include <optional>

#include "core/resources/Bitmap.h"
#include "core/resources/VectorPicture.h"

namespace holvinde {

// How a hole of a piece is filled.
enum class HoleFill {
  None,          // the piece has no such hole
  Open,          // white
  Closed,        // blue
  Trill,         // red
  Partial,       // white left, blue right
  PartialTrill,  // white left, red right
  ThumbPartial,  // upper third white, the rest blue
};

// The body a piece's holes sit in.
enum class PieceBody {
  Bare,     // the thumb: no wood, grey around the hole
  Joint,    // holes 1 and 4: wood with a black line along the top edge
  Plain,    // holes 2, 3, 5 and 6: wood outlined left and right
  Foot,     // hole 7: wood framed in black on all four sides, as wide as the piece
  Bell,     // the foot widening to an oval opening
  Invalid,  // framed wood with a white hole, crossed by a red X
};

// What a piece image shows; the picture-library tool draws from the same
// descriptions.
struct PieceDescription {
  int id;
  PieceBody body;
  HoleFill large;     // the hole, or the large hole of a double hole
  HoleFill small;     // the small hole of a double hole, None otherwise
  bool leftOfCentre;  // a single hole 7 sits left of centre
};

// The description of a piece id, or nothing for an id that is no piece.
std::optional<PieceDescription> DescribePiece(int id);

// Every piece id, in ascending order (34 of them).
const int* PieceIdsBegin();
const int* PieceIdsEnd();

// The drawing of a piece described as above, 21 x 17 units.
VectorPicture PiecePicture(const PieceDescription& piece);

// The 21 x 17 picture of a piece described as above (the drawing at scale 1).
Bitmap DrawPiece(const PieceDescription& piece);

}  // namespace holvinde
