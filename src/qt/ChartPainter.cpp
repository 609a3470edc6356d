#include "qt/ChartPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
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

// One area of a picture as the chart prints it: a shape's area with the
// ink of its colour. A plain rectangle keeps its box, which a PDF states in
// a few bytes where the path takes five points.
struct PrintedArea {
  QPainterPath path;
  QBrush brush;
  bool hatch = false;  // the Black&White trill hatch, a pattern of its own
  Rgb ink = 0;         // the solid colour when not a hatch
  std::optional<QRectF> box;
  // A whole circle: its centre and diameter. A PDF draws it as a dot, a
  // round-capped line of no length as wide as the circle, in a few bytes
  // where the circle's four curves take two hundred.
  bool disc = false;
  QPointF centre;
  double diameter = 0;
  // A line drawn with round caps and joins: its centre line and width,
  // which a PDF strokes natively instead of filling the line's outline.
  bool stroke = false;
  QPainterPath centreLine;
  double width = 0;
};

// A picture as the chart prints it: its areas in painting order, made once
// per picture and colours and drawn as often as the picture shows.
struct PrintedPicture {
  std::vector<PrintedArea> areas;
};

// The rectangle a path is, when it is one: a closed run of four axis-parallel
// sides.
std::optional<QRectF> RectangleOf(const QPainterPath& path) {
  const int count = path.elementCount();
  if (count != 5) return std::nullopt;
  for (int i = 0; i < count; ++i) {
    const QPainterPath::Element& e = path.elementAt(i);
    if (i == 0 ? !e.isMoveTo() : !e.isLineTo()) return std::nullopt;
    if (i > 0) {
      const QPainterPath::Element& before = path.elementAt(i - 1);
      if (e.x != before.x && e.y != before.y) return std::nullopt;
    }
  }
  const QPainterPath::Element first = path.elementAt(0);
  const QPainterPath::Element last = path.elementAt(4);
  if (first.x != last.x || first.y != last.y) return std::nullopt;
  return path.boundingRect();
}

const PrintedPicture* Printed(int bitmapId, ChartColors colors) {
  static std::map<std::pair<int, ChartColors>, std::unique_ptr<PrintedPicture>> cache;
  const auto key = std::make_pair(bitmapId, colors);
  const auto found = cache.find(key);
  if (found != cache.end()) return found->second.get();
  std::unique_ptr<PrintedPicture> printed;
  if (const auto description = LoadVectorPicture(bitmapId)) {
    printed = std::make_unique<PrintedPicture>();
    const auto add = [&](const QPainterPath& path, Rgb colour, const VectorShape* shape) {
      PrintedArea area;
      area.path = path;
      area.hatch = PrintedAsHatch(colour, colors);
      if (area.hatch) {
        area.brush = HatchBrush();
      } else {
        area.ink = PrintedColor(colour, colors);
        area.brush =
            QBrush(QColor((area.ink >> 16) & 0xFF, (area.ink >> 8) & 0xFF, area.ink & 0xFF));
      }
      area.box = RectangleOf(path);
      if (shape != nullptr && shape->kind == ShapeKind::Ellipse && !shape->clip &&
          shape->radiusX == shape->radiusY && shape->radiusX > 0) {
        area.disc = true;
        area.centre = QPointF(shape->centre.x, shape->centre.y);
        area.diameter = 2 * shape->radiusX;
      }
      if (shape != nullptr && shape->kind == ShapeKind::Path && shape->strokeWidth > 0 &&
          !shape->clip) {
        area.stroke = true;
        area.centreLine = ToPainterPath(shape->path);
        area.width = shape->strokeWidth;
      }
      printed->areas.push_back(std::move(area));
    };
    if (!description->transparentBackground) {
      QPainterPath background;
      background.addRect(QRectF(0, 0, description->width, description->height));
      add(background, description->background, nullptr);
    }
    for (const VectorShape& shape : description->shapes)
      add(VectorShapeArea(shape), shape.colour, &shape);
  }
  return cache.emplace(key, std::move(printed)).first->second.get();
}

bool SameClip(const ChartPicture& a, const ChartPicture& b) {
  if (a.clipped != b.clipped) return false;
  return !a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y &&
                        a.clip.width == b.clip.width && a.clip.height == b.clip.height);
}

