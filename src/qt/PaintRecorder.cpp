/*
 * Records each drawing call twice: once as a DrawOp appended to the caller's ops list and once as
 * a ClientArea::Picture appended to the caller's pictures list, in the same order. Both lists are
 * held by reference and must outlive the recorder. Positions are in layout pixels, offset by the
 * anchor control's corner when an anchor id is given. Empty bitmaps, files that fail to load,
 * non-positive scales or widths and empty frames add nothing to either list.
 */
#include "qt/PaintRecorder.h"

#include <utility>

#include "qt/PicturePainter.h"

namespace holvinde {

PaintRecorder::PaintRecorder(AnchorCorner anchorCorner, std::vector<DrawOp>& ops,
                             std::vector<ClientArea::Picture>& pictures)
    : anchorCorner_(std::move(anchorCorner)), ops_(ops), pictures_(pictures) {}

void PaintRecorder::DrawBitmap(int anchorId, int x, int y, int bitmapId) {
  const QSizeF size = PictureSize(bitmapId);
  // A bitmap id with no known picture size adds nothing.
  if (size.isEmpty()) return;
  Add({DrawOp::Kind::Bitmap, anchorId, x, y, bitmapId, "", static_cast<int>(size.width()),
       static_cast<int>(size.height())},
      bitmapId, QImage());
}

void PaintRecorder::DrawBitmapScaled(int anchorId, int x, int y, int bitmapId, double scale) {
  const QSizeF size = PictureSize(bitmapId);
  // The check !(scale > 0) also rejects a NaN scale.
  if (size.isEmpty() || !(scale > 0)) return;
  // Drawn from the picture's description at its scale (times the zoom), so
  // an enlarged picture stays crisp.
  DrawOp op{DrawOp::Kind::Bitmap,
            anchorId,
            x,
            y,
            bitmapId,
            "",
            static_cast<int>(size.width() * scale + 0.5),
            static_cast<int>(size.height() * scale + 0.5)};
  op.scale = scale;
  Add(op, bitmapId, QImage(), scale);
}

void PaintRecorder::DrawBitmapColumns(int anchorId, int x, int y, int bitmapId, int partX,
                                      int partWidth, double scale) {
  const QSizeF size = PictureSize(bitmapId);
  if (size.isEmpty() || !(scale > 0) || partWidth <= 0) return;
  AddColumns({DrawOp::Kind::Bitmap, anchorId, x, y, bitmapId, "", 0, 0}, QImage(), size.height(),
             partX, partWidth, scale);
}

void PaintRecorder::AddColumns(DrawOp op, const QImage& image, double height, int partX,
                               int partWidth, double scale) {
  // The whole picture is placed so that its column partX lands on x, and
  // clipped to the strip: the strip looks exactly as in the whole picture.
  op.width = static_cast<int>(partWidth * scale + 0.5);
  // For example, with partX 10, partWidth 20, scale 2 and the corner at (100, 50), the picture is
  // placed at (80, 50) and clipped to (100, 50) with width 40, and op.width is 40.
  op.height = static_cast<int>(height * scale + 0.5);
  op.scale = scale;
  op.partX = partX;
  op.partWidth = partWidth;
  const QPoint corner = Corner(op);
  ops_.push_back(op);
  pictures_.push_back({QPointF(corner) - QPointF(partX * scale, 0), op.bitmapId, image, scale,
                       QSize(),
                       QRectF(QPointF(corner), QSizeF(partWidth * scale, height * scale))});
}

bool PaintRecorder::DrawImageFile(int anchorId, int x, int y, const std::string& path) {
  const QImage image = LoadPictureFile(path);
  if (image.isNull()) return false;
  // Bitmap id 0 tells the client area to draw the loaded image instead of a bitmap resource.
  Add({DrawOp::Kind::ImageFile, anchorId, x, y, 0, path, image.width(), image.height()}, 0, image);
  return true;
}

bool PaintRecorder::DrawImageFileColumns(int anchorId, int x, int y, const std::string& path,
                                         int partX, int partWidth, double scale) {
  if (!(scale > 0) || partWidth <= 0) return false;
  const QImage image = LoadPictureFile(path);
  if (image.isNull()) return false;
  // The strip's height comes from the loaded image, because there is no bitmap size to look up.
  AddColumns({DrawOp::Kind::ImageFile, anchorId, x, y, 0, path, 0, 0}, image, image.height(), partX,
             partWidth, scale);
  return true;
}

void PaintRecorder::DrawMarkFrame(int anchorId, const Rect& rect) {
  if (rect.width <= 0 || rect.height <= 0) return;
  DrawOp op{DrawOp::Kind::MarkFrame, anchorId, rect.x, rect.y, 0, "", rect.width, rect.height};
  ops_.push_back(op);
  ClientArea::Picture picture;
  // The frame's size is kept in layout pixels and is not multiplied by any scale here.
  picture.at = Corner(op);
  picture.frame = QSize(rect.width, rect.height);
  pictures_.push_back(picture);
}

// Positions in layout pixels: the client area multiplies them by the scale.
void PaintRecorder::Add(const DrawOp& op, int bitmapId, const QImage& image, qreal scale) {
  const QPoint at = Corner(op);
  ops_.push_back(op);
  pictures_.push_back({at, bitmapId, image, scale, QSize(), QRectF()});
}

QPoint PaintRecorder::Corner(const DrawOp& op) const {
  QPoint at(op.x, op.y);
  // Anchor id 0 means the position is already relative to the client area's origin.
  if (op.anchorId != 0) at += anchorCorner_(op.anchorId);
  return at;
}

}  // namespace holvinde
