#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FixedMeasure.h"
#include "core/charts/ChartLayout.h"
#include "core/data/BuiltInFingerings.h"
#include "core/resources/PieceImages.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StaffPictureChoice.h"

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
    // Every piece of a picture in a cell is kept to the cell, and so is
    // every staff strip, so nothing runs into a neighbour.
    for (const ChartPicture& picture : chartPage.pictures) {
      if (!picture.clipped) continue;
      const bool inSomeCell =
          std::any_of(chartPage.cells.begin(), chartPage.cells.end(),
                      [&](const ChartRect& cell) { return Inside(picture.clip, cell); });
      EXPECT_TRUE(inSomeCell) << picture.bitmapId;
    }
    for (const ChartPicture& picture : chartPage.pictures)
      for (const ChartRect& cell : chartPage.cells)
        if (DescribePiece(picture.bitmapId) &&
            Inside({picture.x + 6 * picture.scale, picture.y + 1, 1, 1}, cell)) {
          EXPECT_TRUE(picture.clipped) << picture.bitmapId;
          EXPECT_TRUE(Inside(picture.clip, cell)) << picture.bitmapId;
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

// The title of each page: "Octave N" on an octave's first page, "Octave N
// (continued)" on the others.
std::string PageTitle(const ChartPage& page) {
  for (const ChartText& text : page.texts)
    if (text.text.rfind("Octave ", 0) == 0 || text.text.rfind("Chosen notes", 0) == 0)
      return text.text;
  return {};
}

// The texts of a page inside the rect.
std::vector<const ChartText*> TextsInside(const ChartPage& page, const ChartRect& rect) {
  std::vector<const ChartText*> inside;
  for (const ChartText& text : page.texts)
    if (Inside(text.box, rect)) inside.push_back(&text);
  return inside;
}

// A heading of a section that starts below another on a page: its name,
// bold, below the page's header.
bool IsSectionHeading(const ChartText& text, const std::string& name) {
  return text.text == name && text.bold && text.box.y > 80;
}

// The octaves flow on: each note's heading once and in order, under its
// octave's heading, the octave that starts a page named in the page's title
// and one that starts lower on a page under a heading of its own, with at
// least one of its cells below it on that page. The built-in chart's
// octaves start with rows too tall for what the octave before leaves; a
// file without fingerings has small cells, and its octaves go on on the
// same page.
TEST(ChartLayout, AllOctavesFlowInOrderUnderTheirHeadings) {
  struct Case {
    const char* name;
    bool builtIn;
    PaperKind paper;
    bool flows;
  };
  const Case cases[] = {{"built-in", true, PaperKind::A4, false},
                        {"built-in on Letter", true, PaperKind::Letter, false},
                        {"no fingerings", false, PaperKind::A4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartOptions options;
    options.scope = kChartAll;
    options.paper = c.paper;
    FingeringTable empty;
    const ChartDocument doc = Layout(options, c.builtIn ? nullptr : &empty);
    ExpectSoundPages(doc);
    const NoteNaming naming;
    // What the pages say, from top to bottom: "Octave N" where an octave
    // starts, the note names of the cells.
    std::vector<std::string> said;
    int octave = 0;
    std::size_t startedLower = 0;
    for (const ChartPage& page : doc.pages) {
      const std::string title = PageTitle(page);
      EXPECT_FALSE(page.cells.empty()) << title << ": a page without a note";
      const std::string section = "Octave " + std::to_string(octave);
      if (title != section + " (continued)") {
        EXPECT_EQ(title, "Octave " + std::to_string(octave + 1));
        said.push_back(title);
        ++octave;
      }
      std::vector<std::pair<double, std::string>> lines;
      for (int next = octave + 1; next <= 3; ++next)
        for (const ChartText& text : page.texts)
          if (IsSectionHeading(text, "Octave " + std::to_string(next))) {
            lines.emplace_back(text.box.y, text.text);
            const bool cellBelow =
                std::any_of(page.cells.begin(), page.cells.end(),
                            [&](const ChartRect& cell) { return cell.y >= text.box.Bottom(); });
            EXPECT_TRUE(cellBelow) << text.text << " stands alone at the page's foot";
            octave = next;
            ++startedLower;
          }
      for (const ChartRect& cell : page.cells) {
        const std::vector<const ChartText*> texts = TextsInside(page, cell);
        ASSERT_FALSE(texts.empty());
        if (texts[0]->text.find("(continued)") == std::string::npos)
          lines.emplace_back(cell.y, texts[0]->text);
      }
      std::stable_sort(lines.begin(), lines.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      for (const auto& line : lines) said.push_back(line.second);
    }
    std::vector<std::string> expected;
    for (int each = 1; each <= 3; ++each) {
      expected.push_back("Octave " + std::to_string(each));
      expected.insert(expected.end(), naming.currentNoteNames.begin(),
                      naming.currentNoteNames.end());
    }
    EXPECT_EQ(said, expected);
    EXPECT_EQ(startedLower > 0, c.flows);
  }
}

// Read from a music stand: on every octave page of the built-in chart the
// fingering pictures are at least 40 mm tall with holes of 3 mm, texts at
// least 8 points, and the same on every page of the chart.
TEST(ChartLayout, LargeEnoughForAMusicStandAndTheSameOnEveryPage) {
  constexpr double kMillimetre = 72 / 25.4;
  for (PaperKind paper : {PaperKind::A4, PaperKind::Letter})
    for (int recorderType : {kAlto, kSoprano, kBass}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(paper)) + " " + std::to_string(recorderType));
      FingeringTable builtIn;
      FillBuiltIn(builtIn);
      NoteNaming naming;
      naming.recorderType = recorderType;
      SelectNoteNames(naming, 0);
      ChartOptions options;
      options.scope = kChartAll;
      options.paper = paper;
      const ChartDocument doc = LayoutChart(BuildChartContent(builtIn, naming, true, options),
                                            kTitles, options, testing::FixedMeasure{});
      EXPECT_TRUE(doc.unfitted.empty());
      EXPECT_GE(doc.pictureScale * 8 * ids::kPieceHeight, 40 * kMillimetre);
      EXPECT_GE(doc.pictureScale * 9, 3 * kMillimetre) << "a hole's rim is 9 pixels across";
      for (const ChartPage& page : doc.pages) {
        for (const ChartRect& cell : page.cells)
          for (const ChartText* text : TextsInside(page, cell))
            EXPECT_GE(text->pointSize, 8) << text->text;
        for (const ChartPicture& picture : page.pictures) {
          const bool piece = DescribePiece(picture.bitmapId).has_value();
          const bool inCell =
              std::any_of(page.cells.begin(), page.cells.end(), [&](const ChartRect& c) {
                return picture.clipped && picture.clip.x == c.x && picture.clip.y == c.y;
              });
          if (piece && inCell) {
            EXPECT_DOUBLE_EQ(picture.scale, doc.pictureScale);
          }
        }
      }
    }
}

// Pictures grow into the room a chart leaves: the standard fingerings of
// four notes are drawn much larger than those of a full octave.
TEST(ChartLayout, PicturesGrowIntoFreeRoom) {
  ChartOptions full;
  const ChartDocument crowded = Layout(full);
  ChartOptions four;
  four.includeAlternates = false;
  four.notes = {{0, 0}, {2, 0}, {4, 0}, {5, 0}};
  const ChartDocument roomy = Layout(four);
  ASSERT_EQ(roomy.pages.size(), 1u);
  EXPECT_EQ(PageTitle(roomy.pages[0]), "Chosen notes");
  EXPECT_GT(roomy.pictureScale, crowded.pictureScale * 1.4);
  ExpectSoundPages(roomy);
}

// The chart-wide scale climbs from 0.95 in steps of a tenth; the step that
// needs too much room is then halved three times, so the scale ends up to
// seven eighths of a step above the last tenth that fit. These charts run
// out of room between two tenths: their scale lies between them, the last
// tenth that fit grown by a whole number of eighths of a step (1.0125,
// 1.025 ... 1.0875), never the tenth itself.
TEST(ChartLayout, ScaleSearchRefinesTheStepThatFailed) {
  struct Case {
    const char* name;
    std::vector<ChartNoteChoice> notes;
    bool alternates;
    PaperKind paper;
  };
  const std::vector<ChartNoteChoice> fga = {{0, 0}, {2, 0}, {4, 0}};
  const Case cases[] = {{"F G A", fga, true, PaperKind::A4},
                        {"F G A standard only", fga, false, PaperKind::A4},
                        {"F G A on Letter", fga, false, PaperKind::Letter}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartOptions options;
    options.notes = c.notes;
    options.includeAlternates = c.alternates;
    options.paper = c.paper;
    const double scale = Layout(options).pictureScale;
    ASSERT_LT(scale, 4.0) << "the largest scale is no test of the refinement";
    // The last tenth at or below the scale, climbed as the search climbs.
    double tenth = 0.95;
    while (tenth * 1.1 <= scale + 1e-9) tenth *= 1.1;
    const double eighths = (scale / tenth - 1) / 0.0125;
    EXPECT_NEAR(eighths, std::round(eighths), 1e-6) << scale << " from " << tenth;
    EXPECT_GE(std::round(eighths), 1) << scale << " is a whole tenth: the step was not refined";
    EXPECT_LE(std::round(eighths), 7) << scale << " from " << tenth;
  }
}

// The pages a chart takes, as the key and the sections leave room: the
// standard fingerings of an octave are one page of A4 (Letter, 50 points
// shorter, takes a second for the last row); the octaves of the built-in
// chart flowing on need no more pages than each charted alone.
TEST(ChartLayout, PagesTheChartsTake) {
  struct Case {
    const char* name;
    PaperKind paper;
    std::size_t pages;
  };
  const Case cases[] = {{"A4", PaperKind::A4, 1}, {"Letter", PaperKind::Letter, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartOptions octave;
    octave.includeAlternates = false;
    octave.paper = c.paper;
    const ChartDocument doc = Layout(octave);
    if (c.pages > 0) {
      EXPECT_EQ(doc.pages.size(), c.pages);
    }
    std::size_t cells = 0;
    for (const ChartPage& page : doc.pages) cells += page.cells.size();
    EXPECT_EQ(cells, 12u);

    ChartOptions all;
    all.scope = kChartAll;
    all.paper = c.paper;
    std::size_t alone = 0;
    for (int each = 0; each < 3; ++each) {
      ChartOptions one = all;
      one.scope = kChartOctave;
      one.octave = each;
      alone += Layout(one).pages.size();
    }
    EXPECT_LE(Layout(all).pages.size(), alone);
  }
}

// The key's frame: the one outlined box wider than half the page.
ChartRect KeyFrame(const ChartPage& page, const ChartDocument& doc) {
  for (const ChartFrame& frame : page.frames)
    if (!frame.line && frame.rect.width > doc.width / 2) return frame.rect;
  ADD_FAILURE() << "a page without a key";
  return {};
}

// A short chart fills its one page (an octave's standard fingerings
// included): the pictures grow until the lowest cell reaches close to the
// key or a cell's pictures fill its width (a larger one would go to a row
// of its own), the same size in every cell, and no larger than a body of
// about 19 cm.
TEST(ChartLayout, AShortChartFillsItsPage) {
  struct Case {
    const char* name;
    std::vector<ChartNoteChoice> notes;
    bool alternates;
    PaperKind paper;
  };
  const std::vector<ChartNoteChoice> fga = {{0, 0}, {2, 0}, {4, 0}};
  const Case cases[] = {{"F G A", fga, true, PaperKind::A4},
                        {"F G A standard only", fga, false, PaperKind::A4},
                        {"F G A on Letter", fga, false, PaperKind::Letter},
                        {"one note", {{7, 1}}, false, PaperKind::A4},
                        {"octave 1 standard only", {}, false, PaperKind::A4}};
  constexpr double kMillimetre = 72 / 25.4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartOptions options;
    options.notes = c.notes;
    options.includeAlternates = c.alternates;
    options.paper = c.paper;
    const ChartDocument doc = Layout(options);
    ExpectSoundPages(doc);
    ASSERT_EQ(doc.pages.size(), 1u);
    const ChartPage& page = doc.pages[0];
    ASSERT_FALSE(page.cells.empty());
    double top = page.cells[0].y;
    double bottom = 0;
    for (const ChartRect& cell : page.cells) {
      top = std::min(top, cell.y);
      bottom = std::max(bottom, cell.Bottom());
    }
    const double keyTop = KeyFrame(page, doc).y;
    // Growth stops near the key, or where a row of a cell's pictures fills
    // the cell across (a larger picture would go to a row of its own).
    bool filledAcross = false;
    for (const ChartRect& cell : page.cells) {
      double left = cell.Right(), right = cell.x;
      for (const ChartPicture& picture : page.pictures)
        if (picture.clipped && DescribePiece(picture.bitmapId).has_value() &&
            Inside(picture.clip, cell)) {
          left = std::min(left, std::max(picture.x, cell.x));
          right =
              std::max(right, std::min(picture.x + ids::kPieceWidth * picture.scale, cell.Right()));
        }
      filledAcross = filledAcross || right - left >= 0.9 * cell.width;
    }
    EXPECT_TRUE(bottom - top >= 0.75 * (keyTop - top) || filledAcross)
        << "the page's lower part stays empty: cells from " << top << " to " << bottom
        << ", the key at " << keyTop;
    EXPECT_LE(doc.pictureScale * 8 * ids::kPieceHeight, 200 * kMillimetre);
    // Growing never splits a note's cell over rows or pages.
    for (const ChartPage& each : doc.pages)
      for (const ChartRect& cell : each.cells)
        for (const ChartText* text : TextsInside(each, cell))
          EXPECT_EQ(text->text.find("(continued)"), std::string::npos) << text->text;
    for (const ChartPage& each : doc.pages)
      for (const ChartPicture& picture : each.pictures)
        if (picture.clipped && DescribePiece(picture.bitmapId).has_value()) {
          EXPECT_DOUBLE_EQ(picture.scale, doc.pictureScale);
          // No picture cut by its cell's right side.
          EXPECT_LE(picture.x + ids::kPieceWidth * picture.scale, picture.clip.Right() + 0.01);
        }
  }
}

// Where a picture lies on the page: a turned one on its side, up and right
// of its corner.
ChartRect PieceBounds(const ChartPicture& picture) {
  const double across = ids::kPieceWidth * picture.scale;
  const double along = ids::kPieceHeight * picture.scale;
  if (picture.turned) return {picture.x, picture.y - across, along, across};
  return {picture.x, picture.y, across, along};
}

// The key's recorder lies on its side, as large as the chart's pictures (up
// to a body of 72 mm), its numbers at least 8 points, and nothing in the
// key overlaps: no text another, no text a symbol or the recorder. Lying
// down it leaves the cells most of the page: the key is far lower than the
// recorder is long.
TEST(ChartLayout, KeyRecorderLargeEnoughToReadAndUncrowded) {
  struct Case {
    const char* name;
    int scope;
    std::vector<ChartNoteChoice> notes;
    int recorderType;
    PaperKind paper;
  };
  const Case cases[] = {
      {"all octaves", kChartAll, {}, kAlto, PaperKind::A4},
      {"overview", kChartOverview, {}, kAlto, PaperKind::A4},
      {"bass on Letter", kChartOctave, {}, kBass, PaperKind::Letter},
      {"three notes", kChartOctave, {{0, 0}, {2, 0}, {4, 0}}, kAlto, PaperKind::A4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartOptions options;
    options.scope = c.scope;
    options.notes = c.notes;
    options.paper = c.paper;
    FingeringTable builtIn;
    FillBuiltIn(builtIn);
    NoteNaming naming;
    naming.recorderType = c.recorderType;
    SelectNoteNames(naming, 0);
    const ChartTitles titles{"BuiltIn Fingerings", "Some recorder", c.recorderType};
    const ChartDocument doc = LayoutChart(BuildChartContent(builtIn, naming, true, options), titles,
                                          options, testing::FixedMeasure{});
    for (const ChartPage& page : doc.pages) {
      const ChartRect key = KeyFrame(page, doc);
      std::vector<const ChartText*> numbers;
      for (const char* number : {"0", "1", "7"})
        for (const ChartText* text : TextsInside(page, key))
          if (text->text == number) numbers.push_back(text);
      ASSERT_EQ(numbers.size(), 3u);
      for (const ChartText* number : numbers) EXPECT_GE(number->pointSize, 8) << number->text;
      // Holes 1 and 7 are six rows of the recorder apart, along it.
      const double rowLength = (numbers[2]->box.x - numbers[1]->box.x) / 6;
      EXPECT_GE(rowLength + 1e-9, ids::kPieceHeight * std::min(doc.pictureScale, 1.25));
      EXPECT_DOUBLE_EQ(numbers[1]->box.y, numbers[2]->box.y);
      EXPECT_LT(numbers[0]->box.Right(), numbers[1]->box.x) << "the thumb's number left of 1";
      EXPECT_LT(key.height, 8 * ids::kPieceHeight * std::min(doc.pictureScale, 1.25) * 0.7)
          << "the key takes a band as high as a standing recorder";

      const std::vector<const ChartText*> texts = TextsInside(page, key);
      std::vector<ChartRect> pieces;
      std::size_t turned = 0;
      for (const ChartPicture& picture : page.pictures)
        if (!picture.clipped && Overlap(PieceBounds(picture), key)) {
          pieces.push_back(PieceBounds(picture));
          turned += picture.turned ? 1 : 0;
        }
      ASSERT_GE(pieces.size(), 8u + 6u) << "the recorder's pieces and the six symbols";
      EXPECT_GE(turned, 8u) << "the recorder lies on its side";
      for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b)
          EXPECT_FALSE(Overlap(texts[a]->box, texts[b]->box))
              << texts[a]->text << " / " << texts[b]->text;
        // A text's drawn part (its measured width from its left) clear of
        // every piece.
        ChartRect drawn = texts[a]->box;
        if (texts[a]->align == TextAlign::Left)
          drawn.width =
              testing::FixedMeasure{}.Width(texts[a]->text, texts[a]->pointSize, texts[a]->bold);
        for (const ChartRect& piece : pieces) EXPECT_FALSE(Overlap(drawn, piece)) << texts[a]->text;
      }
      for (const ChartRect& piece : pieces) EXPECT_TRUE(Inside(piece, key));
    }
  }
}

