#include "qt/ChartWriter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <string_view>

#include "core/charts/ChartLayout.h"
#include "core/io/AtomicFileWriter.h"
#include "qt/ChartPainter.h"
#include "qt/ChartSvg.h"
#include "qt/QtText.h"

namespace holvinde {

namespace {

// Texts of fingering files are bytes of either encoding, names and captions
// too. Each is read whole by the program's rule, as the window reads it, and
// handed to the layout as UTF-8, which it measures and wraps.
std::string DisplayUtf8(const std::string& bytes) {
  const QByteArray utf8 = BytesToQString(bytes).toUtf8();
  return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

std::vector<ChartNote> DisplayNotes(std::vector<ChartNote> notes) {
  for (ChartNote& note : notes) {
    note.name = DisplayUtf8(note.name);
    for (ChartFingering& fingering : note.fingerings) {
      fingering.label = DisplayUtf8(fingering.label);
      fingering.marker = DisplayUtf8(fingering.marker);
      fingering.text = DisplayUtf8(fingering.text);
    }
    for (ChartLabel& label : note.labels) label.text = DisplayUtf8(label.text);
    for (std::string& message : note.messages) message = DisplayUtf8(message);
  }
  return notes;
}

bool PaintPdf(QIODevice& device, const ChartDocument& document, const ChartTitles& titles,
              const ChartOptions& options) {
  QPdfWriter writer(&device);
  writer.setResolution(72);
  writer.setPageSize(
      QPageSize(options.paper == PaperKind::Letter ? QPageSize::Letter : QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setTitle(BytesToQString(titles.caption + " - " + titles.instrument));
  writer.setCreator(QStringLiteral("Holvinde"));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  for (std::size_t i = 0; i < document.pages.size(); ++i) {
    if (i > 0) writer.newPage();
    PaintChartPage(painter, document.pages[i], options.colors);
  }
  return painter.end();
}

// The SVG is written by the chart's own SVG writer (ChartSvg), not painted.
bool PaintSvg(QIODevice& device, const ChartDocument& document, const ChartTitles& titles,
              const ChartOptions& options) {
  const QByteArray svg =
      ChartSvg(document, DisplayUtf8(titles.caption + " - " + titles.instrument), options.colors);
  return device.write(svg) == svg.size();
}

// The failure of a chart some text of which cannot stand whole on it: the
// message names the first such text.
Outcome TextTooLong(const ChartDocument& document, const std::string& path) {
  std::string text = document.unfitted.front();
  constexpr std::size_t kShown = 60;
  if (text.size() > kShown) {
    text.resize(kShown);
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
      text.pop_back();
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
    text += "...";
  }
  return Outcome::Failure(std::string(kChartTextTooLongMessage) + " (\"" + text + "\")", path);
}

// Qt for drawing when no application runs yet (the command line): on the
// offscreen platform unless a display is at hand.
std::unique_ptr<QGuiApplication> StartQtIfNeeded() {
  if (QGuiApplication::instance() != nullptr) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "holvinde-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

ChartWriteResult WriteChart(const ChartRequest& request) {
  const std::string& path = request.path;
  const ChartFormat format = request.format;
  const ChartOptions& options = request.options;
  const ChartTitles& titles = request.titles;
  const auto qt = StartQtIfNeeded();
  const QtTextMeasure measure;
  const ChartTitles shownTitles{DisplayUtf8(titles.caption), DisplayUtf8(titles.instrument),
                                titles.recorderType};
  const ChartDocument document =
      LayoutChart(DisplayNotes(request.notes), shownTitles, options, measure);
  // Nothing is left out silently: a chart that cannot show a text whole is
  // not written.
  if (!document.unfitted.empty()) return {TextTooLong(document, path)};

  // The chart is painted into memory and written by the program's one
  // writer, as reports are: every hard link sees the new chart, an old file
  // keeps its mode and owner and stays as it was when anything fails.
  AtomicFileWriter file(path);
  const auto cannotWrite = [&file, &path] {
    return ChartWriteResult{
        Outcome::Failure(std::string(kCannotWriteChartMessage), path, file.Error())};
  };
  if (!file.Open()) return cannotWrite();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const bool painted = format == ChartFormat::Pdf ? PaintPdf(buffer, document, titles, options)
                                                  : PaintSvg(buffer, document, titles, options);
  buffer.close();
  if (!painted) {
    file.Discard();
    return {Outcome::Failure("the chart could not be drawn", path)};
  }
  if (!file.Write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) ||
      !file.Commit())
    return cannotWrite();
  return {Outcome::Success(), static_cast<int>(document.pages.size())};
}

}  // namespace holvinde
