#include "qt/ClientArea.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/resources/StaffPictures.h"
#include "core/resources/VectorPicture.h"
#include "platform/Canvas.h"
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

namespace {

Rgb RgbOf(const QColor& colour) {
  return MakeRgb(colour.red(), colour.green(), colour.blue());
}

}  // namespace

void ClientArea::changeEvent(QEvent* event) {
  // Pictures take the window's colours and its font (the staff's "(8)"):
  // drawn anew when they change.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
    pixmaps_.clear();
  QWidget::changeEvent(event);
}

// The picture in the window's colours: the grey behind the pieces and
// around the staff becomes the window's colour, and a staff's black ink its
// text colour (light on a dark desktop); the recorder's colours stay.
std::optional<VectorPicture> ClientArea::WindowPicture(int bitmapId) const {
  auto picture = LoadVectorPicture(bitmapId);
  if (!picture) return picture;
  const Rgb window = RgbOf(palette().color(QPalette::Window));
  const Rgb ink = RgbOf(palette().color(QPalette::WindowText));
  const bool staff = DescribeStaffPicture(bitmapId).has_value();
  if (picture->background == kGrey) picture->background = window;
  for (VectorShape& shape : picture->shapes) {
    if (shape.colour == kGrey) shape.colour = window;
    if (staff && shape.colour == kBlack) shape.colour = ink;
  }
  return picture;
}

// Pictures are rendered once per size in device pixels: at one device pixel
// per picture pixel that is the program's bitmap itself, at any other
// density the smooth rendering of its description.
const QPixmap& ClientArea::Pixmap(int bitmapId, QSize deviceSize, qreal devicePixelRatio) {
  if (devicePixelRatio != pixmapRatio_) {
    pixmaps_.clear();
    pixmapRatio_ = devicePixelRatio;
  }
  const std::tuple<int, int, int> key(bitmapId, deviceSize.width(), deviceSize.height());
  auto found = pixmaps_.find(key);
  if (found == pixmaps_.end()) {
    const auto picture = WindowPicture(bitmapId);
    const QFont text = font();
    QPixmap pixmap =
        picture ? QPixmap::fromImage(PictureImage(*picture, deviceSize, &text)) : QPixmap();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    found = pixmaps_.emplace(key, std::move(pixmap)).first;
  }
  return found->second;
}

void ClientArea::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  const qreal ratio = devicePixelRatioF();
  const qreal device = zoom_ * ratio;
  for (const auto& picture : pictures_) {
    if (!picture.frame.isEmpty()) {
      // A band of whole device pixels just inside the rectangle.
      const auto snap = [device](qreal at) { return static_cast<int>(std::lround(at * device)); };
      const int left = snap(picture.at.x()), top = snap(picture.at.y());
      const int right = snap(picture.at.x() + picture.frame.width());
      const int bottom = snap(picture.at.y() + picture.frame.height());
      const int band = std::max(1, snap(kMarkFrameWidth));
      const QColor colour = palette().color(QPalette::Highlight);
      const auto fill = [&](int x0, int y0, int x1, int y1) {
        painter.fillRect(QRectF(x0 / ratio, y0 / ratio, (x1 - x0) / ratio, (y1 - y0) / ratio),
                         colour);
      };
      fill(left, top, right, top + band);
      fill(left, bottom - band, right, bottom);
      fill(left, top + band, left + band, bottom - band);
      fill(right - band, top + band, right, bottom - band);
    } else if (picture.bitmapId != 0) {
      // Each picture covers whole device pixels from its rounded corner to
      // the rounded corner of its far side, so pieces that adjoin in the
      // layout adjoin on the screen, without a seam or an overlap.
      const QSizeF size = PictureSize(picture.bitmapId) * picture.scale;
      if (size.isEmpty()) continue;
      const auto snap = [device](qreal at) { return static_cast<int>(std::lround(at * device)); };
      const int left = snap(picture.at.x()), top = snap(picture.at.y());
      const int right = snap(picture.at.x() + size.width());
      const int bottom = snap(picture.at.y() + size.height());
      if (right <= left || bottom <= top) continue;
      const QPixmap& pixmap = Pixmap(picture.bitmapId, QSize(right - left, bottom - top), ratio);
      if (pixmap.isNull()) continue;
      if (!picture.clip.isEmpty()) {
        // A strip of the picture: its edges snapped as the picture's are.
        const int clipLeft = snap(picture.clip.left()), clipTop = snap(picture.clip.top());
        const int clipRight = snap(picture.clip.right());
        const int clipBottom = snap(picture.clip.bottom());
        painter.save();
        painter.setClipRect(QRectF(clipLeft / ratio, clipTop / ratio,
                                   (clipRight - clipLeft) / ratio, (clipBottom - clipTop) / ratio));
        painter.drawPixmap(QPointF(left / ratio, top / ratio), pixmap);
        painter.restore();
      } else {
        painter.drawPixmap(QPointF(left / ratio, top / ratio), pixmap);
      }
    } else {
      // Image files have only their pixels: scaled smoothly when enlarged.
      const QPointF at = picture.at * zoom_;
      painter.setRenderHint(QPainter::SmoothPixmapTransform, device * picture.scale != 1.0);
      const QRectF target(at, QSizeF(picture.image.size()) * (picture.scale * zoom_));
      if (!picture.clip.isEmpty()) {
        // A strip of the image.
        painter.save();
        painter.setClipRect(QRectF(picture.clip.topLeft() * zoom_, picture.clip.size() * zoom_));
        painter.drawImage(target, picture.image);
        painter.restore();
      } else {
        painter.drawImage(target, picture.image);
      }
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
