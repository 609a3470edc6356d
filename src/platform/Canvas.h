#pragma once

#include <string>

#include "platform/Geometry.h"

namespace holvinde {

// The width of a marking frame, in pixels of zoom 100.
inline constexpr int kMarkFrameWidth = 2;

// The drawing surface of a paint. Positions are relative to the top-left
// corner of the anchor control (0 for the client area); drawings are not
// clipped to the anchor's own size.
class Canvas {
 public:
  virtual ~Canvas() = default;
  // Copies a bitmap resource (a piece image, a staff picture) whole.
  virtual void DrawBitmap(int anchorId, int x, int y, int bitmapId) = 0;
  // The same bitmap enlarged (or reduced) by the scale, its top-left corner
  // at (x, y); one bitmap pixel covers scale window pixels.
  virtual void DrawBitmapScaled(int anchorId, int x, int y, int bitmapId, double scale) = 0;
  // The columns partX to partX + partWidth - 1 of the bitmap (its full
  // height), enlarged by the scale, their left edge at (x, y): a strip of a
  // picture, such as one measure of a staff.
  virtual void DrawBitmapColumns(int anchorId, int x, int y, int bitmapId, int partX, int partWidth,
                                 double scale) = 0;
  // Loads the image file at the path and copies it whole at its own size.
  // Returns false, drawing nothing, when the path is not a regular file or
  // the image cannot be read; that is an ordinary outcome.
  virtual bool DrawImageFile(int anchorId, int x, int y, const std::string& path) = 0;
  // The columns partX to partX + partWidth - 1 of the image file (its full
  // height), enlarged by the scale, their left edge at (x, y), as
  // DrawBitmapColumns does for a bitmap. Returns false, drawing nothing,
  // when the file cannot be loaded as DrawImageFile.
  virtual bool DrawImageFileColumns(int anchorId, int x, int y, const std::string& path, int partX,
                                    int partWidth, double scale) = 0;
  // A frame that marks a part of the window (the pane of a fingering just
  // found): a band kMarkFrameWidth pixels wide just inside the rectangle, in
  // the desktop's highlight colour.
  virtual void DrawMarkFrame(int anchorId, const Rect& rect) = 0;
};

}  // namespace holvinde
