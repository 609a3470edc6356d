#pragma once

#include <string_view>

#include "core/resources/FingeringPieces.h"
#include "platform/Canvas.h"

namespace holvinde {

// Draws the pieces of a fingering code on the canvas, relative to the anchor
// control.
void DrawFingeringPicture(Canvas& canvas, int anchorId, PictureOrigin origin,
                          std::string_view code);

}  // namespace holvinde
