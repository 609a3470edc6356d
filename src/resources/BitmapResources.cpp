#include "resources/BitmapResources.h"

#include "resources/ColorSamples.h"
#include "resources/PieceImages.h"
#include "resources/PixelPainter.h"
#include "resources/ResourceIds.h"
#include "resources/StaffPictures.h"

namespace holvinde {

std::optional<Bitmap> LoadBitmapResource(int id) {
  if (auto piece = DescribePiece(id)) return DrawPiece(*piece);
  if (auto staff = DescribeStaffPicture(id))
    return DrawStaffPicture(staff->recorderType, staff->octave, staff->octaveMark);
  if (id == ids::kMainIcon || id == ids::kAboutIcon) return DrawIcon();
  if (auto sample = LoadColorSample(id)) return sample;
  return std::nullopt;
}

Bitmap DrawIcon() {
  Bitmap icon(32, 32, kIconTransparent);
  PixelPainter p(icon);
  // The body, a thick diagonal in wood colour with a black outline, from the
  // head at the top left to the bell at the bottom right.
  for (int i = 0; i < 26; ++i) {
    p.FillEllipse(4.5 + i, 3.5 + i, 3.6, 3.6, kBlack);
  }
  for (int i = 0; i < 26; ++i) p.FillEllipse(4.5 + i, 3.5 + i, 2.6, 2.6, kWood);
  // The bell widens at the end.
  p.FillEllipse(28.0, 28.0, 3.9, 3.9, kBlack);
  p.FillEllipse(28.0, 28.0, 2.8, 2.8, kWood);
  // Window (the cut-out near the head) and the finger holes: blue closed,
  // white open, one red trill hole.
  p.FillRect(6, 6, 3, 2, kBlack);
  const Rgb holes[6] = {kBlue, kBlue, kTrillRed, kWhite, kBlue, kWhite};
  for (int h = 0; h < 6; ++h) p.FillEllipse(12.0 + 2.6 * h, 12.0 + 2.6 * h, 1.3, 1.3, holes[h]);
  return icon;
}

}  // namespace holvinde
