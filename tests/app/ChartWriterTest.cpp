#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include "TempFolder.h"
#include "core/charts/ChartContent.h"
#include "core/charts/ChartLayout.h"
#include "core/data/BuiltInFingerings.h"
#include "qt/ChartPainter.h"
#include "qt/ChartWriter.h"

namespace holvinde {
namespace {

using test::TempFolder;

class ChartWriterTest : public ::testing::Test {
 protected:
  ChartWriterTest() {
    FillBuiltIn(table);
    SelectNoteNames(naming, 0);
    options.scope = kChartOverview;
  }
  ChartWriteResult Write(const std::string& path, ChartFormat format = ChartFormat::Pdf) const {
    const std::vector<ChartNote> notes = BuildChartContent(table, naming, true, options);
    return WriteChart({path, format, notes, {"BuiltIn Fingerings", "Alto recorder in F"}, options});
  }

  TempFolder folder;
  FingeringTable table;
  NoteNaming naming;
  ChartOptions options;
};

TEST_F(ChartWriterTest, WritesEachFormatAndCountsThePages) {
  const ChartWriteResult pdf = Write(folder.PathOf("c.pdf"));
  EXPECT_TRUE(pdf.outcome.ok);
  EXPECT_EQ(pdf.pages, 1);
  EXPECT_EQ(folder.Read("c.pdf").substr(0, 5), "%PDF-");
  const ChartWriteResult svg = Write(folder.PathOf("c.svg"), ChartFormat::Svg);
  EXPECT_TRUE(svg.outcome.ok);
  EXPECT_NE(folder.Read("c.svg").find("<svg"), std::string::npos);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"c.pdf", "c.svg"}));
}

