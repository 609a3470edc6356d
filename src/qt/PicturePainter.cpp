#include "qt/PicturePainter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/resources/BitmapResources.h"
#include "core/resources/VectorPicture.h"
#include "core/resources/VectorRenderer.h"
#include "qt/QtText.h"

namespace holvinde {

namespace {

QColor ToColor(Rgb rgb) {
  return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

QPainterPath ToPainterPath(const VectorPath& path) {
  QPainterPath out;
  out.setFillRule(Qt::WindingFill);
  for (const PathElement& e : path.Elements()) {
    switch (e.kind) {
      case PathElement::Kind::MoveTo:
        out.moveTo(e.to.x, e.to.y);
        break;
      case PathElement::Kind::LineTo:
        out.lineTo(e.to.x, e.to.y);
        break;
      case PathElement::Kind::CubicTo:
        out.cubicTo(e.control1.x, e.control1.y, e.control2.x, e.control2.y, e.to.x, e.to.y);
        break;
      case PathElement::Kind::Close:
        out.closeSubpath();
        break;
    }
  }
  return out;
}

}  // namespace

QPainterPath VectorShapeArea(const VectorShape& shape) {
  QPainterPath area;
  area.setFillRule(Qt::WindingFill);
  switch (shape.kind) {
    case ShapeKind::Rectangle:
      area.addRect(QRectF(QPointF(shape.box.left, shape.box.top),
                          QPointF(shape.box.right, shape.box.bottom)));
      break;
    case ShapeKind::Ellipse:
      area.addEllipse(QPointF(shape.centre.x, shape.centre.y), shape.radiusX, shape.radiusY);
      break;
    case ShapeKind::Path:
      if (shape.strokeWidth > 0) {
        QPainterPathStroker stroker;
        stroker.setWidth(shape.strokeWidth);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        area = stroker.createStroke(ToPainterPath(shape.path));
        area.setFillRule(Qt::WindingFill);
      } else {
        area = ToPainterPath(shape.path);
      }
      break;
  }
  if (shape.clip) {
    QPainterPath clip;
    clip.addRect(QRectF(QPointF(shape.clip->left, shape.clip->top),
                        QPointF(shape.clip->right, shape.clip->bottom)));
    area = area.intersected(clip);
  }
  return area;
}

void PaintVectorPicture(QPainter& painter, const VectorPicture& picture, QPointF topLeft,
                        const PictureBrush& brushOf) {
  auto brush = [&](Rgb colour) { return brushOf ? brushOf(colour) : QBrush(ToColor(colour)); };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.translate(topLeft);
  painter.setPen(Qt::NoPen);
  if (!picture.transparentBackground)
    painter.fillRect(QRectF(0, 0, picture.width, picture.height), brush(picture.background));
  for (const VectorShape& shape : picture.shapes)
    painter.fillPath(VectorShapeArea(shape), brush(shape.colour));
  painter.restore();
}

void PaintPicture(QPainter& painter, int bitmapId, QPointF topLeft) {
  if (const auto picture = LoadVectorPicture(bitmapId))
    PaintVectorPicture(painter, *picture, topLeft);
}

QSizeF PictureSize(int bitmapId) {
  if (const auto picture = LoadVectorPicture(bitmapId))
    return QSizeF(picture->width, picture->height);
  return {};
}

QPixmap PicturePixmap(int bitmapId, qreal scale, qreal devicePixelRatio) {
  const qreal device = scale * devicePixelRatio;
  if (!(device > 0)) return {};
  const auto picture = LoadVectorPicture(bitmapId);
  if (!picture) return {};
  QImage image;
  if (std::abs(device - 1.0) < 1e-9) {
    image = BitmapToImage(RenderVectorPicture(*picture, 1.0), picture->transparentBackground);
  } else {
    // Any other scale is drawn from the description by QPainter's own
    // anti-aliasing, at the size the pixel renderer would give.
    const auto scaled = [device](int size) {
      return std::max(1, static_cast<int>(std::ceil(size * device - 1e-9)));
    };
    image = QImage(scaled(picture->width), scaled(picture->height),
                   QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(device, device);
    PaintVectorPicture(painter, *picture, QPointF(0, 0));
  }
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

QImage LoadPictureFile(const std::string& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return {};
  return QImage(QString::fromLocal8Bit(path.c_str()));
}

}  // namespace holvinde
