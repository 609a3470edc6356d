/*
 * Chooses the dialog font: a pinned font when one was set, otherwise the system's general font. It
 * measures that font's base units and turns them into one layout factor and into scaled fonts. A
 * pin only affects DesktopDialogFont calls made after it.
 */
#include "qt/DialogFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <optional>

namespace holvinde {

namespace {

std::optional<QFont>& PinnedFont() {
  static std::optional<QFont> pinned;
  return pinned;
}

}  // namespace

QFont DesktopDialogFont() {
  if (PinnedFont()) return *PinnedFont();
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

void PinDialogFont(const QFont& font) {
  PinnedFont() = font;
}

BaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  // The width of the 52 letters over 52, rounded half up.
  const int letters =
      metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The division by 26 comes first, then the halving rounds the result. For example, 312 pixels of
  // letters gives 312/26 = 12, then (12+1)/2 = 6.
  return {(letters / 26 + 1) / 2, metrics.height()};
}

double LayoutScaleOf(const QFont& font) {
  const BaseUnits units = BaseUnitsOf(font);
  const double scale = std::max(units.x / 6.0, units.y / 13.0);
  // A font whose metrics come out as zero falls back to factor 1, so layouts never collapse.
  return scale > 0 ? scale : 1.0;
}

QFont ScaledFont(const QFont& font, double factor) {
  QFont scaled = font;
  // A font sized in pixels stays in pixels and is rounded to at least 1. Otherwise the point size
  // is scaled without rounding.
  if (font.pixelSize() > 0)
    scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
  else
    scaled.setPointSizeF(font.pointSizeF() * factor);
  return scaled;
}

}  // namespace holvinde
