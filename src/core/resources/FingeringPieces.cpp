/*
 * Turns a fingering code into the list of picture pieces that draw it. The code's holes are read
 * with ReadFingeringFields, and for each hole the piece matching its state and trill mark is
 * picked. The thumb goes at the origin; the other holes are stacked in a column one piece width to
 * its right, each one piece height lower, in the order holes 1 to 5, the double holes 6 and 7,
 * then the bell. A state that a hole's kind has no piece for gives kInvalidPiece in that slot, and
 * the slot is still placed.
 */
#include "core/resources/FingeringPieces.h"

#include "core/data/FingeringFields.h"
#include "core/resources/ResourceIds.h"

namespace holvinde {

namespace {

using namespace ids;

// Pieces of one kind of hole by state: open, closed, closed and marked,
// partly covered, partly covered and marked.
struct HolePieces {
  int open, closed, closedTrill, partial, partialTrill;
};
constexpr HolePieces kJointHole{kJointHoleOpen, kJointHoleClosed, kJointHoleTrill,
                                kJointHolePartial, kJointHolePartialTrill};
constexpr HolePieces kPlainHole{kHoleOpen, kHoleClosed, kHoleTrill, kHolePartial,
                                kHolePartialTrill};
constexpr HolePieces kFootHole{kSingle7Open, kSingle7Closed, kSingle7Trill, kSingle7Partial,
                               kSingle7PartialTrill};

// Pieces of a double hole: both open, both closed, both closed with the large
// hole marked, both closed with only the small one marked, half covered, half
// covered and marked.
struct DoublePieces {
  int open, closed, bothTrill, smallTrill, half, halfTrill;
};
constexpr DoublePieces kDouble6{kDouble6Open,       kDouble6Closed, kDouble6BothTrill,
                                kDouble6SmallTrill, kDouble6Half,   kDouble6HalfTrill};
constexpr DoublePieces kDouble7{kDouble7Open,       kDouble7Closed, kDouble7BothTrill,
                                kDouble7SmallTrill, kDouble7Half,   kDouble7HalfTrill};

// The code positions handed to Marked as the state of the large hole of double hole 6 and of
// double hole 7.
constexpr int kLargeField6 = 13;
constexpr int kLargeField7 = 17;

// A hole counts as marked when some character other than '-' follows its state; a state at the end
// of the code is unmarked.
bool Marked(std::string_view code, size_t statePos) {
  return statePos + 1 < code.size() && code[statePos + 1] != '-';
}

// Single holes know only open, closed and partly covered; an open hole has no marked piece, so its
// trill flag is ignored.
int SingleHolePiece(const HoleReading& hole, const HolePieces& pieces) {
  switch (hole.state) {
    case HoleState::Open:
      return pieces.open;
    case HoleState::Closed:
      return hole.trill ? pieces.closedTrill : pieces.closed;
    case HoleState::Partial:
      return hole.trill ? pieces.partialTrill : pieces.partial;
    default:
      return kInvalidPiece;
  }
}

// A double hole read as a single hole uses the single-hole pieces. When both holes are closed, a
// mark on the large hole takes precedence over the reading's trill flag. A double hole has no
// partly covered piece, only half covered.
int DoubleHolePiece(std::string_view code, size_t largePos, const HoleReading& hole,
                    const DoublePieces& pieces, const HolePieces& single) {
  if (hole.single) return SingleHolePiece(hole, single);
  switch (hole.state) {
    case HoleState::Open:
      return pieces.open;
    case HoleState::Closed:
      if (Marked(code, largePos)) return pieces.bothTrill;
      return hole.trill ? pieces.smallTrill : pieces.closed;
    case HoleState::HalfCovered:
      return hole.trill ? pieces.halfTrill : pieces.half;
    default:
      return kInvalidPiece;
  }
}

// A partly covered thumb has no marked piece, so its trill flag is dropped.
int ThumbPiece(const HoleReading& thumb) {
  switch (thumb.state) {
    case HoleState::Open:
      return kThumbOpen;
    case HoleState::Closed:
      return thumb.trill ? kThumbTrill : kThumbClosed;
    case HoleState::Partial:
      return kThumbPartial;
    default:
      return kInvalidPiece;
  }
}

// The bell has no marked pieces, and any state other than open or closed is invalid.
int BellPiece(const HoleReading& bell) {
  if (bell.state == HoleState::Open) return kBellOpen;
  if (bell.state == HoleState::Closed) return kBellClosed;
  return kInvalidPiece;
}

}  // namespace

std::vector<PiecePlacement> FingeringPicturePieces(std::string_view code, PictureOrigin origin) {
  const FingeringFields fields = ReadFingeringFields(code);
  const auto& h = fields.holes;
  const int column = origin.x + kPieceWidth;
  std::vector<PiecePlacement> pieces;
  // The thumb does not advance y, so hole 1 shares the thumb's row.
  pieces.push_back({ThumbPiece(h[kThumb]), origin.x, origin.y});
  int y = origin.y;
  auto add = [&](int piece) {
    pieces.push_back({piece, column, y});
    y += kPieceHeight;
  };
  // Holes 1 and 4 use the joint pieces and the others use the plain ones.
  add(SingleHolePiece(h[1], kJointHole));
  add(SingleHolePiece(h[2], kPlainHole));
  add(SingleHolePiece(h[3], kPlainHole));
  add(SingleHolePiece(h[4], kJointHole));
  add(SingleHolePiece(h[5], kPlainHole));
  add(DoubleHolePiece(code, kLargeField6, h[kHole6], kDouble6, kPlainHole));
  // Hole 7, when read as a single hole, takes the foot pieces rather than the plain ones.
  add(DoubleHolePiece(code, kLargeField7, h[kHole7], kDouble7, kFootHole));
  // The bell comes last, eight piece heights below the origin; with kPieceHeight 10 and origin.y 0
  // it lands at y 80.
  add(BellPiece(h[kBell]));
  return pieces;
}

}  // namespace holvinde
