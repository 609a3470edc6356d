/*
 * Draws bitmap resources on a painter by turning them into 32-bit images, and reports their size.
 * Both functions load the resource again on each call, so an id that fails to load draws nothing
 * and measures as empty.
 */
#include "platform/qt/BitmapPicturePainter.h"

#include <QImage>

#include "resources/BitmapResources.h"

namespace holvinde {

namespace {

QImage ToImage(const Bitmap& bitmap) {
  QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
  // The top byte is forced to 0xFF so every pixel is opaque, whatever At() returns there.
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x) image.setPixel(x, y, 0xFF000000u | bitmap.At(x, y));
  return image;
}

}  // namespace

void PaintPicture(QPainter& painter, int bitmapId, QPointF topLeft) {
  const auto bitmap = LoadBitmapResource(bitmapId);
  if (!bitmap) return;
  painter.drawImage(QRectF(topLeft, QSizeF(bitmap->width, bitmap->height)), ToImage(*bitmap));
}

QSizeF PictureSize(int bitmapId) {
  const auto bitmap = LoadBitmapResource(bitmapId);
  if (!bitmap) return {};
  return QSizeF(bitmap->width, bitmap->height);
}

}  // namespace holvinde
