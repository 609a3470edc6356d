#pragma once

#include <QFont>
#include <QRect>

#include "core/resources/DialogTemplate.h"

class QLabel;
class QWidget;

namespace holvinde {

// Captions are never set smaller than this share of their font to fit.
inline constexpr double kSmallestCaption = 0.7;

// Fits a placed control's caption into it, in the font the control has now.
// A wrapping text that needs more lines than its box holds, and a one-line
// caption too wide for its control, are set smaller. Radio buttons and check
// boxes keep the width of their template (or take their reach), so they never
// run into a frame or a neighbour; their indicators grow with the zoom, or
// stay small on a compact control. The template's widest caption chooses the
// font, so a row of controls whose captions change keeps one (a caption wider
// still is set smaller again).
void FitCaption(const ControlTemplate& layout, QWidget* widget, double scale, double zoom);

// A one-line text with an overflow area (the template's `overflow`): in the
// font, centred in its box when it fits there, otherwise set in the area
// from its first word, wrapped, and a little smaller when even the area is
// too small.
void FitOverflowText(QLabel* label, const QFont& font, const QRect& box, const QRect& area);

}  // namespace holvinde
