#pragma once

#include <QBrush>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QSizeF>
#include <functional>
#include <string>

class QFont;
class QPainter;
class QPainterPath;

#include "core/resources/Bitmap.h"

namespace holvinde {

struct VectorPicture;
struct VectorShape;

class VectorPath;

// A description's path as a Qt path (winding fill), in the picture's pixels.
QPainterPath ToPainterPath(const VectorPath& path);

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

// The picture drawn to fill exactly `deviceSize` device pixels, each side
// stretched on its own, so pictures placed edge to edge on whole device
// pixels share their edges with no seam between them. Rectangles land on
// whole device pixels: a line one picture pixel wide keeps one weight
// wherever it lies. At the picture's own size it is exactly the program's
// bitmap. With a text font, a shape that is a text (the staff's "(8)") is
// drawn as that text in the font's family, fitted into its area, at every
// size. A null image for an unknown id or an empty size.
QImage PictureImage(int bitmapId, QSize deviceSize);
QImage PictureImage(const VectorPicture& picture, QSize deviceSize,
                    const QFont* textFont = nullptr);

// A picture file that a fingering file names (a pane picture, a custom
// staff): only a regular file, read by Qt as an image; a FIFO or device is
// never opened. A null image when it cannot be read. The window and the
// charts load picture files through this one rule.
QImage LoadPictureFile(const std::string& path);

}  // namespace holvinde
