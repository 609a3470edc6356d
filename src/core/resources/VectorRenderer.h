#pragma once

#include <cstdint>
#include <vector>

#include "core/resources/Bitmap.h"
#include "core/resources/VectorPicture.h"

namespace holvinde {

// A picture with transparency, row by row from the top: 0xAARRGGBB, the
// colour not premultiplied by the alpha.
struct ArgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// Pixels along one side of a picture `size` units long drawn at `scale`
// device pixels per unit (rounded up, at least 1).
int ScaledSize(int size, double scale);

// The picture at `scale` device pixels per picture pixel. At scale 1 every
// shape is sampled once at each pixel centre and shapes with a pixel hint
// set exactly the hinted pixels, which gives the program's bitmaps pixel for
// pixel. At any other scale the true geometry is drawn with anti-aliased
// edges (several samples per pixel, averaged). A transparent background
// keeps the key colour kIconTransparent where less than half of a pixel is
// covered. A scale of 0 or less gives an empty bitmap.
Bitmap RenderVectorPicture(const VectorPicture& picture, double scale);

// The same rendering with alpha: a transparent background stays
// transparent and edge pixels over it get partial alpha.
ArgbImage RenderVectorPictureArgb(const VectorPicture& picture, double scale);

}  // namespace holvinde
