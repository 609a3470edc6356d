#pragma once

#include <QFont>
#include <QRect>
#include <functional>

#include "core/resources/DialogTemplate.h"

class QLabel;
class QWidget;

namespace holvinde {

// Captions are never set smaller than this share of their font to fit.
inline constexpr double kSmallestCaption = 0.7;

// The indicator of a compact radio button or check box, in layout pixels.
inline constexpr int kCompactIndicator = 8;

// The layout pixels a full-size caption beside an indicator keeps clear
// before the next control of its row, so it never touches the next circle:
// one layout pixel, at least a device pixel at any zoom (the circle is drawn
// from the very edge of its indicator box).
inline constexpr int kCaptionGap = 1;

// The layout scale (device pixels per layout pixel at zoom 100) at which
// every control of the template has the room for its full-size captions
// (ControlTemplate::fullSizeCaptions) at each level of View > Zoom, `fontAt`
// giving the window's caption font at a zoom in percent: `scale` when they
// fit there, else the larger scale the widest of them needs. The captions
// then keep the window's text size, as the text and the layout grow
// together. Compact radio buttons and check boxes hold them beside their
// indicator up to the next control of their row, static texts in their box.
double ScaleForFullSizeCaptions(const DialogTemplate& dialogTemplate,
                                const std::function<QFont(int percent)>& fontAt, double scale);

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
