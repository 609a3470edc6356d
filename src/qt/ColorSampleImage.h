#pragma once

#include <QImage>
#include <QSize>

namespace holvinde {

// The report dialog's colour sample of a bitmap id (a recorder in a
// scheme's colours) at a size in device pixels: drawn again from the
// recorder's description at the next whole scale at or above the size, its
// holes and outlines sharp, and reduced smoothly to the size. A null image
// for an id that is no colour sample or an empty size.
QImage ColorSampleImage(int bitmapId, QSize deviceSize);

}  // namespace holvinde