// A chart of chosen notes in sections (a piece's notes, then its trills):
// a section goes on on the page of the one before, under its heading: in
// the columns the last row leaves free when its cells fit there, else
// below when the heading and the section's first row fit; else it starts a
// page under its title, never leaving its heading alone at a page's foot.
TEST(ChartLayout, SectionsFollowOnThePageWhenTheirFirstRowFits) {
  FingeringTable builtIn;
  FillBuiltIn(builtIn);
  // F with twenty alternates with long texts: a cell taller than a page.
  FingeringTable tall = builtIn;
  for (int position = 0; position <= 20; ++position) {
    tall.SetCode(position, "dc-c-c-c-c-c-c-c-c-c-o-00");
    tall.SetText(position, "long" + std::to_string(position) + "x " + std::string(200, 'w'));
  }
  struct Case {
    const char* name;
    std::vector<ChartNoteChoice> notes;
    std::size_t inFirst;  // notes of the first section
    const FingeringTable* table;
    enum { kBeside, kBelow, kNewPage } where;
    std::size_t pages;  // 0: as many as the tall cell takes
  };
  // The first `count` notes of octave 1, then the F of octave 2 as a trill.
  const auto notesAndATrill = [](int count) {
    std::vector<ChartNoteChoice> notes;
    for (int note = 0; note < count; ++note) notes.push_back({note, 0});
    notes.push_back({0, 1});
    return notes;
  };
  const Case cases[] = {
      {"three notes and a trill", {{0, 0}, {2, 0}, {4, 0}}, 2, &builtIn, Case::kBeside, 1},
      // The octave's standard fingerings fill the first of the two pages
      // the chart needs anyway, and the trill goes on below the rest.
      {"an octave of notes and a trill", notesAndATrill(12), 12, &builtIn, Case::kBelow, 2},
      // Eleven notes take two pages; the last row goes to the second
      // whole, and the trill with it beside the notes.
      {"eleven notes and a trill", notesAndATrill(11), 11, &builtIn, Case::kBeside, 2},
      // A trill section whose first cell is taller than what is left.
      {"a note and a tall trill", {{2, 0}, {0, 0}}, 1, &tall, Case::kNewPage, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartOptions options;
    options.includeAlternates = c.table == &tall;
    options.notes = c.notes;
    std::vector<ChartNote> notes = BuildChartContent(*c.table, NoteNaming{}, true, options);
    ASSERT_EQ(notes.size(), c.notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i)
      notes[i].section = i < c.inFirst ? "Notes of the piece" : "Trills";
    const ChartDocument doc = LayoutChart(notes, kTitles, options, testing::FixedMeasure{});
    ExpectSoundPages(doc);
    ASSERT_FALSE(doc.pages.empty());
    EXPECT_TRUE(Holds(doc.pages[0], "Notes of the piece"));
    // Where "Trills" stands: a heading above the last cell on its page, or
    // the title of a page that starts with it.
    std::size_t headings = 0, titles = 0, beside = 0;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
      const ChartPage& page = doc.pages[p];
      for (const ChartText& text : page.texts) {
        if (IsSectionHeading(text, "Trills")) {
          ++headings;
          ASSERT_FALSE(page.cells.empty());
          const ChartRect& last = page.cells.back();
          EXPECT_GE(last.y, text.box.Bottom()) << "the trill's cell below its heading";
          EXPECT_TRUE(Inside({text.box.x, text.box.y, 1, 1},
                             {last.x, text.box.y, last.width, last.Bottom() - text.box.y}))
              << "the heading over the trill's cell";
          // The notes above the heading, or beside it and the trill.
          for (std::size_t cell = 0; cell + 1 < page.cells.size(); ++cell) {
            const ChartRect& note = page.cells[cell];
            EXPECT_FALSE(Overlap(note, text.box)) << "a note over the heading";
            if (note.Bottom() > text.box.y) {
              EXPECT_LE(note.Right(), last.x + 0.01) << "a note beside the trill, left of it";
              ++beside;
            }
          }
        }
        if (text.text == "Trills" && !text.bold) {
          ++titles;
          ASSERT_EQ(page.cells.size(), 1u);
          // It did not fit below the notes: what the page before left is
          // less than its heading and cell need.
          ASSERT_GT(p, 0u);
          const ChartPage& before = doc.pages[p - 1];
          double lowest = 0;
          for (const ChartRect& cell : before.cells) lowest = std::max(lowest, cell.Bottom());
          EXPECT_LT(KeyFrame(before, doc).y - 6 - lowest, page.cells[0].height + 30);
        }
      }
    }
    EXPECT_EQ(headings + titles, 1u);
    EXPECT_EQ(headings, c.where == Case::kNewPage ? 0u : 1u);
    EXPECT_EQ(beside > 0, c.where == Case::kBeside);
    if (c.pages > 0) {
      EXPECT_EQ(doc.pages.size(), c.pages);
    }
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
      for (const ChartRect& cell : cells)
        pieces += picture.clipped && picture.clip.x == cell.x && picture.clip.y == cell.y ? 1 : 0;
    EXPECT_EQ(pieces, standards * 9);
    // Each column without a fingering says so.
    std::size_t without = 0;
    for (const ChartText& text : doc.pages[0].texts)
      without += text.text == "no fingering" || text.text == "no" ? 1 : 0;
    EXPECT_EQ(without, 36 - standards);
    EXPECT_GT(standards, 30u);
  }
}

