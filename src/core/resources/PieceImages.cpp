#include "core/resources/PieceImages.h"

#include <algorithm>
#include <array>

#include "core/resources/ResourceIds.h"
#include "core/resources/VectorRenderer.h"

namespace holvinde {

namespace {

using namespace ids;
using F = HoleFill;
using B = PieceBody;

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

constexpr auto kSortedIds = [] {
  std::array<int, kPieces.size()> idsOut{};
  for (size_t i = 0; i < kPieces.size(); ++i) idsOut[i] = kPieces[i].id;
  std::sort(idsOut.begin(), idsOut.end());
  return idsOut;
}();

constexpr int kW = kPieceWidth;
constexpr int kH = kPieceHeight;

void Add(VectorPicture& picture, VectorShape shape) {
  picture.shapes.push_back(std::move(shape));
}

// A hole: black rim, then the fill inside it. A partly covered hole is
// covered right of its middle (the thumb's below its upper third).
void AddHole(VectorPicture& picture, double cx, double cy, double r, HoleFill fill) {
  if (fill == F::None) return;
  Add(picture, VectorShape::Ellipse(cx, cy, r, r, kBlack));
  const double inner = r - 1.0;
  auto part = [&](Rgb colour, BoxF clip) {
    VectorShape shape = VectorShape::Ellipse(cx, cy, inner, inner, colour);
    shape.clip = clip;
    Add(picture, std::move(shape));
  };
  const double left = cx - r, right = cx + r, bottom = cy + r;
  switch (fill) {
    case F::Open:
      Add(picture, VectorShape::Ellipse(cx, cy, inner, inner, kWhite));
      break;
    case F::Closed:
      Add(picture, VectorShape::Ellipse(cx, cy, inner, inner, kBlue));
      break;
    case F::Trill:
      Add(picture, VectorShape::Ellipse(cx, cy, inner, inner, kTrillRed));
      break;
    // The uncovered part is drawn as the whole hole and the covered part
    // over it, so no edge between the two lets the rim show through when
    // drawn smoothly.
    case F::Partial:
    case F::PartialTrill:
      Add(picture, VectorShape::Ellipse(cx, cy, inner, inner, kWhite));
      part(fill == F::Partial ? kBlue : kTrillRed, {cx, cy - r, right, bottom});
      break;
    case F::ThumbPartial: {
      const double thirdEnd = cy - inner + 2.0 * inner / 3.0;
      Add(picture, VectorShape::Ellipse(cx, cy, inner, inner, kWhite));
      part(kBlue, {left, thirdEnd, right, bottom});
      break;
    }
    case F::None:
      break;
  }
}

// Wood between two black side lines, columns 3 to 17. The wood reaches to
// the middle of each line, so drawn at any scale it ends under the line
// with no gap of background between them.
void AddColumnBody(VectorPicture& picture, bool topLine) {
  Add(picture, VectorShape::Rect(3.5, 0, 14, kH, kWood));
  Add(picture, VectorShape::Rect(3, 0, 1, kH, kBlack));
  Add(picture, VectorShape::Rect(17, 0, 1, kH, kBlack));
  if (topLine) Add(picture, VectorShape::Rect(3, 0, 15, 1, kBlack));
}

void AddFramedBody(VectorPicture& picture) {
  Add(picture, VectorShape::Rect(0, 0, kW, kH, kWood));
  Add(picture, VectorShape::Rect(0, 0, kW, 1, kBlack));
  Add(picture, VectorShape::Rect(0, kH - 1, kW, 1, kBlack));
  Add(picture, VectorShape::Rect(0, 0, 1, kH, kBlack));
  Add(picture, VectorShape::Rect(kW - 1, 0, 1, kH, kBlack));
}

// The foot: the column widens from 15 pixels to the whole piece and ends in
// an oval opening. At scale 1 the sides step out one pixel every three rows.
void AddBell(VectorPicture& picture, HoleFill fill) {
  constexpr int kRows = 13;
  PixelMask outer, inner;
  for (PixelMask* mask : {&outer, &inner}) {
    mask->width = kW;
    mask->height = kRows;
    mask->bits.assign(static_cast<size_t>(kW * kRows), 0);
  }
  for (int row = 0; row < kRows; ++row) {
    const int left = std::max(0, 3 - row / 3);
    const int right = std::min(kW - 1, 17 + row / 3);
    for (int col = left; col <= right; ++col) {
      outer.bits[static_cast<size_t>(row * kW + col)] = 1;
      if (col != left && col != right) inner.bits[static_cast<size_t>(row * kW + col)] = 1;
    }
  }
  // The walls, one pixel wide, run straight from the column's edges at the
  // top to the piece's edges where the oval begins.
  VectorPath wall;
  wall.MoveTo(3, 0).LineTo(18, 0).LineTo(21, 10.5).LineTo(21, kRows).LineTo(0, kRows).LineTo(0,
                                                                                             10.5);
  VectorShape walls = VectorShape::Fill(wall, kBlack);
  walls.hint = outer;
  Add(picture, std::move(walls));
  VectorPath body;
  body.MoveTo(4, 0).LineTo(17, 0).LineTo(20, 10.5).LineTo(20, kRows).LineTo(1, kRows).LineTo(1,
                                                                                             10.5);
  VectorShape wood = VectorShape::Fill(body, kWood);
  wood.hint = inner;
  Add(picture, std::move(wood));
  Add(picture, VectorShape::Ellipse(10.5, 12.5, 8.5, 4.0, kBlack));
  Add(picture, VectorShape::Ellipse(10.5, 12.5, 7.5, 3.0, fill == F::Closed ? kBlue : kWhite));
}

// A red line from the centre of one corner pixel to the opposite one.
void AddCross(VectorPicture& picture, int x0, int y0, int x1, int y1) {
  VectorPath path;
  path.MoveTo(x0 + 0.5, y0 + 0.5).LineTo(x1 + 0.5, y1 + 0.5);
  VectorShape line = VectorShape::Stroke(path, 1.0, kTrillRed);
  line.hint = PixelMask::Line(x0, y0, x1, y1);
  Add(picture, std::move(line));
}

}  // namespace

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

VectorPicture PiecePicture(const PieceDescription& piece) {
  VectorPicture picture;
  picture.width = kW;
  picture.height = kH;
  picture.background = kGrey;
  const bool isDouble = piece.small != F::None;
  switch (piece.body) {
    case B::Bare:
      break;
    case B::Joint:
      AddColumnBody(picture, true);
      break;
    case B::Plain:
      AddColumnBody(picture, false);
      break;
    case B::Foot:
    case B::Invalid:
      AddFramedBody(picture);
      break;
    case B::Bell:
      AddBell(picture, piece.large);
      return picture;
  }
  if (isDouble) {
    AddHole(picture, 8.5, 6.0, 4.5, piece.large);
    AddHole(picture, 13.5, 12.5, 2.8, piece.small);
  } else if (piece.leftOfCentre) {
    AddHole(picture, 8.0, 8.5, 4.5, piece.large);
  } else {
    AddHole(picture, 10.5, 8.5, 4.5, piece.large);
  }
  if (piece.body == B::Invalid) {
    AddCross(picture, 0, 0, kW - 1, kH - 1);
    AddCross(picture, kW - 1, 0, 0, kH - 1);
  }
  return picture;
}

Bitmap DrawPiece(const PieceDescription& piece) {
  return RenderVectorPicture(PiecePicture(piece), 1.0);
}

}  // namespace holvinde
