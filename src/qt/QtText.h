#pragma once

#include <QImage>
#include <QString>
#include <string>

#include "core/resources/Bitmap.h"

namespace holvinde {

// The program keeps texts as bytes. For display, bytes that are valid UTF-8
// are read as UTF-8, anything else as Windows-1252.
QString BytesToQString(const std::string& bytes);

// A template caption for a label: "&&" stands for one "&".
QString LabelText(const std::string& bytes);

// A bitmap resource as an image; pixels of the transparent colour become
// transparent when asked for.
QImage BitmapToImage(const Bitmap& bitmap, bool transparentKey = false);

}  // namespace holvinde
