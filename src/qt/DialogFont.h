#pragma once

#include <QFont>

namespace holvinde {

// Dialog base units of a font, in pixels: its average character width and
// its height, as dialog units have always been measured.
struct BaseUnits {
  int x = 0;
  int y = 0;
};

// The font that stands for the templates' "MS Sans Serif 8": the desktop's
// general font at its size, or the font pinned by PinDialogFont.
QFont DesktopDialogFont();

// Makes every window from now on take this font instead of the desktop's
// (tests pin a reference font so that layouts are the same everywhere).
void PinDialogFont(const QFont& font);

BaseUnits BaseUnitsOf(const QFont& font);

// How much larger than the layout at base units 6 and 13 a window in this
// font must be so every caption has the room it had there. One factor for
// both directions, so pictures keep their shape and stay lined up with the
// controls: the larger of the two base units' ratios.
double LayoutScaleOf(const QFont& font);

// The font of a control at a layout's zoom: the font's size times the zoom
// and the template's point size over 8.
QFont ScaledFont(const QFont& font, double factor);

}  // namespace holvinde
