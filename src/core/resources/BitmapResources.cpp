#include "core/resources/BitmapResources.h"

#include "core/resources/ColorSamples.h"
#include "core/resources/PieceImages.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StaffPictures.h"
#include "core/resources/VectorPicture.h"
#include "core/resources/VectorRenderer.h"

namespace holvinde {

namespace {

// A picture given only as pixels, as rectangles of runs of one colour in
// each row: it keeps its pixels at scale 1 and grows blocky above.
VectorPicture PixelsAsRectangles(const Bitmap& bitmap) {
  VectorPicture picture;
  picture.width = bitmap.width;
  picture.height = bitmap.height;
  picture.background = bitmap.At(0, 0);
  for (int y = 0; y < bitmap.height; ++y) {
    int x = 0;
    while (x < bitmap.width) {
      const Rgb colour = bitmap.At(x, y);
      int end = x + 1;
      while (end < bitmap.width && bitmap.At(end, y) == colour) ++end;
      if (colour != picture.background)
        picture.shapes.push_back(VectorShape::Rect(x, y, end - x, 1, colour));
      x = end;
    }
  }
  return picture;
}

}  // namespace

std::optional<VectorPicture> LoadVectorPicture(int bitmapId) {
  if (auto piece = DescribePiece(bitmapId)) return PiecePicture(*piece);
  if (auto staff = DescribeStaffPicture(bitmapId))
    return StaffPicture(staff->recorderType, staff->octave, staff->octaveMark);
  if (bitmapId == ids::kMainIcon || bitmapId == ids::kAboutIcon) return IconPicture();
  if (auto sample = LoadColorSample(bitmapId)) return PixelsAsRectangles(*sample);
  return std::nullopt;
}

std::optional<Bitmap> LoadBitmapResource(int id) {
  if (auto picture = LoadVectorPicture(id)) return RenderVectorPicture(*picture, 1.0);
  return std::nullopt;
}

VectorPicture IconPicture() {
  VectorPicture icon;
  icon.width = 32;
  icon.height = 32;
  icon.background = kIconTransparent;
  icon.transparentBackground = true;
  auto add = [&icon](VectorShape shape) { icon.shapes.push_back(std::move(shape)); };
  // The body, a thick diagonal in wood colour with a black outline, from the
  // head at the top left to the bell at the bottom right.
  for (int i = 0; i < 26; ++i) add(VectorShape::Ellipse(4.5 + i, 3.5 + i, 3.6, 3.6, kBlack));
  for (int i = 0; i < 26; ++i) add(VectorShape::Ellipse(4.5 + i, 3.5 + i, 2.6, 2.6, kWood));
  // The bell widens at the end.
  add(VectorShape::Ellipse(28.0, 28.0, 3.9, 3.9, kBlack));
  add(VectorShape::Ellipse(28.0, 28.0, 2.8, 2.8, kWood));
  // Window (the cut-out near the head) and the finger holes: blue closed,
  // white open, one red trill hole.
  add(VectorShape::Rect(6, 6, 3, 2, kBlack));
  const Rgb holes[6] = {kBlue, kBlue, kTrillRed, kWhite, kBlue, kWhite};
  for (int h = 0; h < 6; ++h)
    add(VectorShape::Ellipse(12.0 + 2.6 * h, 12.0 + 2.6 * h, 1.3, 1.3, holes[h]));
  return icon;
}

Bitmap DrawIcon() {
  return RenderVectorPicture(IconPicture(), 1.0);
}

}  // namespace holvinde
