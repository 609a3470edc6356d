/*
 * Keeps the pictures recorded by the last paint and draws them over a grey fill, in list order so
 * later pictures cover earlier ones, all scaled by the picture scale. Left presses are forwarded
 * in unscaled widget pixels.
 */
#include "platform/qt/ClientArea.h"

#include <QMouseEvent>
#include <QPainter>

namespace holvinde {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  setObjectName("client");
}

void ClientArea::SetPictures(std::vector<Picture> pictures) {
  pictures_ = std::move(pictures);
  update();
}

void ClientArea::SetPictureScale(qreal zoom) {
  if (zoom == scale_) return;
  scale_ = zoom;
  update();
}

void ClientArea::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(192, 192, 192));
  // At scale 1 no transform or smoothing is set, so pictures are drawn pixel for pixel.
  if (scale_ != 1.0) {
    painter.scale(scale_, scale_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
  }
  for (const auto& picture : pictures_) painter.drawImage(picture.at, picture.image);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onLeftButtonDown) {
    const QPoint at = event->position().toPoint();
    onLeftButtonDown(at.x(), at.y());
  }
  QWidget::mousePressEvent(event);
}

}  // namespace holvinde
