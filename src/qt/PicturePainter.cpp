/*
 * Turns the vector descriptions of bitmap resources into Qt drawing. ToPainterPath and
 * VectorShapeArea turn a shape into one fillable path in picture pixels, which PaintVectorPicture
 * fills on any painter. PictureImage rasterises a picture to a given device size, snapping
 * rectangles to whole device pixels and, when given a font, writing text shapes in it.
 * PicturePixmap tries ColorSampleImage before PictureImage, and LoadPictureFile reads image files
 * from disk.
 */
#include "qt/PicturePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/resources/BitmapResources.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/VectorPicture.h"
#include "core/resources/VectorRenderer.h"
#include "qt/ColorSampleImage.h"
#include "qt/QtText.h"

namespace holvinde {

namespace {

QColor ToColor(Rgb rgb) {
  // The red byte sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, and any higher byte
  // is dropped; 0x336699 gives (51, 102, 153).
  return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

// A text shape written in the font's family: as large as fits its area,
// centred in it, in the shape's colour. The painter draws in device pixels.
void PaintShapeText(QPainter& painter, const VectorShape& shape, qreal sx, qreal sy,
                    const QFont& family) {
  // The shape's box is scaled into device pixels by the picture-to-device factors.
  const QRectF area(QPointF(shape.box.left * sx, shape.box.top * sy),
                    QPointF(shape.box.right * sx, shape.box.bottom * sy));
  if (area.isEmpty()) return;
  const QString text = QString::fromStdString(shape.text);
  QFont font = family;
  // The first try makes the em as tall as the area, at least one pixel.
  font.setPixelSize(std::max(1, static_cast<int>(area.height())));
  // The tight bounding rect is the glyphs' ink, relative to the baseline origin that drawText
  // takes.
  QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
  if (ink.isEmpty()) return;
  // The text shrinks by the tighter of the two ratios and never grows. For an area of 20 by 10
  // with ink of 30 by 8, fit is min(0.667, 1.25), so the size becomes floor(6.67) = 6.
  const qreal fit = std::min(area.width() / ink.width(), area.height() / ink.height());
  if (fit < 1) {
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * fit))));
    // The ink is measured again so that the centring below uses the shrunk text.
    ink = QFontMetricsF(font).tightBoundingRect(text);
  }
  // Font, pen and hint are saved and restored so they do not carry over to later shapes.
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setFont(font);
  painter.setPen(ToColor(shape.colour));
  // The origin is offset so that the ink's centre lands on the area's centre, rounded so the
  // baseline falls on a whole pixel.
  painter.drawText(QPointF(std::round(area.center().x() - ink.center().x()),
                           std::round(area.center().y() - ink.center().y())),
                   text);
  painter.restore();
}

}  // namespace

QPainterPath ToPainterPath(const VectorPath& path) {
  QPainterPath out;
  // With winding fill, overlapping subpaths add up instead of cancelling.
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
      // A positive stroke width makes the path an outline, turned into the filled band it covers
      // with round caps and joins. A width of 0 or less fills the path itself.
      if (shape.strokeWidth > 0) {
        QPainterPathStroker stroker;
        stroker.setWidth(shape.strokeWidth);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        area = stroker.createStroke(ToPainterPath(shape.path));
        // The stroker's outline can overlap itself, so winding fill is set again on the result.
        area.setFillRule(Qt::WindingFill);
      } else {
        area = ToPainterPath(shape.path);
      }
      break;
  }
  // A clip narrows the area to its rectangle.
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
  // brushOf is used when it is set; otherwise each colour becomes a plain brush.
  auto brush = [&](Rgb colour) { return brushOf ? brushOf(colour) : QBrush(ToColor(colour)); };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Picture coordinates start at topLeft, and with no pen only fills are drawn.
  painter.translate(topLeft);
  painter.setPen(Qt::NoPen);
  // The background is filled only when it is not transparent.
  if (!picture.transparentBackground)
    painter.fillRect(QRectF(0, 0, picture.width, picture.height), brush(picture.background));
  for (const VectorShape& shape : picture.shapes)
    painter.fillPath(VectorShapeArea(shape), brush(shape.colour));
  painter.restore();
}

void PaintPicture(QPainter& painter, int bitmapId, QPointF topLeft) {
  // When LoadVectorPicture yields nothing, nothing is painted.
  if (const auto picture = LoadVectorPicture(bitmapId))
    PaintVectorPicture(painter, *picture, topLeft);
}

QSizeF PictureSize(int bitmapId) {
  if (const auto picture = LoadVectorPicture(bitmapId))
    return QSizeF(picture->width, picture->height);
  // The default QSizeF stands for an unknown id.
  return {};
}