// Every hard link of the file sees the new chart, and the file keeps its
// mode, as reports do.
TEST_F(ChartWriterTest, WritesThroughEveryHardLinkAndKeepsTheMode) {
  const std::string path = folder.Write("linked.pdf", "old");
  ASSERT_EQ(::link(path.c_str(), folder.PathOf("second.pdf").c_str()), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(Write(path).outcome.ok);
  EXPECT_EQ(folder.Read("second.pdf").substr(0, 5), "%PDF-");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(info.st_nlink, 2u);
}

TEST_F(ChartWriterTest, AFailureNamesTheFileAndTheSystemsReason) {
  struct Case {
    const char* name;
    std::string path;
    std::errc reason;
  };
  const Case cases[] = {
      {"missing folder", folder.PathOf("none/c.pdf"), std::errc::no_such_file_or_directory},
      {"a folder", folder.Path(), std::errc::is_a_directory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartWriteResult result = Write(c.path);
    EXPECT_FALSE(result.outcome.ok);
    EXPECT_EQ(result.outcome.message, "Cannot write chart file");
    EXPECT_EQ(result.outcome.path, c.path);
    EXPECT_EQ(result.outcome.reason, std::make_error_code(c.reason));
    EXPECT_EQ(result.pages, 0);
  }
  EXPECT_TRUE(folder.Entries().empty()) << "nothing is left behind";
}

// The elements of an SVG by name, and whether it parsed whole.
struct SvgElements {
  bool parsed = false;
  std::map<std::string, int> counts;
  std::vector<std::string> fills;
  int clippedGroups = 0;
};

SvgElements ReadSvg(const std::string& text) {
  SvgElements svg;
  QXmlStreamReader reader(QByteArray::fromStdString(text));
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    ++svg.counts[reader.name().toString().toStdString()];
    const auto fill = reader.attributes().value("fill");
    if (!fill.isEmpty()) svg.fills.push_back(fill.toString().toStdString());
    if (!reader.attributes().value("clip-path").isEmpty()) ++svg.clippedGroups;
  }
  svg.parsed = !reader.hasError();
  return svg;
}

// The SVG of an octave: every picture described once and used where it
// shows, each cell's pictures clipped to it, small enough to mail; the
// Black&White hatch as a pattern and no colour in Black&White.
TEST_F(ChartWriterTest, SvgSharesItsShapesClipsEachCellAndHatchesInBlackAndWhite) {
  options.scope = kChartOctave;
  for (ChartColors colors :
       {ChartColors::Window, ChartColors::GrayMaroon, ChartColors::BlackWhite}) {
    SCOPED_TRACE(static_cast<int>(colors));
    options.colors = colors;
    const ChartWriteResult result = Write(folder.PathOf("o.svg"), ChartFormat::Svg);
    ASSERT_TRUE(result.outcome.ok);
    const std::string text = folder.Read("o.svg");
    EXPECT_LT(text.size(), 300000u);
    const SvgElements svg = ReadSvg(text);
    ASSERT_TRUE(svg.parsed);
    EXPECT_GE(svg.counts.at("use"), 12 * 9) << "every piece placed with <use>";
    // Each piece described once however often it shows.
    EXPECT_LT(svg.counts.at("g"), svg.counts.at("use"));
    // At least one clip path for each cell; the cells' groups are clipped.
    EXPECT_GE(svg.counts.at("clipPath"), 12);
    EXPECT_GE(svg.clippedGroups, 12);
    const bool blackWhite = colors == ChartColors::BlackWhite;
    EXPECT_EQ(svg.counts.count("pattern"), blackWhite ? 1u : 0u);
    for (const std::string& fill : svg.fills) {
      if (!blackWhite || fill[0] != '#') continue;
      const QColor colour(QString::fromStdString(fill));
      EXPECT_TRUE(colour.red() == colour.green() && colour.green() == colour.blue()) << fill;
    }
  }
}

// Black&White pages have no colour anywhere: pictures, staffs and texts all
// grey, white or black, on every page of the overview (whose octave 3 staff
// has notes out of the range, drawn red in colour) and of an octave.
TEST_F(ChartWriterTest, BlackAndWhitePagesHaveNoColour) {
  options.colors = ChartColors::BlackWhite;
  for (int scope : {kChartOverview, kChartOctave}) {
    options.scope = scope;
    options.octave = 2;  // the staff of octave 3 has notes out of the range
    const QtTextMeasure measure;
    const ChartDocument doc = LayoutChart(BuildChartContent(table, naming, true, options),
                                          {"BuiltIn", "Alto recorder in F"}, options, measure);
    for (size_t page = 0; page < doc.pages.size(); ++page) {
      QImage image(static_cast<int>(doc.width), static_cast<int>(doc.height), QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      PaintChartPage(painter, doc.pages[page], options.colors);
      painter.end();
      int coloured = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QColor c = image.pixelColor(x, y);
          coloured += std::max({std::abs(c.red() - c.green()), std::abs(c.green() - c.blue()),
                                std::abs(c.red() - c.blue())}) > 8
                          ? 1
                          : 0;
        }
      EXPECT_EQ(coloured, 0) << "scope " << scope << " page " << page;
    }
  }
}

// A text that cannot stand whole on the chart: no file, a message that
// names it.
TEST_F(ChartWriterTest, ATextTooLongForThePageIsNotWritten) {
  const std::vector<ChartNote> notes = BuildChartContent(table, naming, true, options);
  const std::string caption = std::string(500, 'x');
  for (ChartFormat format : {ChartFormat::Pdf, ChartFormat::Svg}) {
    const std::string path = folder.PathOf(format == ChartFormat::Pdf ? "l.pdf" : "l.svg");
    const ChartWriteResult result =
        WriteChart({path, format, notes, {caption, "Alto recorder in F"}, options});
    EXPECT_FALSE(result.outcome.ok);
    EXPECT_EQ(result.outcome.message.rfind("the chart cannot show every text whole", 0), 0u)
        << result.outcome.message;
    EXPECT_NE(result.outcome.message.find("xxxxxxxx"), std::string::npos);
    EXPECT_EQ(result.outcome.path, path);
  }
  EXPECT_TRUE(folder.Entries().empty());
}

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// What a browser shows of the SVG is what a PDF viewer shows of the PDF:
// the first page of each, rendered by headless Chromium and by poppler at
// 96 dots per inch, differ in few pixels (edges and text are smoothed
// differently; a staff strip running over its cell differs in thousands).
TEST_F(ChartWriterTest, SvgInChromiumLooksLikeThePdf) {
  std::string chromium;
  for (const char* name : {"chromium", "chromium-browser"})
    if (chromium.empty() && OnPath(name)) chromium = name;
  if (chromium.empty())
    GTEST_SKIP() << "chromium is not installed (Debian package chromium): the SVG was not "
                    "compared with the PDF in a browser";
  if (!OnPath("pdftoppm")) GTEST_SKIP() << "poppler-utils (pdftoppm) are not installed";
  // Black&White: the hatch too must look the same.
  {
    options.scope = kChartOctave;
    options.colors = ChartColors::BlackWhite;
    ASSERT_TRUE(Write(folder.PathOf("c.pdf")).outcome.ok);
    ASSERT_TRUE(Write(folder.PathOf("c.svg"), ChartFormat::Svg).outcome.ok);
    const std::string pdfCommand = "pdftoppm -r 96 -f 1 -l 1 -singlefile -png '" +
                                   folder.PathOf("c.pdf") + "' '" + folder.PathOf("pdf") + "'";
    ASSERT_EQ(std::system(pdfCommand.c_str()), 0);
    const std::string svgCommand =
        "timeout 120 " + chromium +
        " --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=794,1123 "
        "--user-data-dir='" +
        folder.PathOf("profile") + "' --screenshot='" + folder.PathOf("svg.png") + "' 'file://" +
        folder.PathOf("c.svg") + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(svgCommand.c_str()), 0);
    const QImage pdf(QString::fromStdString(folder.PathOf("pdf.png")));
    const QImage svg(QString::fromStdString(folder.PathOf("svg.png")));
    ASSERT_FALSE(pdf.isNull());
    ASSERT_FALSE(svg.isNull());
    const int width = std::min(pdf.width(), svg.width());
    const int height = std::min(pdf.height(), svg.height());
    ASSERT_GT(width, 780);
    ASSERT_GT(height, 1100);
    // Pixels that differ by more than a quarter of the range, in blocks of
    // 2 x 2 pixels so a stroke half a pixel apart does not count.
    int differing = 0, blocks = 0;
    for (int y = 0; y + 1 < height; y += 2)
      for (int x = 0; x + 1 < width; x += 2) {
        int sum[2][3] = {};
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) {
            const QColor a = pdf.pixelColor(x + dx, y + dy), b = svg.pixelColor(x + dx, y + dy);
            sum[0][0] += a.red(), sum[0][1] += a.green(), sum[0][2] += a.blue();
            sum[1][0] += b.red(), sum[1][1] += b.green(), sum[1][2] += b.blue();
          }
        int largest = 0;
        for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(sum[0][c] - sum[1][c]));
        differing += largest > 4 * 64 ? 1 : 0;
        ++blocks;
      }
    EXPECT_LT(differing, blocks / 50) << differing << " of " << blocks << " blocks differ";
    std::filesystem::remove_all(folder.PathOf("profile"));
    for (const char* name : {"c.pdf", "c.svg", "pdf.png", "svg.png"})
      std::filesystem::remove(folder.PathOf(name));
  }
}

}  // namespace
}  // namespace holvinde
