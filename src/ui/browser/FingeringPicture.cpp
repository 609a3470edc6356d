/*
 * Turns a fingering code into pieces, each with a position and a bitmap, and draws each piece on
 * the canvas at its offset from the anchor control.
 */
#include "ui/browser/FingeringPicture.h"

namespace holvinde {

void DrawFingeringPicture(Canvas& canvas, int anchorId, PictureOrigin origin,
                          std::string_view code) {
  for (const auto& piece : FingeringPicturePieces(code, origin))
    canvas.DrawBitmap(anchorId, piece.x, piece.y, piece.pieceId);
}

}  // namespace holvinde
