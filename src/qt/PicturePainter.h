#pragma once

#include <QBrush>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QSizeF>
#include <functional>
#include <string>

class QPainter;
class QPainterPath;

#include "core/resources/Bitmap.h"

namespace holvinde {

struct VectorPicture;
struct VectorShape;

// The area a shape of a description covers (its clip applied), as one path
// to fill, in the picture's pixels.
QPainterPath VectorShapeArea(const VectorShape& shape);

// Draws a bitmap resource (piece, staff picture, icon, colour sample) from
// its description as anti-aliased vector shapes in the painter's current
// coordinates, one unit per picture pixel, its top left corner at topLeft;
// scale with painter.scale(). Works on any paint device, PDF and SVG
// included. An unknown id draws nothing.
void PaintPicture(QPainter& painter, int bitmapId, QPointF topLeft);
// brushOf, when given, chooses the brush for each colour of the description
// (background included), so a printed chart can swap the window's colours
// for a report scheme's and still draw vectors.
using PictureBrush = std::function<QBrush(Rgb)>;
void PaintVectorPicture(QPainter& painter, const VectorPicture& picture, QPointF topLeft,
                        const PictureBrush& brushOf = {});

// The size of a bitmap resource in picture pixels; empty for an unknown id.
QSizeF PictureSize(int bitmapId);

// The picture rendered at scale * devicePixelRatio device pixels per picture
// pixel, with that device pixel ratio set, so it covers scale times its own
// size in logical pixels. When scale * devicePixelRatio is 1 it is exactly
// the program's bitmap; otherwise the anti-aliased rendering of the
// description. The icon's key colour is transparent. A null pixmap for an
// unknown id or a scale of 0 or less.
QPixmap PicturePixmap(int bitmapId, qreal scale, qreal devicePixelRatio);

// A picture file that a fingering file names (a pane picture, a custom
// staff): only a regular file, read by Qt as an image; a FIFO or device is
// never opened. A null image when it cannot be read. The window and the
// charts load picture files through this one rule.
QImage LoadPictureFile(const std::string& path);

}  // namespace holvinde
