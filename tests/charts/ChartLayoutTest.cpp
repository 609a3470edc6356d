#include <gtest/gtest.h>

#include "FixedMeasure.h"
#include "core/charts/ChartLayout.h"
#include "core/data/BuiltInFingerings.h"

namespace holvinde {
namespace {

const ChartTitles kTitles{"BuiltIn Fingerings", "Alto recorder in F"};

ChartDocument Layout(const ChartOptions& options, FingeringTable* table = nullptr) {
  FingeringTable builtIn;
  FillBuiltIn(builtIn);
  const NoteNaming naming;
  const std::vector<ChartNote> notes =
      BuildChartContent(table ? *table : builtIn, naming, true, options);
  return LayoutChart(notes, kTitles, options, testing::FixedMeasure{});
}

bool Inside(const ChartRect& inner, const ChartRect& outer) {
  constexpr double kSlack = 0.01;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.Right() <= outer.Right() + kSlack && inner.Bottom() <= outer.Bottom() + kSlack;
}

bool Overlap(const ChartRect& a, const ChartRect& b) {
  constexpr double kSlack = 0.01;
  return a.x < b.Right() - kSlack && b.x < a.Right() - kSlack && a.y < b.Bottom() - kSlack &&
         b.y < a.Bottom() - kSlack;
}

std::vector<std::string> Texts(const ChartPage& page) {
  std::vector<std::string> texts;
  for (const ChartText& text : page.texts) texts.push_back(text.text);
  return texts;
}

bool Holds(const ChartPage& page, const std::string& text) {
  const std::vector<std::string> texts = Texts(page);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// What every page of every chart keeps to: the header, the key and the
// page number; cells apart from each other, within the page's margins and
// off the header and key; every text and picture of a cell inside it.
void ExpectSoundPages(const ChartDocument& doc) {
  const ChartRect page{0, 0, doc.width, doc.height};
  const ChartRect printable{20, 20, doc.width - 40, doc.height - 40};
  for (std::size_t p = 0; p < doc.pages.size(); ++p) {
    const ChartPage& chartPage = doc.pages[p];
    EXPECT_TRUE(Holds(chartPage, kTitles.caption)) << p;
    EXPECT_TRUE(Holds(chartPage, kTitles.instrument)) << p;
    EXPECT_TRUE(Holds(chartPage, "closed")) << "the key, page " << p;
    EXPECT_TRUE(Holds(chartPage, "trill finger")) << "the key, page " << p;
    EXPECT_TRUE(Holds(chartPage,
                      "Page " + std::to_string(p + 1) + " of " + std::to_string(doc.pages.size())));
    for (const ChartText& text : chartPage.texts) {
      EXPECT_TRUE(Inside(text.box, printable)) << text.text;
      EXPECT_LE(testing::FixedMeasure{}.Width(text.text, text.pointSize, text.bold),
                text.box.width + 0.01)
          << text.text;
    }
    for (std::size_t a = 0; a < chartPage.cells.size(); ++a) {
      EXPECT_TRUE(Inside(chartPage.cells[a], printable));
      for (std::size_t b = a + 1; b < chartPage.cells.size(); ++b)
        EXPECT_FALSE(Overlap(chartPage.cells[a], chartPage.cells[b])) << a << " " << b;
    }
    // The key's frame is the only frame below the cells.
    for (const ChartRect& cell : chartPage.cells)
      for (const ChartFrame& frame : chartPage.frames)
        if (!frame.line && frame.rect.width > doc.width / 2) {
          EXPECT_LE(cell.Bottom(), frame.rect.y) << "a cell runs into the key";
        }
  }
  (void)page;
}

TEST(ChartLayout, AllOctavesOnePageEach) {
  ChartOptions options;
  options.scope = kChartAll;
  const ChartDocument doc = Layout(options);
  EXPECT_NEAR(doc.width, 595.3, 0.1);
  EXPECT_NEAR(doc.height, 841.9, 0.1);
  ASSERT_EQ(doc.pages.size(), 3u);
  ExpectSoundPages(doc);
  const NoteNaming naming;
  for (int octave = 0; octave < 3; ++octave) {
    EXPECT_TRUE(Holds(doc.pages[octave], "Octave " + std::to_string(octave + 1)));
    EXPECT_EQ(doc.pages[octave].cells.size(), 12u);
    for (const std::string& name : naming.currentNoteNames)
      EXPECT_TRUE(Holds(doc.pages[octave], name)) << name << " on page " << octave;
  }
}

TEST(ChartLayout, LetterPaper) {
  ChartOptions options;
  options.paper = PaperKind::Letter;
  const ChartDocument doc = Layout(options);
  EXPECT_EQ(doc.width, 612);
  EXPECT_EQ(doc.height, 792);
  ExpectSoundPages(doc);
}

TEST(ChartLayout, OverviewFitsThirtySixNotesOnOnePage) {
  for (PaperKind paper : {PaperKind::A4, PaperKind::Letter}) {
    ChartOptions options;
    options.scope = kChartOverview;
    options.paper = paper;
    const ChartDocument doc = Layout(options);
    ASSERT_EQ(doc.pages.size(), 1u);
    ExpectSoundPages(doc);
    const std::vector<ChartRect>& cells = doc.pages[0].cells;
    ASSERT_EQ(cells.size(), 36u);
    // Three rows of twelve.
    for (std::size_t i = 0; i < cells.size(); ++i) {
      EXPECT_DOUBLE_EQ(cells[i].y, cells[i - i % 12].y);
      if (i % 12 > 0) {
        EXPECT_GT(cells[i].x, cells[i - 1].x);
      }
    }
    EXPECT_LT(cells[11].Bottom(), cells[12].y);
    EXPECT_LT(cells[23].Bottom(), cells[24].y);
    // Nine pieces for each note that has a standard fingering.
    FingeringTable builtIn;
    FillBuiltIn(builtIn);
    std::size_t standards = 0;
    for (const ChartNote& note : BuildChartContent(builtIn, NoteNaming{}, true, options))
      standards += note.fingerings.size();
    std::size_t pieces = 0;
    for (const ChartPicture& picture : doc.pages[0].pictures)
      pieces += picture.scale < 1 ? 1 : 0;  // the key's pieces and the staffs are larger
    EXPECT_EQ(pieces, standards * 9);
    EXPECT_GT(standards, 30u);
  }
}

TEST(ChartLayout, CrowdedNotesFlowOnWithoutSplittingACell) {
  FingeringTable table;
  FillBuiltIn(table);
  // Every note of octave 1 with eight alternates and long texts.
  const std::string text(150, 'w');
  for (int note = 0; note < 12; ++note)
    for (int position = 0; position <= 8; ++position) {
      const int slot = note * 100 + position;
      table.SetCode(slot, "dc-c-c-c-c-c-c-c-c-c-o-00");
      table.SetText(slot, text.substr(0, 70) + " " + text.substr(0, 60));
    }
  ChartOptions options;
  const ChartDocument doc = Layout(options, &table);
  ASSERT_GT(doc.pages.size(), 1u);
  ExpectSoundPages(doc);
  EXPECT_TRUE(Holds(doc.pages[1], "Octave 1 (continued)"));
  std::size_t cells = 0;
  for (const ChartPage& page : doc.pages) cells += page.cells.size();
  EXPECT_EQ(cells, 12u);
}

TEST(ChartLayout, HeadingsNameTheFile) {
  ChartOptions options;
  FingeringTable builtIn;
  FillBuiltIn(builtIn);
  const ChartTitles titles{"Bl\xc3\xa4ser-Griffe", "Bass recorder in F"};
  const ChartDocument doc = LayoutChart(BuildChartContent(builtIn, NoteNaming{}, true, options),
                                        titles, options, testing::FixedMeasure{});
  EXPECT_TRUE(Holds(doc.pages[0], "Bl\xc3\xa4ser-Griffe"));
  EXPECT_TRUE(Holds(doc.pages[0], "Bass recorder in F"));
}

}  // namespace
}  // namespace holvinde
