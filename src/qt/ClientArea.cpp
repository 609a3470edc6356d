#include "qt/ClientArea.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/PicturePainter.h"

namespace holvinde {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  setObjectName("client");
}

void ClientArea::SetPictures(std::vector<Picture> pictures) {
  pictures_ = std::move(pictures);
  update();
}

void ClientArea::SetPictureScale(qreal zoom) {
  if (!(zoom > 0) || zoom == zoom_) return;
  zoom_ = zoom;
  pixmaps_.clear();
  update();
}

// Pictures are rendered once per zoom and screen density: at one device
// pixel per picture pixel that is the program's bitmap itself, at any other
// density the smooth rendering of its description.
const QPixmap& ClientArea::Pixmap(int bitmapId, qreal scale, qreal devicePixelRatio) {
  if (devicePixelRatio != pixmapRatio_) {
    pixmaps_.clear();
    pixmapRatio_ = devicePixelRatio;
  }
  const std::pair<int, qreal> key(bitmapId, scale);
  auto found = pixmaps_.find(key);
  if (found == pixmaps_.end())
    found = pixmaps_.emplace(key, PicturePixmap(bitmapId, zoom_ * scale, devicePixelRatio)).first;
  return found->second;
}

void ClientArea::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(192, 192, 192));
  const qreal ratio = devicePixelRatioF();
  for (const auto& picture : pictures_) {
    const QPointF at = QPointF(picture.at) * zoom_;
    if (picture.bitmapId != 0) {
      const QPixmap& pixmap = Pixmap(picture.bitmapId, picture.scale, ratio);
      if (!pixmap.isNull()) painter.drawPixmap(at, pixmap);
    } else {
      // Image files have only their pixels: scaled smoothly when enlarged.
      painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom_ * ratio != 1.0);
      painter.drawImage(QRectF(at, QSizeF(picture.image.size()) * zoom_), picture.image);
    }
  }
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onLeftButtonDown) {
    const QPoint at = event->position().toPoint();
    onLeftButtonDown(at.x(), at.y());
  }
  QWidget::mousePressEvent(event);
}

}  // namespace holvinde
