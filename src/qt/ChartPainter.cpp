#include "qt/ChartPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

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

// A picture as the chart prints it: each shape's area as one path with the
// brush of its colour, made once per picture and colours and drawn as often
// as the picture shows.
struct PrintedPicture {
  std::vector<std::pair<QPainterPath, QBrush>> areas;
};

const PrintedPicture* Printed(int bitmapId, ChartColors colors) {
  static std::map<std::pair<int, ChartColors>, std::unique_ptr<PrintedPicture>> cache;
  const auto key = std::make_pair(bitmapId, colors);
  const auto found = cache.find(key);
  if (found != cache.end()) return found->second.get();
  std::unique_ptr<PrintedPicture> printed;
  if (const auto description = LoadVectorPicture(bitmapId)) {
    printed = std::make_unique<PrintedPicture>();
    const auto brush = [colors](Rgb colour) {
      if (PrintedAsHatch(colour, colors)) return HatchBrush();
      const Rgb shown = PrintedColor(colour, colors);
      return QBrush(QColor((shown >> 16) & 0xFF, (shown >> 8) & 0xFF, shown & 0xFF));
    };
    if (!description->transparentBackground) {
      QPainterPath background;
      background.addRect(QRectF(0, 0, description->width, description->height));
      printed->areas.emplace_back(background, brush(description->background));
    }
    for (const VectorShape& shape : description->shapes)
      printed->areas.emplace_back(VectorShapeArea(shape), brush(shape.colour));
  }
  return cache.emplace(key, std::move(printed)).first->second.get();
}

// The pictures of a page, each kept to its clip. Consecutive pictures of
// one clip (a cell's) share it: a PDF states a clip once per cell, not once
// per piece.
void PaintPictures(QPainter& painter, const std::vector<ChartPicture>& pictures,
                   ChartColors colors) {
  const QTransform base = painter.transform();
  const ChartPicture* clipOf = nullptr;  // the picture whose clip is set
  const auto sameClip = [](const ChartPicture& a, const ChartPicture& b) {
    if (a.clipped != b.clipped) return false;
    return !a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y &&
                          a.clip.width == b.clip.width && a.clip.height == b.clip.height);
  };
  for (const ChartPicture& picture : pictures) {
    const PrintedPicture* printed = Printed(picture.bitmapId, colors);
    if (printed == nullptr) continue;
    if (clipOf == nullptr || !sameClip(*clipOf, picture)) {
      if (clipOf != nullptr) painter.restore();
      painter.save();
      painter.setTransform(base);
      if (picture.clipped)
        painter.setClipRect(
            QRectF(picture.clip.x, picture.clip.y, picture.clip.width, picture.clip.height));
      clipOf = &picture;
    }
    painter.setTransform(QTransform::fromScale(picture.scale, picture.scale) *
                         QTransform::fromTranslate(picture.x, picture.y) * base);
    for (const auto& [area, brush] : printed->areas) painter.fillPath(area, brush);
  }
  if (clipOf != nullptr) painter.restore();
  painter.setTransform(base);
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
  // The chart's font is drawn without shaping (no kerning, no ligatures),
  // so a line is as wide as its characters' advances together: each
  // character is measured once per font.
  std::string fontKey(sizeof pointSize + 1, '\0');
  std::memcpy(fontKey.data(), &pointSize, sizeof pointSize);
  fontKey.back() = bold ? 'b' : 'r';
  auto font = advances_.find(fontKey);
  if (font == advances_.end()) {
    font = advances_
               .emplace(fontKey, std::make_unique<FontAdvances>(ChartFont(pointSize, bold),
                                                                &MeasuringDevice()))
               .first;
  }
  FontAdvances& advances = *font->second;
  double width = 0;
  const QString line = BytesToQString(std::string(text));
  for (qsizetype i = 0; i < line.size(); ++i) {
    const bool pair = line[i].isHighSurrogate() && i + 1 < line.size();
    const char32_t code = pair ? QChar::surrogateToUcs4(line[i], line[i + 1]) : line[i].unicode();
    auto known = advances.widths.find(code);
    if (known == advances.widths.end())
      known = advances.widths
                  .emplace(code, advances.metrics.horizontalAdvance(line.mid(i, pair ? 2 : 1)))
                  .first;
    width += known->second;
    if (pair) ++i;
  }
  return width;
}

double ChartTextAscent(double pointSize, bool bold) {
  const QFontMetricsF metrics(ChartFont(pointSize, bold),
                              const_cast<QPaintDevice*>(&MeasuringDevice()));
  return metrics.ascent();
}

void PaintChartPage(QPainter& painter, const ChartPage& page, ChartColors colors) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  PaintPictures(painter, page.pictures, colors);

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
