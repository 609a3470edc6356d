#pragma once

#include "core/data/FingeringPattern.h"
#include "platform/Canvas.h"

namespace holvinde {

// The large recorder of the Find Fingering dialog: the pane picture's pieces
// drawn kLargeRecorderScale times their size, and which hole a click hits.
inline constexpr int kLargeRecorderScale = 3;
// The picture's top-left corner within its anchor control, in window pixels.
inline constexpr int kLargeRecorderMargin = 4;

// Places a click can change: the thumb, holes 1 to 7, the bell.
inline constexpr int kNoHole = -1;

// Draws the pattern's pieces (trill holes marked) relative to the anchor.
void DrawLargeRecorder(Canvas& canvas, int anchorId, const FingeringPattern& pattern);

// The place (kThumb .. kBell) under a point given relative to the anchor's
// top-left corner, or kNoHole.
int LargeRecorderHoleAt(int x, int y);

// The next state of a place when it is clicked: finger holes open, closed,
// partly covered; the thumb open, closed, pinched; holes 6 and 7 open, half
// (large hole closed, small open), closed; the bell open, closed. A click
// also drops the place's trill mark.
void CycleHole(FingeringPattern& pattern, int hole);

}  // namespace holvinde
