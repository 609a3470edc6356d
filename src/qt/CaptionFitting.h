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
// boxes keep the width of their template, so they never run into a frame or
// a neighbour; their indicators grow with the zoom. A row of narrow radio
// buttons (the note buttons) takes the room up to the next measure of the
// staff, with a small indicator, all twelve in one font that holds the
// widest note name.
void FitCaption(const ControlTemplate& layout, QWidget* widget, double scale, double zoom);

// A one-line text in the font, centred in its box when it fits there,
// otherwise set in the larger area from its first word, wrapped, and a
// little smaller when even the area is too small.
void FitOverflowText(QLabel* label, const QFont& font, const QRect& box, const QRect& area);

}  // namespace holvinde
