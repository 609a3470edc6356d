#pragma once

#include "core/reports/Deflate.h"
#include "core/reports/IndexedImage.h"

namespace holvinde {

// An uncompressed 16-colour Windows bitmap of the picture (the colour samples
// of the report dialog are such bitmaps); unused palette entries are black.
Bytes EncodeBmp16(const IndexedImage& image);

}  // namespace holvinde
