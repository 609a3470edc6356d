#pragma once

#include <optional>

#include "core/resources/Bitmap.h"
#include "core/resources/VectorPicture.h"

namespace holvinde {

// The bitmap resource of an id: a piece image, a staff picture, an icon or a
// colour sample of the report dialog: its drawing (LoadVectorPicture) at
// scale 1. Nothing for an id the program does not have.
std::optional<Bitmap> LoadBitmapResource(int id);

// The program's icon (128) and the About box's icon (164), 32 x 32: a
// recorder standing at a slant. Pixels outside the drawing are transparent,
// marked by the colour kIconTransparent.
inline constexpr Rgb kIconTransparent = MakeRgb(255, 0, 255);
VectorPicture IconPicture();
Bitmap DrawIcon();

}  // namespace holvinde