// The texts of the cells of the document, in order, with the lines of each
// paragraph joined by blanks.
std::string CellTexts(const ChartDocument& doc) {
  std::string all;
  for (const ChartPage& page : doc.pages)
    for (const ChartRect& cell : page.cells)
      for (const ChartText* text : TextsInside(page, cell)) all += text->text + "\n";
  return all;
}

std::size_t Count(const std::string& haystack, const std::string& needle) {
  std::size_t count = 0;
  for (std::size_t at = haystack.find(needle); at != std::string::npos;
       at = haystack.find(needle, at + 1))
    ++count;
  return count;
}

TEST(ChartLayout, CrowdedNotesContinueUnderAContinuedHeading) {
  FingeringTable table;
  FillBuiltIn(table);
  // Every note of octave 1 with eight alternates and long texts, each text
  // told apart by its note and position.
  for (int note = 0; note < 12; ++note)
    for (int position = 0; position <= 8; ++position) {
      const int slot = note * 100 + position;
      table.SetCode(slot, "dc-c-c-c-c-c-c-c-c-c-o-00");
      table.SetText(slot, "mark" + std::to_string(slot) + "x " + std::string(60, 'w') + " " +
                              std::string(50, 'v'));
    }
  ChartOptions options;
  const ChartDocument doc = Layout(options, &table);
  ASSERT_GT(doc.pages.size(), 1u);
  ExpectSoundPages(doc);
  EXPECT_TRUE(doc.unfitted.empty());
  EXPECT_EQ(PageTitle(doc.pages[0]), "Octave 1");
  for (std::size_t p = 1; p < doc.pages.size(); ++p)
    EXPECT_EQ(PageTitle(doc.pages[p]), "Octave 1 (continued)");
  const std::string texts = CellTexts(doc);
  for (int note = 0; note < 12; ++note)
    for (int position = 0; position <= 8; ++position)
      EXPECT_EQ(Count(texts, "mark" + std::to_string(note * 100 + position) + "x"), 1u)
          << note << " " << position;
  // A cell that goes on over a page starts there under its "(continued)"
  // heading.
  EXPECT_GT(Count(texts, " (continued)"), 0u);
  for (const ChartPage& page : doc.pages) EXPECT_FALSE(page.cells.empty());
}

