#include "qt/ChartPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <map>

#include "core/charts/ChartColors.h"
#include "core/reports/ReportOptions.h"
#include "core/resources/VectorPicture.h"
#include "qt/PicturePainter.h"
#include "qt/QtText.h"

namespace holvinde {

namespace {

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
    const int dotsPerMeter = static_cast<int>(kPointsPerInch / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
  }();
  return device;
}

// A hatch of black lines on white, for trill holes in Black&White: the
// same diagonal pattern the report libraries use, as a tile that repeats.
QBrush HatchBrush() {
  constexpr int kTile = 6;
  QImage tile(kTile, kTile, QImage::Format_RGB32);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x)
      tile.setPixel(x, y, ChartColor(kTrillRed, kBlackWhite, x / 2, y / 2) | 0xFF000000u);
  QBrush brush(tile);
  brush.setTransform(QTransform::fromScale(0.5, 0.5));
  return brush;
}

// Pictures in a report scheme: the window's description with its colours
// exchanged for the scheme's, still drawn as vectors.
void PaintRecoloured(QPainter& painter, const ChartPicture& picture, int recorderColor) {
  const auto description = LoadVectorPicture(picture.bitmapId);
  if (!description) return;
  const QBrush hatch = HatchBrush();
  const bool blackWhite = recorderColor == kBlackWhite;
  painter.translate(picture.x, picture.y);
  painter.scale(picture.scale, picture.scale);
  PaintVectorPicture(painter, *description, QPointF(0, 0), [&](Rgb colour) {
    if (blackWhite && colour == kTrillRed) return hatch;
    const Rgb mapped = ChartColor(colour, recorderColor, 0, 0);
    return QBrush(QColor((mapped >> 16) & 0xFF, (mapped >> 8) & 0xFF, mapped & 0xFF));
  });
}

void PaintOnePicture(QPainter& painter, const ChartPicture& picture, ChartColors colors) {
  painter.save();
  if (picture.clipped)
    painter.setClipRect(
        QRectF(picture.clip.x, picture.clip.y, picture.clip.width, picture.clip.height));
  if (colors != ChartColors::Window) {
    PaintRecoloured(painter, picture, ReportScheme(colors));
  } else if (const auto description = LoadVectorPicture(picture.bitmapId)) {
    // The window's colours, but the window's grey behind the pictures
    // becomes the paper's white.
    painter.translate(picture.x, picture.y);
    painter.scale(picture.scale, picture.scale);
    PaintVectorPicture(painter, *description, QPointF(0, 0), [](Rgb colour) {
      const Rgb shown = colour == kGrey ? kWhite : colour;
      return QBrush(QColor((shown >> 16) & 0xFF, (shown >> 8) & 0xFF, shown & 0xFF));
    });
  }
  painter.restore();
}

void PaintText(QPainter& painter, const ChartText& text) {
  const QFont font = ChartFont(text.pointSize, text.bold);
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  const QString line = BytesToQString(text.text);
  const double width = metrics.horizontalAdvance(line);
  double x = text.box.x;
  if (text.align == TextAlign::Centre) x += (text.box.width - width) / 2;
  if (text.align == TextAlign::Right) x += text.box.width - width;
  painter.drawText(QPointF(x, text.box.y + metrics.ascent()), line);
}

// The picture file at each of its parts, or its fallback texts when it
// cannot be loaded. Each file is read once per page.
void PaintImageFile(QPainter& painter, const ChartImageFile& file,
                    std::map<std::string, QImage>& loaded) {
  auto found = loaded.find(file.path);
  if (found == loaded.end()) found = loaded.emplace(file.path, LoadPictureFile(file.path)).first;
  const QImage& image = found->second;
  if (image.isNull()) {
    for (const ChartText& text : file.fallback) PaintText(painter, text);
    return;
  }
  for (const ChartImagePart& part : file.parts) {
    painter.save();
    if (part.clipped)
      painter.setClipRect(QRectF(part.clip.x, part.clip.y, part.clip.width, part.clip.height));
    painter.drawImage(
        QRectF(part.x, part.y, image.width() * part.scale, image.height() * part.scale), image);
    painter.restore();
  }
}

}  // namespace

double QtTextMeasure::Width(std::string_view text, double pointSize, bool bold) const {
  const QFontMetricsF metrics(ChartFont(pointSize, bold),
                              const_cast<QPaintDevice*>(&MeasuringDevice()));
  return metrics.horizontalAdvance(BytesToQString(std::string(text)));
}

void PaintChartPage(QPainter& painter, const ChartPage& page, ChartColors colors) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const ChartPicture& picture : page.pictures) PaintOnePicture(painter, picture, colors);

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(96, 96, 96), 0.5));
  for (const ChartFrame& frame : page.frames) {
    const ChartRect& r = frame.rect;
    if (frame.line)
      painter.drawLine(QPointF(r.x, r.y), QPointF(r.Right(), r.y));
    else
      painter.drawRect(QRectF(r.x, r.y, r.width, r.height));
  }

  painter.setPen(Qt::black);
  for (const ChartText& text : page.texts) PaintText(painter, text);

  // Custom staffs: their picture files, or their texts in black.
  std::map<std::string, QImage> loaded;
  for (const ChartImageFile& file : page.imageFiles) PaintImageFile(painter, file, loaded);
  painter.restore();
}

}  // namespace holvinde
