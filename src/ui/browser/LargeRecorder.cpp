/*
 * Draws a fingering pattern as an enlarged picture, maps a click on it back to a hole, and moves
 * that hole to its next state. Drawing reuses the pane picture's pieces placed from origin 0,0.
 * Each piece's offset and size is multiplied by kLargeRecorderScale and then shifted by
 * kLargeRecorderMargin. Hit testing undoes the same margin and scaled piece size, so drawing and
 * hit testing must change together.
 */
#include "ui/browser/LargeRecorder.h"

#include "core/resources/ResourceIds.h"
#include "ui/browser/FingeringPicture.h"

namespace holvinde {

void DrawLargeRecorder(Canvas& canvas, int anchorId, const FingeringPattern& pattern) {
  for (const auto& piece : FingeringPicturePieces(CodeOfPattern(pattern), PictureOrigin{0, 0}))
    canvas.DrawBitmapScaled(anchorId, kLargeRecorderMargin + piece.x * kLargeRecorderScale,
                            kLargeRecorderMargin + piece.y * kLargeRecorderScale, piece.pieceId,
                            kLargeRecorderScale);
}

int LargeRecorderHoleAt(int x, int y) {
  const int px = x - kLargeRecorderMargin;
  const int py = y - kLargeRecorderMargin;
  // Points left of or above the margin are rejected here because integer division truncates toward
  // zero, so a small negative offset would otherwise land in column 0.
  if (px < 0 || py < 0) return kNoHole;
  // Example: a click at x = 4 + 3 * kPieceWidth + 1, y = 4 gives column 1, row 0, which returns
  // hole 1.
  const int column = px / (ids::kPieceWidth * kLargeRecorderScale);
  const int row = py / (ids::kPieceHeight * kLargeRecorderScale);
  // The thumb sits left of hole 1; the column holds holes 1 to 7 and the bell.
  if (column == 0) return row == 0 ? kThumb : kNoHole;
  if (column == 1 && row <= kBell - 1) return row + 1;
  return kNoHole;
}

void CycleHole(FingeringPattern& pattern, int hole) {
  if (hole < kThumb || hole > kBell) return;
  const PatternHole now = pattern.Hole(hole);
  PatternHole next = PatternHole::Open;
  if (hole == kBell) {
    // The bell has two states; anything that is not Open (a Partial bell included) goes back to
    // Open.
    next = now == PatternHole::Open ? PatternHole::Closed : PatternHole::Open;
  } else if (hole == kHole6 || hole == kHole7) {
    next = now == PatternHole::Open      ? PatternHole::Partial
           : now == PatternHole::Partial ? PatternHole::Closed
                                         : PatternHole::Open;
  } else {
    next = now == PatternHole::Open     ? PatternHole::Closed
           : now == PatternHole::Closed ? PatternHole::Partial
                                        : PatternHole::Open;
  }
  pattern.SetHole(hole, next);
  // Any change to a place clears its trill mark, so a clicked place is not drawn as trilled.
  pattern.SetTrill(hole, false);
}

}  // namespace holvinde