// The pictures of one clip (a cell's, or none), each at its place. The
// pictures of a clip never overlap one another, so only each picture's own
// areas must keep their order: the areas are drawn in rounds, each round
// one ink for every picture whose next areas have it, so that a page states
// each colour once per round instead of once per shape.
void PaintClipGroup(QPainter& painter, const ChartPicture* begin, const ChartPicture* end,
                    ChartColors colors) {
  struct Queue {
    const PrintedPicture* printed;
    QTransform place;
    double scale;  // of lengths: a line's width, a dot's diameter
    std::size_t next = 0;
  };
  std::vector<Queue> queues;
  for (const ChartPicture* picture = begin; picture != end; ++picture)
    if (const PrintedPicture* printed = Printed(picture->bitmapId, colors)) {
      const double scale = picture->scale;
      // A turned picture: its (u, v) at (x + v, y - u), scaled.
      const QTransform place = picture->turned
                                   ? QTransform(0, -scale, scale, 0, picture->x, picture->y)
                                   : QTransform::fromScale(scale, scale) *
                                         QTransform::fromTranslate(picture->x, picture->y);
      queues.push_back({printed, place, scale});
    }
  bool inking = false;  // whether the painter holds a solid ink, `inked`
  Rgb inked = 0;
  std::vector<QRectF> rects;
  std::vector<QPainterPath> paths;
  std::vector<std::pair<double, QPointF>> dots;        // diameter and centre
  std::vector<std::pair<double, QPainterPath>> lines;  // width and centre line
  for (std::size_t first = 0; first < queues.size();) {
    Queue& leading = queues[first];
    if (leading.next >= leading.printed->areas.size()) {
      ++first;
      continue;
    }
    const PrintedArea& head = leading.printed->areas[leading.next];
    if (head.hatch) {
      // A hatch is anchored to its picture: drawn alone, its pattern
      // placed and scaled with it.
      QBrush brush = head.brush;
      brush.setTransform(brush.transform() * leading.place);
      painter.setBrush(brush);
      inking = false;
      painter.drawPath(leading.place.map(head.path));
      ++leading.next;
      continue;
    }
    const Rgb ink = head.ink;
    if (!inking || inked != ink) {
      painter.setBrush(head.brush);
      inking = true;
      inked = ink;
    }
    rects.clear();
    paths.clear();
    dots.clear();
    lines.clear();
    for (std::size_t q = first; q < queues.size(); ++q) {
      Queue& queue = queues[q];
      const std::vector<PrintedArea>& areas = queue.printed->areas;
      for (; queue.next < areas.size(); ++queue.next) {
        const PrintedArea& area = areas[queue.next];
        if (area.hatch || area.ink != ink) break;
        if (area.stroke)
          lines.emplace_back(area.width * queue.scale, queue.place.map(area.centreLine));
        else if (area.disc)
          dots.emplace_back(area.diameter * queue.scale, queue.place.map(area.centre));
        else if (area.box)
          rects.push_back(queue.place.mapRect(*area.box));
        else
          paths.push_back(queue.place.map(area.path));
      }
    }
    if (!rects.empty()) painter.drawRects(rects.data(), static_cast<int>(rects.size()));
    for (const QPainterPath& path : paths) painter.drawPath(path);
    if (!dots.empty()) {
      // The dots of each size with one pen.
      std::sort(dots.begin(), dots.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      std::vector<QPointF> centres;
      for (std::size_t d = 0; d < dots.size();) {
        const double diameter = dots[d].first;
        centres.clear();
        for (; d < dots.size() && dots[d].first == diameter; ++d) centres.push_back(dots[d].second);
        painter.setPen(QPen(head.brush, diameter, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPoints(centres.data(), static_cast<int>(centres.size()));
      }
      painter.setPen(Qt::NoPen);
    }
    if (!lines.empty()) {
      // The lines of each width as one path, stroked with one pen.
      painter.setBrush(Qt::NoBrush);
      inking = false;
      std::sort(lines.begin(), lines.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      for (std::size_t l = 0; l < lines.size();) {
        const double width = lines[l].first;
        QPainterPath path;
        for (; l < lines.size() && lines[l].first == width; ++l) path.addPath(lines[l].second);
        painter.setPen(QPen(head.brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
      }
      painter.setPen(Qt::NoPen);
    }
  }
}

// The pictures of a page, each kept to its clip. Consecutive pictures of
// one clip (a cell's) share it: a PDF states a clip once per cell, not once
// per piece.
void PaintPictures(QPainter& painter, const std::vector<ChartPicture>& pictures,
                   ChartColors colors) {
  painter.save();
  painter.setPen(Qt::NoPen);
  const ChartPicture* data = pictures.data();
  for (std::size_t i = 0; i < pictures.size();) {
    std::size_t end = i + 1;
    while (end < pictures.size() && SameClip(pictures[i], pictures[end])) ++end;
    painter.save();
    const ChartPicture& picture = pictures[i];
    if (picture.clipped)
      painter.setClipRect(
          QRectF(picture.clip.x, picture.clip.y, picture.clip.width, picture.clip.height));
    PaintClipGroup(painter, data + i, data + end, colors);
    painter.restore();
    i = end;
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