// A note taller than a whole page starts on the octave's first page: no
// page stays empty before "Octave 1 (continued)".
TEST(ChartLayout, ANoteTallerThanAPageStartsOnTheFirstPage) {
  FingeringTable table;
  FillBuiltIn(table);
  for (int position = 0; position <= 20; ++position) {
    table.SetCode(position, "dc-c-c-c-c-c-c-c-c-c-o-00");
    table.SetText(position, "long" + std::to_string(position) + "x " + std::string(200, 'w'));
  }
  for (PaperKind paper : {PaperKind::A4, PaperKind::Letter}) {
    ChartOptions options;
    options.paper = paper;
    const ChartDocument doc = Layout(options, &table);
    ASSERT_GE(doc.pages.size(), 2u);
    ExpectSoundPages(doc);
    EXPECT_EQ(PageTitle(doc.pages[0]), "Octave 1");
    for (const ChartPage& page : doc.pages)
      EXPECT_FALSE(page.cells.empty()) << PageTitle(page) << ": an empty page";
    // F starts at the top of the first page and goes on on the second.
    ASSERT_FALSE(doc.pages[0].cells.empty());
    EXPECT_EQ(TextsInside(doc.pages[0], doc.pages[0].cells[0])[0]->text, "F");
    EXPECT_EQ(TextsInside(doc.pages[1], doc.pages[1].cells[0])[0]->text, "F (continued)");
    const std::string texts = CellTexts(doc);
    for (int position = 0; position <= 20; ++position)
      EXPECT_EQ(Count(texts, "long" + std::to_string(position) + "x"), 1u) << position;
  }
}

