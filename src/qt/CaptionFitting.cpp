#include "qt/CaptionFitting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "qt/NoteButton.h"
#include "qt/QtText.h"
#include "ui/browser/ZoomLevels.h"

namespace holvinde {

namespace {

int PixelSizeOf(const QFont& font) {
  return QFontInfo(font).pixelSize();
}

int SmallestPixelSize(const QFont& font) {
  return std::max(6, static_cast<int>(PixelSizeOf(font) * kSmallestCaption));
}

// A wrapped text that needs more lines than its box holds in this font is
// set a little smaller rather than cut off at the bottom.
void ShrinkWrappedLabel(QLabel* label) {
  QFont smaller = label->font();
  const int smallest = SmallestPixelSize(smaller);
  for (int px = PixelSizeOf(smaller) - 1;
       px >= smallest && label->heightForWidth(label->width()) > label->height(); --px) {
    smaller.setPixelSize(px);
    label->setFont(smaller);
  }
}

// The room a caption needs in its control: the text and, for radio buttons
// and check boxes, the indicator and its spacing.
int CaptionRoom(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget);
      button && (qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget)))
    return button->sizeHint().width();
  // Push buttons keep a little margin around their caption.
  if (auto* button = qobject_cast<QPushButton*>(widget))
    return button->fontMetrics().horizontalAdvance(button->text()) + 4;
  if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull())
    return label->fontMetrics().horizontalAdvance(label->text());
  return 0;
}

// What fitting a caption gave, by the control's class, style sheet, font,
// text, width and smallest size: the pixel size it was set to, or 0 when it
// fitted as it was. A window sets the same captions again and again (each
// note, each page, each zoom); they are measured once.
QString FitKey(const QWidget* widget, int smallest) {
  QString text;
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
    text = button->text();
  else if (const auto* label = qobject_cast<const QLabel*>(widget))
    text = label->text();
  const QChar separator(0x1F);
  return QLatin1String(widget->metaObject()->className()) + separator + widget->styleSheet() +
         separator + widget->font().key() + separator + QString::number(widget->width()) +
         separator + QString::number(smallest) + separator + text;
}

void ShrinkToFit(QWidget* widget, int smallest) {
  static QHash<QString, int> fitted;
  if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->pixmap().isNull())
    return;  // a picture has no caption to fit
  // A note drawn in its button always fits it.
  if (dynamic_cast<const NoteButton*>(widget)) return;
  const QString key = FitKey(widget, smallest);
  QFont font = widget->font();
  if (const auto found = fitted.constFind(key); found != fitted.constEnd()) {
    if (*found > 0) {
      font.setPixelSize(*found);
      widget->setFont(font);
    }
    return;
  }
  int set = 0;
  for (int px = PixelSizeOf(font) - 1; px >= smallest && CaptionRoom(widget) > widget->width();
       --px) {
    font.setPixelSize(px);
    widget->setFont(font);
    set = px;
  }
  fitted.insert(key, set);
}

}  // namespace

