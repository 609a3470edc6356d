/*
 * Paints a laid-out chart page on any QPainter and measures text widths for the page's layout.
 * Pictures are painted first, each in its own saved painter state with an optional clip, then
 * frames in a thin grey pen, then texts in black, so text lies over frames and pictures. Widths
 * are measured with the same font settings used for drawing, on a device of 72 dots per inch. With
 * a recorder colour of zero or more, each picture is drawn into an image 12 times its size and
 * every pixel is passed through ChartColor.
 */
#include "platform/qt/ChartPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include "charts/ChartColors.h"
#include "platform/qt/BitmapPicturePainter.h"

namespace holvinde {

namespace {

// Also the measuring device's resolution, so one point of font size is one device dot.
constexpr double kPointsPerInch = 72;

QFont ChartFont(double pointSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  // Widths as measured, whatever the device: hinting would round them.
  font.setHintingPreference(QFont::PreferNoHinting);
  // No ligatures: "fi" stays two letters, so the PDF's text is found by a
  // search for "finger" and copies as written.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// A device of 72 dots per inch for measuring, as the chart's devices are.
const QPaintDevice& MeasuringDevice() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    // 72 / 0.0254 is about 2834.6 dots per metre; adding 0.5 before truncating rounds it to 2835.
    const int dotsPerMeter = static_cast<int>(kPointsPerInch / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
  }();
  return device;
}

QString FromUtf8(std::string_view text) {
  // The length is passed explicitly, so a string_view that is not null-terminated, or that holds
  // NUL bytes, converts exactly.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Pictures in a report scheme: the window-coloured drawing, made finely
// enough for print, with its colours exchanged pixel by pixel.
void PaintRecoloured(QPainter& painter, const ChartPicture& picture, int recorderColor) {
  // For example, an 8 by 10 picture becomes a 96 by 120 image, which is then drawn back into the
  // picture's size times picture.scale, keeping the extra resolution for print.
  constexpr int kOversample = 12;
  const QSizeF size = PictureSize(picture.bitmapId);
  if (size.isEmpty()) return;
  QImage image(static_cast<int>(size.width() * kOversample),
               static_cast<int>(size.height() * kOversample), QImage::Format_RGB32);
  // White first, so pixels the picture leaves unpainted reach ChartColor as white.
  image.fill(Qt::white);
  {
    // The inner scope ends this painter before the pixels are read and rewritten below.
    QPainter drawing(&image);
    drawing.scale(kOversample, kOversample);
    PaintPicture(drawing, picture.bitmapId, QPointF(0, 0));
  }
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Only the low 24 colour bits go to ChartColor, together with the pixel position halved; the
    // result is made opaque again.
    for (int x = 0; x < image.width(); ++x)
      line[x] = 0xFF000000u | ChartColor(line[x] & 0xFFFFFFu, recorderColor, x / 2, y / 2);
  }
  painter.drawImage(
      QRectF(picture.x, picture.y, size.width() * picture.scale, size.height() * picture.scale),
      image);
}

void PaintOnePicture(QPainter& painter, const ChartPicture& picture, int recorderColor) {
  // save and restore keep this picture's clip and transform out of the next picture and out of the
  // frames and texts.
  painter.save();
  if (picture.clipped)
    painter.setClipRect(
        QRectF(picture.clip.x, picture.clip.y, picture.clip.width, picture.clip.height));
  // A negative recorder colour draws the picture directly, translated and scaled, without
  // recolouring.
  if (recorderColor >= 0) {
    PaintRecoloured(painter, picture, recorderColor);
  } else {
    painter.translate(picture.x, picture.y);
    painter.scale(picture.scale, picture.scale);
    PaintPicture(painter, picture.bitmapId, QPointF(0, 0));
  }
  painter.restore();
}

}  // namespace

double QtTextMeasure::Width(std::string_view text, double pointSize, bool bold) const {
  // QFontMetricsF's constructor takes a non-const device pointer, hence the cast.
  const QFontMetricsF metrics(ChartFont(pointSize, bold),
                              const_cast<QPaintDevice*>(&MeasuringDevice()));
  return metrics.horizontalAdvance(FromUtf8(text));
}

void PaintChartPage(QPainter& painter, const ChartPage& page, int recorderColor) {
  painter.save();
  // Antialiasing and smooth transforms stay on for the whole page; the final restore undoes them.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const ChartPicture& picture : page.pictures)
    PaintOnePicture(painter, picture, recorderColor);

  // Outline only, so frames never cover the pictures painted before them.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(96, 96, 96), 0.5));
  for (const ChartFrame& frame : page.frames) {
    const ChartRect& r = frame.rect;
    // A frame marked as a line draws only its top edge.
    if (frame.line)
      painter.drawLine(QPointF(r.x, r.y), QPointF(r.Right(), r.y));
    else
      painter.drawRect(QRectF(r.x, r.y, r.width, r.height));
  }

  painter.setPen(Qt::black);
  for (const ChartText& text : page.texts) {
    const QFont font = ChartFont(text.pointSize, text.bold);
    painter.setFont(font);
    // Measured on the painter's own device, so alignment uses the widths as they are drawn there.
    const QFontMetricsF metrics(font, painter.device());
    const QString line = FromUtf8(text.text);
    const double width = metrics.horizontalAdvance(line);
    double x = text.box.x;
    // With a box 100 wide and text 60 wide, centring starts the text at box.x + 20 and right
    // alignment at box.x + 40.
    if (text.align == TextAlign::Centre) x += (text.box.width - width) / 2;
    if (text.align == TextAlign::Right) x += text.box.width - width;
    // drawText places the baseline, so adding the ascent puts the top of the text at box.y.
    painter.drawText(QPointF(x, text.box.y + metrics.ascent()), line);
  }
  painter.restore();
}

}  // namespace holvinde
