#pragma once

#include <string>

namespace holvinde {

// One drawing operation of a paint: a bitmap resource (whole or a strip of
// its columns) or an image file copied with its top-left corner at (x, y),
// relative to the top-left corner of the anchor control (0: the client area),
// or a marking frame of that corner and size.
struct DrawOp {
  enum class Kind { Bitmap, ImageFile, MarkFrame };
  Kind kind = Kind::Bitmap;
  int anchorId = 0;
  int x = 0;
  int y = 0;
  int bitmapId = 0;  // Bitmap
  std::string path;  // ImageFile
  int width = 0;     // size of what was drawn
  int height = 0;
  double scale = 1.0;  // drawn by DrawBitmapScaled or a Columns call
  int partX = 0;       // Columns calls: the first column drawn, in picture pixels
  int partWidth = 0;   // and how many; 0 for the whole picture

  bool operator==(const DrawOp&) const = default;
};

}  // namespace holvinde
