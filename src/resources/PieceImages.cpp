/*
 * Draws the small picture of each fingering piece from a table of descriptions. DescribePiece
 * finds an id's entry, and DrawPiece paints that entry's body and then its one or two holes on a
 * grey bitmap. An entry gives the body shape, the fill of the large hole, the fill of the small
 * hole (None for a single hole) and whether a single hole sits left of centre. The ids are also
 * offered in sorted order, as a begin/end range built at compile time.
 */
#include "resources/PieceImages.h"

#include <algorithm>
#include <array>

#include "resources/PixelPainter.h"
#include "resources/ResourceIds.h"

namespace holvinde {

namespace {

using namespace ids;
using F = HoleFill;
using B = PieceBody;

// Fields in order: id, body, large-hole fill, small-hole fill, left-of-centre flag. Lookups scan
// this order, so if an id were repeated the first entry would win.
constexpr std::array<PieceDescription, 34> kPieces = {{
    {kDouble7Half, B::Foot, F::Closed, F::Open, false},
    {kDouble7HalfTrill, B::Foot, F::Trill, F::Open, false},
    {kDouble7Closed, B::Foot, F::Closed, F::Closed, false},
    {kDouble7BothTrill, B::Foot, F::Trill, F::Trill, false},
    {kDouble7Open, B::Foot, F::Open, F::Open, false},
    {kDouble6Half, B::Plain, F::Closed, F::Open, false},
    {kDouble6HalfTrill, B::Plain, F::Trill, F::Open, false},
    {kDouble6Closed, B::Plain, F::Closed, F::Closed, false},
    {kDouble6BothTrill, B::Plain, F::Trill, F::Trill, false},
    {kDouble6Open, B::Plain, F::Open, F::Open, false},
    {kThumbOpen, B::Bare, F::Open, F::None, false},
    {kThumbClosed, B::Bare, F::Closed, F::None, false},
    {kThumbTrill, B::Bare, F::Trill, F::None, false},
    {kThumbPartial, B::Bare, F::ThumbPartial, F::None, false},
    {kJointHolePartial, B::Joint, F::Partial, F::None, false},
    {kJointHoleOpen, B::Joint, F::Open, F::None, false},
    {kJointHoleClosed, B::Joint, F::Closed, F::None, false},
    {kJointHoleTrill, B::Joint, F::Trill, F::None, false},
    {kHolePartial, B::Plain, F::Partial, F::None, false},
    {kHoleClosed, B::Plain, F::Closed, F::None, false},
    {kHoleOpen, B::Plain, F::Open, F::None, false},
    {kJointHolePartialTrill, B::Joint, F::PartialTrill, F::None, false},
    {kHoleTrill, B::Plain, F::Trill, F::None, false},
    {kBellClosed, B::Bell, F::Closed, F::None, false},
    {kBellOpen, B::Bell, F::Open, F::None, false},
    {kHolePartialTrill, B::Plain, F::PartialTrill, F::None, false},
    {kInvalidPiece, B::Invalid, F::Open, F::None, false},
    {kDouble6SmallTrill, B::Plain, F::Closed, F::Trill, false},
    {kDouble7SmallTrill, B::Foot, F::Closed, F::Trill, false},
    {kSingle7PartialTrill, B::Foot, F::PartialTrill, F::None, true},
    {kSingle7Closed, B::Foot, F::Closed, F::None, true},
    {kSingle7Open, B::Foot, F::Open, F::None, true},
    {kSingle7Partial, B::Foot, F::Partial, F::None, true},
    {kSingle7Trill, B::Foot, F::Trill, F::None, true},
}};

// A sorted copy of the ids, built at compile time for PieceIdsBegin and PieceIdsEnd. The table
// itself keeps its own order.
constexpr auto kSortedIds = [] {
  std::array<int, kPieces.size()> idsOut{};
  for (size_t i = 0; i < kPieces.size(); ++i) idsOut[i] = kPieces[i].id;
  std::sort(idsOut.begin(), idsOut.end());
  return idsOut;
}();

constexpr int kW = kPieceWidth;
constexpr int kH = kPieceHeight;

// A hole: black rim, then the fill inside it.
void DrawHole(PixelPainter& p, double cx, double cy, double r, HoleFill fill) {
  // A None fill draws nothing, not even the rim.
  if (fill == F::None) return;
  p.FillEllipse(cx, cy, r, r, kBlack);
  // The fill stays one pixel inside the rim: for r 4.5 the rim is the outer ring of a 9 x 9 disc.
  const double inner = r - 1.0;
  // Halves are split by pixel centre against cx: at cx 10.5, columns up to 9 are left and columns
  // from 10 on are right.
  auto leftPart = [cx](int col, int) { return col + 0.5 < cx; };
  auto rightPart = [cx](int col, int) { return col + 0.5 >= cx; };
  switch (fill) {
    case F::Open:
      p.FillEllipse(cx, cy, inner, inner, kWhite);
      break;
    case F::Closed:
      p.FillEllipse(cx, cy, inner, inner, kBlue);
      break;
    case F::Trill:
      p.FillEllipse(cx, cy, inner, inner, kTrillRed);
      break;
    case F::Partial:
    case F::PartialTrill:
      p.FillEllipse(cx, cy, inner, inner, kWhite, leftPart);
      p.FillEllipse(cx, cy, inner, inner, fill == F::Partial ? kBlue : kTrillRed, rightPart);
      break;
    case F::ThumbPartial: {
      // The top third of the inner disc is white and the rest blue. With cy 8.5 and inner 3.5,
      // thirdEnd is about 7.33, so rows 5 and 6 are white and rows 7 to 11 are blue.
      const double thirdEnd = cy - inner + 2.0 * inner / 3.0;
      p.FillEllipse(cx, cy, inner, inner, kWhite,
                    [thirdEnd](int, int row) { return row + 0.5 < thirdEnd; });
      p.FillEllipse(cx, cy, inner, inner, kBlue,
                    [thirdEnd](int, int row) { return row + 0.5 >= thirdEnd; });
      break;
    }
    case F::None:
      break;
  }
}

// Wood between two black side lines, columns 3 to 17.
void DrawColumnBody(PixelPainter& p, bool topLine) {
  p.FillRect(4, 0, 13, kH, kWood);
  p.VLine(3, 0, kH - 1, kBlack);
  p.VLine(17, 0, kH - 1, kBlack);
  // Only the joint body closes its top edge.
  if (topLine) p.HLine(3, 17, 0, kBlack);
}

// Wood over the whole piece inside a one-pixel black frame; foot and invalid pieces use it.
void DrawFramedBody(PixelPainter& p) {
  p.FillRect(0, 0, kW, kH, kWood);
  p.HLine(0, kW - 1, 0, kBlack);
  p.HLine(0, kW - 1, kH - 1, kBlack);
  p.VLine(0, 0, kH - 1, kBlack);
  p.VLine(kW - 1, 0, kH - 1, kBlack);
}

// The foot: the column widens row by row from 15 pixels to the whole piece
// and ends in an oval opening.
void DrawBell(PixelPainter& p, HoleFill fill) {
  for (int row = 0; row < 13; ++row) {
    // The edges step out one pixel every three rows: the left edge runs 3, 3, 3, 2, and so on, and
    // reaches 0 at row 9.
    const int left = std::max(0, 3 - row / 3);
    const int right = std::min(kW - 1, 17 + row / 3);
    p.HLine(left, right, row, kWood);
    p.Glyph(left, row, {"#"}, kBlack);
    p.Glyph(right, row, {"#"}, kBlack);
  }
  // A black oval, then a fill one pixel smaller on each axis; only Closed gives blue, and every
  // other fill gives white.
  p.FillEllipse(10.5, 12.5, 8.5, 4.0, kBlack);
  p.FillEllipse(10.5, 12.5, 7.5, 3.0, fill == F::Closed ? kBlue : kWhite);
}

}  // namespace

// A linear search over the table. It returns a copy of the entry, or nothing for an id that is not
// a piece.
std::optional<PieceDescription> DescribePiece(int id) {
  for (const auto& piece : kPieces)
    if (piece.id == id) return piece;
  return std::nullopt;
}

const int* PieceIdsBegin() {
  return kSortedIds.data();
}
const int* PieceIdsEnd() {
  return kSortedIds.data() + kSortedIds.size();
}

Bitmap DrawPiece(const PieceDescription& piece) {
  Bitmap bitmap(kW, kH, kGrey);
  PixelPainter p(bitmap);
  // A double-hole piece is recognised by its small fill, not by its body.
  const bool isDouble = piece.small != F::None;
  switch (piece.body) {
    case B::Bare:
      break;
    case B::Joint:
      DrawColumnBody(p, true);
      break;
    case B::Plain:
      DrawColumnBody(p, false);
      break;
    case B::Foot:
    case B::Invalid:
      DrawFramedBody(p);
      break;
    case B::Bell:
      // The bell draws its own opening, so no hole is added to it.
      DrawBell(p, piece.large);
      return bitmap;
  }
  // A double piece has its large hole up-left and its small one down-right. A single hole sits at
  // x 8.0 when left of centre and at the 10.5 centre otherwise.
  if (isDouble) {
    DrawHole(p, 8.5, 6.0, 4.5, piece.large);
    DrawHole(p, 13.5, 12.5, 2.8, piece.small);
  } else if (piece.leftOfCentre) {
    DrawHole(p, 8.0, 8.5, 4.5, piece.large);
  } else {
    DrawHole(p, 10.5, 8.5, 4.5, piece.large);
  }
  // An invalid piece keeps its hole and is crossed out in red from corner to corner.
  if (piece.body == B::Invalid) {
    p.Line(0, 0, kW - 1, kH - 1, kTrillRed);
    p.Line(kW - 1, 0, 0, kH - 1, kTrillRed);
  }
  return bitmap;
}

}  // namespace holvinde