QImage PictureImage(const VectorPicture& picture, QSize deviceSize, const QFont* textFont) {
  // A degenerate picture returns a null image before the divisions below.
  if (deviceSize.isEmpty() || picture.width <= 0 || picture.height <= 0) return {};
  // Each side is scaled on its own. A 16 by 10 picture at 24 by 20 gives sx 1.5 and sy 2.
  const qreal sx = static_cast<qreal>(deviceSize.width()) / picture.width;
  const qreal sy = static_cast<qreal>(deviceSize.height()) / picture.height;
  // Text shapes are treated apart only when a font is given.
  const auto isText = [textFont](const VectorShape& shape) {
    return textFont && !shape.text.empty();
  };
  // At the picture's own size, RenderVectorPicture at scale 1 supplies the pixels.
  if (deviceSize == QSize(picture.width, picture.height)) {
    // The program's bitmap, its texts then written in the font.
    VectorPicture pixels = picture;
    // erase_if returns how many shapes it removed. If it removed none, there are no text shapes
    // and the full picture's bitmap is returned unchanged.
    if (std::erase_if(pixels.shapes, isText) == 0)
      return BitmapToImage(RenderVectorPicture(picture, 1.0), picture.transparentBackground);
    // The bitmap without its texts is converted to a 32-bit format that QPainter can paint into.
    QImage image = BitmapToImage(RenderVectorPicture(pixels, 1.0), picture.transparentBackground)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // The texts go on top of every other shape.
    for (const VectorShape& shape : picture.shapes)
      if (isText(shape)) PaintShapeText(painter, shape, sx, sy, *textFont);
    return image;
  }
  QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
  // The whole image starts as the background, or as transparent.
  image.fill(picture.transparentBackground ? QColor(Qt::transparent) : ToColor(picture.background));
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  for (const VectorShape& shape : picture.shapes) {
    if (isText(shape)) {
      // PaintShapeText works in device pixels, and an earlier shape may have left the scale
      // transform set.
      painter.resetTransform();
      PaintShapeText(painter, shape, sx, sy, *textFont);
      continue;
    }
    if (shape.kind == ShapeKind::Rectangle) {
      // A rectangle is snapped to the device pixels: its edges rounded, and
      // a side of at most one picture pixel (a line) given a whole number of
      // device pixels, at least one, centred where the line lies, so every
      // line of a staff has one weight and a body's wood, reaching to the
      // middle of its outline, always ends under the outline.
      const auto span = [](double from, double to, qreal scale) {
        // A side longer than one picture pixel has both its edges rounded on their own: from 2 to
        // 5 at scale 1.5 gives 3 to lround(7.5) = 8.
        if (to - from > 1.0)
          return std::pair<int, int>(static_cast<int>(std::lround(from * scale)),
                                     static_cast<int>(std::lround(to * scale)));
        // A thin side gets a whole weight of at least one pixel, centred on its middle. From 4 to
        // 5 at 1.5, the weight is 2 and the start is lround(6.75 - 1) = 6, giving 6 to 8.
        const int weight = std::max(1, static_cast<int>(std::lround((to - from) * scale)));
        const int start = static_cast<int>(std::lround((from + to) / 2 * scale - weight / 2.0));
        return std::pair<int, int>(start, start + weight);
      };
      BoxF box = shape.box;
      // The clip is applied by intersecting boxes, and a shape whose intersection is empty is
      // skipped.
      if (shape.clip) {
        box = {std::max(box.left, shape.clip->left), std::max(box.top, shape.clip->top),
               std::min(box.right, shape.clip->right), std::min(box.bottom, shape.clip->bottom)};
        if (box.right <= box.left || box.bottom <= box.top) continue;
      }
      const auto [left, right] = span(box.left, box.right, sx);
      const auto [top, bottom] = span(box.top, box.bottom, sy);
      // With anti-aliasing off, the snapped rectangle has hard edges.
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.resetTransform();
      painter.fillRect(QRect(left, top, right - left, bottom - top), ToColor(shape.colour));
      continue;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Any other shape is drawn anti-aliased in picture coordinates, scaled to the device.
    painter.setTransform(QTransform::fromScale(sx, sy));
    painter.fillPath(VectorShapeArea(shape), ToColor(shape.colour));
  }
  return image;
}

QImage PictureImage(int bitmapId, QSize deviceSize) {
  const auto picture = LoadVectorPicture(bitmapId);
  if (!picture) return {};
  return PictureImage(*picture, deviceSize);
}

QPixmap PicturePixmap(int bitmapId, qreal scale, qreal devicePixelRatio) {
  // This is the number of device pixels per picture pixel; the negated test also turns away NaN.
  const qreal device = scale * devicePixelRatio;
  if (!(device > 0)) return {};
  const auto picture = LoadVectorPicture(bitmapId);
  if (!picture) return {};
  // ScaledSize scales each side on its own.
  const QSize size(ScaledSize(picture->width, device), ScaledSize(picture->height, device));
  QImage image;
  // ColorSampleImage is tried only away from the own size, and a null result from it falls back to
  // PictureImage.
  if (size != QSize(picture->width, picture->height)) image = ColorSampleImage(bitmapId, size);
  if (image.isNull()) image = PictureImage(*picture, size);
  QPixmap pixmap = QPixmap::fromImage(image);
  // The device pixel ratio makes the logical size device size divided by that ratio. A 16-pixel
  // picture at scale 1.5 and ratio 2 is 48 device pixels, or 24 logical.
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

QImage LoadPictureFile(const std::string& path) {
  std::error_code error;
  // The error_code overload keeps a failing file check from throwing. A missing file, a directory,
  // a FIFO or a device gives a null image.
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return {};
  // The path's bytes are read in the local 8-bit encoding.
  return QImage(QString::fromLocal8Bit(path.c_str()));
}

}  // namespace holvinde