// Each cell shows its note on a strip of the staff: the clef and the note's
// measure; the first note's measure holds the clef already and gets no
// second one.
TEST(ChartLayout, EachCellShowsTheClefOnce) {
  ChartOptions options;
  options.includeAlternates = false;
  const ChartDocument doc = Layout(options);
  // The octave's twelve cells with a staff strip, on however many pages
  // they take (a cell's continuation shows none).
  std::vector<std::pair<const ChartPage*, ChartRect>> cells;
  for (const ChartPage& page : doc.pages)
    for (const ChartRect& cell : page.cells)
      if (std::any_of(page.pictures.begin(), page.pictures.end(), [&](const ChartPicture& p) {
            return p.bitmapId == ids::kStaffPictures[0][0] && Inside(p.clip, cell);
          }))
        cells.emplace_back(&page, cell);
  ASSERT_EQ(cells.size(), 12u);
  for (std::size_t c = 0; c < cells.size(); ++c) {
    const ChartPage& page = *cells[c].first;
    std::vector<const ChartPicture*> strips;
    for (const ChartPicture& picture : page.pictures)
      if (picture.bitmapId == ids::kStaffPictures[0][0] && Inside(picture.clip, cells[c].second))
        strips.push_back(&picture);
    // The measure, and for every note after the first the clef beside it.
    ASSERT_EQ(strips.size(), c == 0 ? 1u : 2u) << c;
    const double measure = strips[0]->clip.x - strips[0]->x;
    EXPECT_NEAR(measure, static_cast<double>(c) * kStaffMeasureWidth * strips[0]->scale, 1e-9);
    if (c > 0) {
      EXPECT_NEAR(strips[1]->clip.x, strips[1]->x, 1e-9) << "the clef is the picture's start";
      EXPECT_NEAR(strips[1]->clip.Right(), strips[0]->clip.x, 1e-9);
    }
  }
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

// The key: the symbols with their words (the bass's bell end as its texts
// say it) and a recorder with its holes numbered 0 to 7.
TEST(ChartLayout, KeyWordsTheBellForEachTypeAndNumbersTheHoles) {
  struct Case {
    int recorderType;
    const char* bell;
    const char* notBell;
  };
  const Case cases[] = {{kAlto, "knee on bell", "bell end closed"},
                        {kSoprano, "knee on bell", "bell end closed"},
                        {kBass, "bell end closed", "knee on bell"}};
  for (const Case& c : cases) {
    ChartOptions options;
    FingeringTable builtIn;
    FillBuiltIn(builtIn);
    const ChartTitles titles{"BuiltIn Fingerings", "Some recorder", c.recorderType};
    const ChartDocument doc = LayoutChart(BuildChartContent(builtIn, NoteNaming{}, true, options),
                                          titles, options, testing::FixedMeasure{});
    for (const ChartPage& page : doc.pages) {
      EXPECT_TRUE(Holds(page, c.bell)) << c.recorderType;
      EXPECT_FALSE(Holds(page, c.notBell)) << c.recorderType;
      // The numbers 0 to 7 in the key, below the cells.
      const double keyTop = page.cells.empty() ? 0 : page.cells.back().Bottom();
      for (const char* number : {"0", "1", "2", "3", "4", "5", "6", "7"}) {
        std::size_t inKey = 0;
        for (const ChartText& text : page.texts)
          inKey += text.text == number && text.box.y > keyTop ? 1 : 0;
        EXPECT_EQ(inKey, 1u) << number;
      }
    }
  }
}

// With hole numbers every picture has its eight numbers, beside it and in
// its cell.
TEST(ChartLayout, HoleNumbersOnEveryPicture) {
  ChartOptions options;
  options.holeNumbers = true;
  options.notes = {{5, 0}, {6, 0}};
  FingeringTable builtIn;
  FillBuiltIn(builtIn);
  std::size_t pictures = 0;
  for (const ChartNote& note : BuildChartContent(builtIn, NoteNaming{}, true, options))
    pictures += note.fingerings.size();
  ASSERT_GT(pictures, 3u);
  const ChartDocument doc = Layout(options);
  ExpectSoundPages(doc);
  for (const char* number : {"0", "3", "7"}) {
    std::size_t inCells = 0;
    for (const ChartPage& page : doc.pages)
      for (const ChartRect& cell : page.cells)
        for (const ChartText* text : TextsInside(page, cell)) inCells += text->text == number;
    EXPECT_EQ(inCells, pictures) << number;
  }
  options.holeNumbers = false;
  const ChartDocument plain = Layout(options);
  for (const ChartPage& page : plain.pages)
    for (const ChartRect& cell : page.cells)
      for (const ChartText* text : TextsInside(page, cell)) EXPECT_NE(text->text, "7");
}

// A label record stands as a heading between the pictures of the
// fingerings before and after it.
TEST(ChartLayout, LabelsStandBetweenTheirFingerings) {
  FingeringTable table;
  FillBuiltIn(table);
  table.SetCode(0, "dc-c-c-c-c-c-c-c-c-c-o-00");
  table.SetCode(1, "dlTrills");
  table.SetCode(2, "dc-c-c-c-c-c-c-c-o-o-o-00");
  ChartOptions options;
  const ChartDocument doc = Layout(options, &table);
  const ChartPage& page = doc.pages[0];
  const std::vector<const ChartText*> texts = TextsInside(page, page.cells[0]);
  const auto label = std::find_if(texts.begin(), texts.end(),
                                  [](const ChartText* text) { return text->text == "Trills"; });
  ASSERT_NE(label, texts.end());
  EXPECT_TRUE((*label)->bold);
  double standardBottom = 0, alternateTop = 1e9;
  for (const ChartText* text : texts) {
    if (text->text == "S") standardBottom = text->box.Bottom();
    if (text->text == "1") alternateTop = std::min(alternateTop, text->box.y);
  }
  EXPECT_GE((*label)->box.y, standardBottom - 0.01);
  // The alternate's picture (its label below it) comes after the heading.
  double firstPieceAfter = 1e9;
  for (const ChartPicture& picture : page.pictures)
    if (picture.clipped && picture.clip.x == page.cells[0].x && picture.y > (*label)->box.y)
      firstPieceAfter = std::min(firstPieceAfter, picture.y);
  EXPECT_GE(firstPieceAfter, (*label)->box.Bottom() - 0.01);
  EXPECT_LT(firstPieceAfter, alternateTop);
}

// A caption stands whole, on two lines and smaller when it needs to; one too
// long for that is reported, never cut silently.
TEST(ChartLayout, CaptionsWholeOrReported) {
  struct Case {
    std::string caption;
    std::size_t lines;
    bool fits;
  };
  const Case cases[] = {
      {"Short", 1, true},
      {"A very long caption for the recorder consort of the music school, spring concert", 2, true},
      {std::string(50, 'a') + " " + std::string(50, 'b'), 2, true},
      {std::string(400, 'x'), 2, false},
  };
  for (const Case& c : cases) {
    ChartOptions options;
    FingeringTable builtIn;
    FillBuiltIn(builtIn);
    const ChartDocument doc =
        LayoutChart(BuildChartContent(builtIn, NoteNaming{}, true, options),
                    {c.caption, "Alto recorder in F"}, options, testing::FixedMeasure{});
    const ChartPage& page = doc.pages[0];
    std::vector<const ChartText*> lines;
    for (const ChartText& text : page.texts)
      if (text.bold && text.box.y < 60) lines.push_back(&text);
    ASSERT_EQ(lines.size(), c.lines) << c.caption;
    EXPECT_EQ(doc.unfitted.empty(), c.fits) << c.caption;
    if (c.fits) {
      std::string joined;
      for (const ChartText* line : lines) joined += (joined.empty() ? "" : " ") + line->text;
      EXPECT_EQ(joined, c.caption);
    } else {
      EXPECT_EQ(doc.unfitted.front(), c.caption);
    }
    for (const ChartText* line : lines) {
      EXPECT_LE(testing::FixedMeasure{}.Width(line->text, line->pointSize, true),
                line->box.width + 0.01);
      EXPECT_GE(line->pointSize, 8);
    }
  }
}

}  // namespace
}  // namespace holvinde
