/*
 * Draws the tuner's meter from the last reading. SetReading keeps a changed reading and asks for a
 * repaint. paintEvent then lays out the scale, band, ticks, end labels, needle and target text
 * from the widget's current font, palette and size, so the drawing follows any zoom or font
 * change.
 */
#include "qt/TunerMeter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/sound/SoundingPitch.h"
#include "qt/QtText.h"

namespace holvinde {

namespace {

constexpr double kScaleCents = 50.0;

}  // namespace

TunerMeter::TunerMeter(QWidget* parent) : QLabel(parent) {}

void TunerMeter::SetReading(const MeterReading& reading) {
  // An equal reading returns before update(), so a stream of identical readings causes no
  // repaints.
  if (reading == reading_) return;
  reading_ = reading;
  update();
}

void TunerMeter::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QFontMetricsF metrics(font());
  const QColor ink = palette().color(QPalette::WindowText);
  const qreal textHeight = metrics.height();
  // The scale fills the width between its end labels, over the target's line.
  const QString low = QStringLiteral("-50"), high = QStringLiteral("+50");
  const qreal labelWidth =
      std::max(metrics.horizontalAdvance(low), metrics.horizontalAdvance(high));
  const qreal gap = std::max<qreal>(2, textHeight / 4);
  // Both end labels get the wider label's width, which keeps the scale centred: with labels 20
  // wide, a gap of 3 and a width of 200, the scale runs from 23 to 177.
  const qreal left = labelWidth + gap, right = width() - labelWidth - gap;
  // The scale takes the height left above one text line, but never less than 4.
  const qreal scaleHeight = std::max<qreal>(4, height() - textHeight);
  const qreal baseline = scaleHeight * 0.75;
  // A widget too narrow to hold both labels and any scale draws nothing at all.
  if (right <= left) return;
  const auto xAt = [&](double cents) {
    // Readings beyond ±50 cents pin the needle to the scale's end. With left 23 and right 177, 0
    // cents maps to 100 and -25 to 61.5.
    const double kept = std::clamp(cents, -kScaleCents, kScaleCents);
    return left + (right - left) * (kept + kScaleCents) / (2 * kScaleCents);
  };
  const qreal line = std::max<qreal>(1, textHeight / 12);
  // The band where a note counts as in tune.
  QColor band = palette().color(QPalette::Highlight);
  band.setAlpha(60);
  painter.fillRect(QRectF(QPointF(xAt(-kInTuneCents), baseline - scaleHeight * 0.55),
                          QPointF(xAt(kInTuneCents), baseline)),
                   band);
  painter.setPen(QPen(ink, line, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(left, baseline), QPointF(right, baseline));
  for (int cents = -50; cents <= 50; cents += 10) {
    const qreal tick =
        cents == 0 ? scaleHeight * 0.55 : (cents % 50 == 0 ? 0.35 : 0.2) * scaleHeight;
    painter.drawLine(QPointF(xAt(cents), baseline), QPointF(xAt(cents), baseline - tick));
  }
  painter.drawText(QRectF(0, baseline - textHeight / 2, labelWidth, textHeight),
                   Qt::AlignRight | Qt::AlignVCenter, low);
  painter.drawText(QRectF(right + gap, baseline - textHeight / 2, labelWidth, textHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, high);
  if (reading_.needle) {
    const bool inTune = std::abs(reading_.cents) <= kInTuneCents;
    const QColor needle = inTune ? QColor(0, 150, 0) : QColor(220, 60, 0);
    const qreal x = xAt(reading_.cents);
    painter.setPen(QPen(needle, 2 * line, Qt::SolidLine, Qt::RoundCap));
    // The needle runs from just below the scale line up to near the widget's top.
    painter.drawLine(QPointF(x, baseline + line), QPointF(x, 1 + line));
    // An arrow head on the scale line.
    const qreal head = std::max<qreal>(3, scaleHeight * 0.18);
    QPainterPath arrow;
    arrow.moveTo(x, baseline - head * 0.2);
    arrow.lineTo(x - head * 0.7, baseline + head);
    arrow.lineTo(x + head * 0.7, baseline + head);
    arrow.closeSubpath();
    painter.fillPath(arrow, needle);
  }
  // The target note is drawn under the scale only when the reading names one.
  if (!reading_.target.empty()) {
    painter.setPen(ink);
    painter.drawText(QRectF(0, scaleHeight, width(), textHeight), Qt::AlignHCenter | Qt::AlignTop,
                     BytesToQString(reading_.target));
  }
}

}  // namespace holvinde
