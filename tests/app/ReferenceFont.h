#pragma once

#include <QFont>
#include <QFontInfo>

#include "qt/DialogFont.h"

namespace holvinde::testing {

// The font the window tests lay out with: Cantarell at 11 pixels has the
// base units 6 and 13, so at zoom 100 % every control sits on the pixels of
// the templates. Without Cantarell, DejaVu Sans at 10 pixels (base units 6
// and 11) gives the same layout.
inline QFont ReferenceDialogFont() {
  QFont font("Cantarell");
  font.setPixelSize(11);
  if (QFontInfo(font).family() == "Cantarell") return font;
  font = QFont("DejaVu Sans");
  font.setPixelSize(10);
  return font;
}

}  // namespace holvinde::testing