void FitCaption(const ControlTemplate& layout, QWidget* widget, double scale, double zoom) {
  if (auto* label = qobject_cast<QLabel*>(widget);
      label && layout.kind == ControlKind::StaticText && (layout.style & kStyleWrap) != 0) {
    ShrinkWrappedLabel(label);
    return;
  }
  auto* button = qobject_cast<QAbstractButton*>(widget);
  if (!button ||
      (layout.kind != ControlKind::RadioButton && layout.kind != ControlKind::CheckBox)) {
    // A one-line text or a push button's caption that is too wide is set
    // smaller.
    ShrinkToFit(widget, SmallestPixelSize(widget->font()));
    return;
  }
  const bool compact = (layout.style & kStyleCompact) != 0;
  const QString kind = layout.kind == ControlKind::RadioButton ? "QRadioButton" : "QCheckBox";
  const QStyle::PixelMetric metric = layout.kind == ControlKind::RadioButton
                                         ? QStyle::PM_ExclusiveIndicatorWidth
                                         : QStyle::PM_IndicatorWidth;
  const int indicator =
      compact ? static_cast<int>(std::lround(kCompactIndicator * scale))
      : zoom > 1.0
          ? static_cast<int>(std::lround(QApplication::style()->pixelMetric(metric) * zoom))
          : 0;
  // Disabled captions keep the dark grey of the other disabled controls: a
  // style sheet of its own would otherwise draw them in the style's light
  // grey, which vanishes on the grey background.
  QString sheet;
  if (indicator > 0) {
    sheet = QString("%1::indicator { width: %2px; height: %2px; } %1:disabled { color: #707070; }")
                .arg(kind)
                .arg(indicator);
    if (compact)
      sheet += QString(" %1 { spacing: %2px; }")
                   .arg(kind)
                   .arg(std::max(1, static_cast<int>(std::lround(scale))));
  }
  if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
  const int smallest = SmallestPixelSize(widget->font());
  // Up to the next control of the row, one pixel short of it.
  if (layout.reach > 0)
    widget->resize(static_cast<int>(layout.reach * scale) - 1, widget->height());
  if (!layout.widestCaption.empty()) {
    const QString caption = button->text();
    button->setText(BytesToQString(layout.widestCaption));
    ShrinkToFit(widget, smallest);
    button->setText(caption);
  }
  ShrinkToFit(widget, smallest);
}

double ScaleForFullSizeCaptions(const DialogTemplate& dialogTemplate,
                                const std::function<QFont(int percent)>& fontAt, double scale) {
  const double unitX = 6.0 / 4.0 * dialogTemplate.fontPoints / kDialogFontPoints;
  // The layout pixels each control's full-size captions may take: a text
  // its box; a caption beside an indicator the room up to the next control
  // of its row (the nearest, as the row's controls are not evenly spaced),
  // less the indicator, the spacing after it (a layout pixel) and the gap
  // that keeps it off the next circle.
  struct Room {
    const ControlTemplate* control;
    double width;
  };
  std::vector<Room> rooms;
  for (const ControlTemplate& control : dialogTemplate.controls) {
    if (control.fullSizeCaptions.empty()) continue;
    const bool besideIndicator =
        (control.kind == ControlKind::RadioButton || control.kind == ControlKind::CheckBox) &&
        (control.style & kStyleCompact) != 0;
    double room = control.width * unitX;
    if (besideIndicator) {
      double across = control.reach > 0 ? control.reach : room;
      for (const ControlTemplate& next : dialogTemplate.controls)
        if (next.y == control.y && next.x > control.x)
          across = std::min(across, (next.x - control.x) * unitX);
      room = across - kCompactIndicator - 1 - kCaptionGap;
    }
    if (room > 0) rooms.push_back({&control, room});
  }
  // No font is loaded for a window without such captions.
  if (rooms.empty()) return scale;
  // The text does not grow quite in step with the zoom (font sizes and
  // glyphs are rounded to whole pixels), so it is measured at each level.
  for (const int percent : kZoomLevels) {
    const QFontMetrics metrics(fontAt(percent));
    const double zoom = percent / 100.0;
    // Controls share their lists of captions (every note button holds all
    // twelve names), so each caption is laid out once per font.
    std::map<std::string, int, std::less<>> widths;
    const auto widthOf = [&](const std::string& caption) {
      auto [it, added] = widths.try_emplace(caption, 0);
      // Measured as the controls measure their captions.
      if (added) it->second = metrics.size(Qt::TextShowMnemonic, BytesToQString(caption)).width();
      return it->second;
    };
    for (const Room& room : rooms) {
      int widest = 0;
      for (const std::string& caption : room.control->fullSizeCaptions)
        widest = std::max(widest, widthOf(caption));
      // One device pixel more, as the controls' edges are rounded to whole
      // pixels.
      scale = std::max(scale, (widest + 1) / (room.width * zoom));
    }
  }
  return scale;
}

void FitOverflowText(QLabel* label, const QFont& font, const QRect& box, const QRect& area) {
  label->setFont(font);
  const bool fits = label->fontMetrics().horizontalAdvance(label->text()) <= box.width();
  label->setWordWrap(!fits);
  if (fits) {
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(box);
    return;
  }
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setGeometry(area);
  label->raise();
  ShrinkWrappedLabel(label);
}

}  // namespace holvinde
