#pragma once

#include <QPainter>
#include <QPointF>
#include <QSizeF>

namespace holvinde {

// A picture resource (piece, staff, icon, colour sample) drawn on any
// painter: one unit of the painter's coordinates is one picture pixel, so
// painter.scale() sets the size. This version draws the resource's pixels
// as an image; the vector drawing of the pictures takes its place with the
// same two functions.
void PaintPicture(QPainter& painter, int bitmapId, QPointF topLeft);

// The picture's size in its own pixels; empty for an id without a picture.
QSizeF PictureSize(int bitmapId);

}  // namespace holvinde
