/*
 * Finds the colour scheme whose sample bitmap is the id and draws its recorder at a whole scale
 * big enough to cover the requested device size in both directions. It then copies the indexed
 * drawing into an RGB32 image through its palette and, when that scale overshoots, smooths the
 * image down to the exact size.
 */
#include "qt/ColorSampleImage.h"

#include <algorithm>
#include <cmath>

#include "core/reports/RecorderColorScheme.h"
#include "core/reports/RecorderPieces.h"

namespace holvinde {

namespace {

// The sample's own size in pixels: nine pieces side by side, one unit each.
constexpr int kSampleWidth = 99;
constexpr int kSampleHeight = kPieceHeight;

}  // namespace

QImage ColorSampleImage(int bitmapId, QSize deviceSize) {
  if (deviceSize.isEmpty()) return {};
  const RecorderColorScheme* scheme = nullptr;
  for (int colour = 0; colour < kColorSchemeCount; ++colour)
    if (ColorScheme(colour).sampleBitmap == bitmapId) scheme = &ColorScheme(colour);
  if (!scheme) return {};
  const double wanted = std::max(deviceSize.width() / static_cast<double>(kSampleWidth),
                                 deviceSize.height() / static_cast<double>(kSampleHeight));
  // The small epsilon keeps a ratio that is a whole number, give or take floating-point error, at
  // that scale. For example, a width of 150 gives 150/99 ≈ 1.52, so the scale is 2 and the drawing
  // is 198 pixels wide.
  const int scale = std::max(1, static_cast<int>(std::ceil(wanted - 1e-9)));
  const IndexedImage drawn = DrawColorSample(*scheme, scale);
  QImage image(drawn.Width(), drawn.Height(), QImage::Format_RGB32);
  const auto& colours = drawn.Colors();
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x) {
      const Rgb& c = colours[drawn.At(x, y)];
      image.setPixel(x, y, qRgb(c.r, c.g, c.b));
    }
  if (image.size() == deviceSize) return image;
  // The aspect ratio is ignored, so a size whose shape differs from 99 by kSampleHeight is
  // stretched to fit.
  return image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace holvinde
