#pragma once

#include <array>

#include "core/reports/IndexedImage.h"
#include "core/reports/RecorderColorScheme.h"

namespace holvinde {

// The 34 pieces of a recorder lying horizontally, head to the left. Set side
// by side, the nine pieces of a fingering (thumb with the head, holes 1 to 5,
// hole 6, hole 7, bell) form one instrument. Piece numbers are the fragment
// numbers of the picture libraries.
inline constexpr int kPieceCount = 34;
inline constexpr int kPieceHeight = 15;  // in drawing units; one unit is one pixel at scale 1

// Width of a piece in drawing units.
int PieceWidth(int piece);

// The piece drawn at `scale` pixels per unit in the scheme's colours. A piece
// number outside 0..33 draws the piece for states without a picture (28).
IndexedImage DrawPiece(int piece, const RecorderColorScheme& scheme, int scale);

// The pieces side by side.
IndexedImage DrawRecorder(const std::array<int, 9>& pieces, const RecorderColorScheme& scheme,
                          int scale);

// The 99 x 15 colour sample of the report dialog: a fingering with closed,
// open and trill holes at scale 1; the same drawing at `scale` pixels per
// unit.
IndexedImage DrawColorSample(const RecorderColorScheme& scheme);
IndexedImage DrawColorSample(const RecorderColorScheme& scheme, int scale);

}  // namespace holvinde
