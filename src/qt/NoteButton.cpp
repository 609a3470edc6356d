#include "qt/NoteButton.h"

#include <QFontInfo>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

namespace holvinde {

namespace {

// The note's proportions, in quarters of its height: a head a little wider
// than tall, tilted up to the right, a stem on its right and one flag.
constexpr double kHeightShare = 0.8;  // of the caption font's pixel size
constexpr double kStemX = 1.45;       // the stem's right edge
constexpr double kStemWidth = 0.16;
constexpr double kFlagReach = 1.05;  // beyond the stem
constexpr double kHeadRadiusX = 0.78;
constexpr double kHeadRadiusY = 0.55;
constexpr double kHeadTilt = -20.0;  // degrees

}  // namespace

NoteButton::NoteButton(QWidget* parent) : QPushButton(QString(QChar(kEighthNote)), parent) {}

QSizeF NoteButton::NoteSize(int pixelSize) {
  const double height = std::max(5.0, std::round(pixelSize * kHeightShare));
  const double quarter = height / 4;
  return {std::ceil((kStemX + kFlagReach) * quarter), height};
}

void DrawEighthNote(QPainter& painter, const QPointF& topLeft, const QSizeF& size) {
  const double quarter = size.height() / 4;
  // The stem on whole pixels, so it stays sharp at every size.
  const double stemRight = std::round(kStemX * quarter);
  const double stemLeft = stemRight - std::max(1.0, std::round(kStemWidth * quarter));
  // The tilted head reaches 0.58 quarters below its centre.
  const double headY = size.height() - 0.58 * quarter;
  QPainterPath note;
  QPainterPath head;
  head.addEllipse(QPointF(0, 0), kHeadRadiusX * quarter, kHeadRadiusY * quarter);
  QTransform place;
  place.translate(stemRight - 0.7 * quarter, headY);
  place.rotate(kHeadTilt);
  note.addPath(place.map(head));
  note.addRect(QRectF(stemLeft, 0, stemRight - stemLeft, headY));
  QPainterPath flag;
  flag.moveTo(stemLeft, 0);
  flag.lineTo(stemRight, 0);
  flag.cubicTo(stemRight + 0.2 * quarter, 0.8 * quarter, stemRight + 1.3 * quarter, 1.1 * quarter,
               stemRight + 0.9 * quarter, 2.6 * quarter);
  flag.cubicTo(stemRight + 1.0 * quarter, 1.7 * quarter, stemRight + 0.4 * quarter, 1.45 * quarter,
               stemRight, 1.4 * quarter);
  flag.lineTo(stemLeft, 1.4 * quarter);
  flag.closeSubpath();
  note.addPath(flag);
  note.setFillRule(Qt::WindingFill);
  painter.save();
  painter.translate(topLeft);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.drawPath(note);
  painter.restore();
}

void NoteButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The frame, face and focus as the style draws them, without the text.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  QSizeF size = NoteSize(QFontInfo(font()).pixelSize());
  // A button lower than its font still shows the whole note.
  if (size.height() > contents.height() && contents.height() > 0)
    size = NoteSize(static_cast<int>(contents.height() / kHeightShare));
  const QPointF topLeft(std::round(contents.center().x() + 0.5 - size.width() / 2),
                        std::round(contents.center().y() + 0.5 - size.height() / 2));
  // The text colour of the button's state: greyed when it is disabled.
  painter.setBrush(option.palette.brush(QPalette::ButtonText));
  DrawEighthNote(painter, topLeft, size);
}

}  // namespace holvinde
