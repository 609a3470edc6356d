// The staff of a chart: the same choice as the window's (the instrument
// size's picture, or the file's custom staff from its O records), laid out in
// the staff's place.

#include <gtest/gtest.h>

#include <algorithm>

#include "FixedMeasure.h"
#include "core/charts/ChartLayout.h"
#include "core/data/BuiltInFingerings.h"
#include "core/resources/ResourceIds.h"

namespace holvinde {
namespace {

using ids::kSopraninoStaffPictures;
using ids::kStaffPictures;
using ids::kTenorStaffPictures;

const std::array<std::string, 3> kBlank{" ", " ", " "};

// The third argument selects the custom staff. At 0, the staff comes from the built-in picture
// tables, chosen by size and octave.
TEST(ChooseStaff, TheSizesPictureOrTheCustomStaffOfTheOctave) {
  struct Case {
    InstrumentSize size;
    int octave;
    int picture;
  };
  const Case cases[] = {
      {kAltoSize, 0, kStaffPictures[0][0]},        {kAltoSize, 2, kStaffPictures[0][2]},
      {kSopranoSize, 1, kStaffPictures[1][1]},     {kBassSize, 0, kStaffPictures[2][0]},
      {kSopranino, 1, kSopraninoStaffPictures[1]}, {kTenor, 2, kTenorStaffPictures[2]},
      {kAltoSize, 7, kStaffPictures[0][2]},  // any other octave reads 3
  };
  for (const Case& c : cases) {
    // The custom flag is 0, so the path and text arrays given here must be ignored.
    const ShownStaff choice = ChooseStaff(c.size, c.octave, 0, {"a", "b", "c"}, {"x", "y", "z"});
    EXPECT_FALSE(choice.custom) << c.size << " " << c.octave;
    EXPECT_EQ(choice.pictureId, c.picture) << c.size << " " << c.octave;
    EXPECT_FALSE(choice.HasPictureFile());
  }

  const std::array<std::string, 3> pictures{"one.bmp", " ", "three.bmp"};
  const std::array<std::string, 3> texts{"One", "Two", " "};
  // With the flag at 1, the octave's entry of each array is used directly, and a blank entry is
  // kept as text but not as a file.
  const ShownStaff first = ChooseStaff(kTenor, 0, 1, pictures, texts);
  EXPECT_TRUE(first.custom);
  EXPECT_EQ(first.picturePath, "one.bmp");
  EXPECT_EQ(first.text, "One");
  EXPECT_TRUE(first.HasPictureFile());
  const ShownStaff second = ChooseStaff(kTenor, 1, 1, pictures, texts);
  EXPECT_EQ(second.text, "Two");
  EXPECT_FALSE(second.HasPictureFile()) << "a single blank names no picture";
  EXPECT_EQ(ChooseStaff(kTenor, 2, 1, pictures, texts).picturePath, "three.bmp");
}

// Holds a table filled with the built-in fingerings and a default naming, so each test starts from
// the same full chart.
struct BuiltInSet {
  FingeringTable table;
  NoteNaming naming;
  BuiltInSet() { FillBuiltIn(table); }
};

// The size chosen for the view only changes the staff when it suits the recorder type. Sopranino
// applies to alto, but alto size on soprano and sopranino on bass give the type's own pictures.
TEST(ChartContentStaff, TheInstrumentSizeOnViewPicksThePicture) {
  struct Case {
    int recorderType;
    InstrumentSize chosen;
    int octave1Picture;
  };
  const Case cases[] = {
      {kAlto, kAltoSize, kStaffPictures[0][0]},
      {kAlto, kSopranino, kSopraninoStaffPictures[0]},
      {kSoprano, kTenor, kTenorStaffPictures[0]},
      {kSoprano, kAltoSize, kStaffPictures[1][0]},  // not a C size: the soprano's own
      {kBass, kSopranino, kStaffPictures[2][0]},
  };
  BuiltInSet set;
  ChartOptions options;
  options.scope = kChartAll;
  for (const Case& c : cases) {
    set.naming.recorderType = c.recorderType;
    ChartStaff staff;
    staff.size = c.chosen;
    const std::vector<ChartNote> notes =
        BuildChartContent(set.table, set.naming, true, options, staff);
    // With kChartAll, the built-in table yields 12 notes in each of 3 octaves, so 36 in all.
    ASSERT_EQ(notes.size(), 36u);
    EXPECT_EQ(notes[0].staff.pictureId, c.octave1Picture) << c.recorderType << " " << c.chosen;
    // Note 35 is in octave index 2. Its picture must equal what ChooseStaff gives for the size
    // SizeForType derives, with the custom arrays left blank.
    EXPECT_EQ(notes[35].staff.pictureId,
              ChooseStaff(SizeForType(c.chosen, c.recorderType), 2, 0, kBlank, kBlank).pictureId);
  }
}

// With the custom flag set, every note carries its own octave's path and text, even when that
// entry is a lone blank.
TEST(ChartContentStaff, CustomStaffOfEachOctave) {
  BuiltInSet set;
  ChartStaff staff;
  staff.custom.customStaff = 1;
  staff.custom.picturePaths = {"/pics/first.bmp", " ", " "};
  staff.custom.staffTexts = {"First", "Second octave", " "};
  ChartOptions options;
  options.scope = kChartAll;
  const std::vector<ChartNote> notes =
      BuildChartContent(set.table, set.naming, true, options, staff);
  for (const ChartNote& note : notes) {
    // A note's octave is the index 0 to 2 into the three custom entries.
    const std::size_t octave = static_cast<std::size_t>(note.octave);
    EXPECT_TRUE(note.staff.custom);
    EXPECT_EQ(note.staff.picturePath, staff.custom.picturePaths[octave]);
    EXPECT_EQ(note.staff.text, staff.custom.staffTexts[octave]);
  }
}

const ChartTitles kTitles{"Custom", "Alto recorder in F"};

// Builds a whole chart from the built-in fingerings, with the custom staff switched on and default
// naming, for the layout tests.
std::vector<ChartNote> CustomNotes(const std::array<std::string, 3>& pictures,
                                   const std::array<std::string, 3>& texts,
                                   const ChartOptions& options) {
  FingeringTable table;
  FillBuiltIn(table);
  ChartStaff staff;
  staff.custom = {1, pictures, texts};
  return BuildChartContent(table, NoteNaming{}, true, options, staff);
}

// The 0.01 slack lets boxes that touch a cell edge after floating-point arithmetic still count as
// inside.
bool InsideRect(const ChartRect& inner, const ChartRect& outer) {
  constexpr double kSlack = 0.01;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.Right() <= outer.Right() + kSlack && inner.Bottom() <= outer.Bottom() + kSlack;
}

// The texts of a page that lie in the cell.
std::vector<ChartText> TextsIn(const std::vector<ChartText>& texts, const ChartRect& cell) {
  std::vector<ChartText> inside;
  for (const ChartText& text : texts)
    if (InsideRect(text.box, cell)) inside.push_back(text);
  return inside;
}

// Joins the texts from index from with single spaces, so a wrapped line can be compared as one
// string.
std::string Joined(const std::vector<ChartText>& texts, std::size_t from) {
  std::string joined;
  for (std::size_t i = from; i < texts.size(); ++i)
    joined += (joined.empty() ? "" : " ") + texts[i].text;
  return joined;
}

// Each note's own cell (not a continuation), with the page it is on.
std::vector<std::pair<const ChartPage*, ChartRect>> NoteCells(const ChartDocument& doc) {
  std::vector<std::pair<const ChartPage*, ChartRect>> cells;
  for (const ChartPage& page : doc.pages)
    for (const ChartRect& cell : page.cells) {
      const std::vector<ChartText> texts = TextsIn(page.texts, cell);
      if (!texts.empty() && texts[0].text.find("(continued)") == std::string::npos)
        cells.emplace_back(&page, cell);
    }
  return cells;
}

// Default options show one octave, so 12 note cells are expected. The only custom entry is text,
// so no picture files should appear.
TEST(ChartLayoutStaff, CustomTextStandsInEveryCellInPlaceOfTheStaff) {
  ChartOptions options;  // octave 1
  const ChartDocument doc =
      LayoutChart(CustomNotes(kBlank, {"Treble staff, sounding an octave up", " ", " "}, options),
                  kTitles, options, testing::FixedMeasure{});
  const auto cells = NoteCells(doc);
  ASSERT_EQ(cells.size(), 12u);
  for (const ChartPage& page : doc.pages) {
    EXPECT_TRUE(page.imageFiles.empty());
    for (const ChartPicture& picture : page.pictures)
      for (const auto& octave : kStaffPictures)
        for (int id : octave) EXPECT_NE(picture.bitmapId, id) << "a standard staff was drawn";
  }
  for (const auto& [page, cell] : cells) {
    std::vector<ChartText> texts = TextsIn(page->texts, cell);
    ASSERT_GE(texts.size(), 3u);
    // The note's name, then the staff text beside it, wrapped and centred.
    EXPECT_TRUE(texts[0].bold);
    std::vector<ChartText> staffLines;
    for (const ChartText& text : texts)
      if (text.box.y < texts[0].box.Bottom() + 30 && !text.bold && text.align == TextAlign::Centre)
        staffLines.push_back(text);
    ASSERT_GE(staffLines.size(), 2u);
    EXPECT_EQ(Joined(staffLines, 0), "Treble staff, sounding an octave up");
    for (const ChartText& line : staffLines) {
      // Each wrapped line must start at least 6 points right of the name and fit its box when
      // measured with the same FixedMeasure the layout used.
      EXPECT_GE(line.box.x, texts[0].box.x + 6) << "over the name";
      EXPECT_LE(testing::FixedMeasure{}.Width(line.text, line.pointSize, false),
                line.box.width + 0.01);
    }
  }
}

// A custom staff's text is never cut: the cell's heading grows to hold it.
TEST(ChartLayoutStaff, ALongTextIsShownWholeBelowTheStaffsPlace) {
  ChartOptions options;
  // At 400 characters, the text needs more lines than the staff's height holds. This forces the
  // heading to grow.
  const std::string text(400, 'x');
  const ChartDocument doc = LayoutChart(CustomNotes(kBlank, {text, " ", " "}, options), kTitles,
                                        options, testing::FixedMeasure{});
  EXPECT_TRUE(doc.unfitted.empty());
  const auto cells = NoteCells(doc);
  ASSERT_EQ(cells.size(), 12u);
  for (const auto& [page, cell] : cells) {
    std::string shown;
    double bottom = 0;
    for (const ChartText& line : TextsIn(page->texts, cell))
      if (!line.bold && line.text.find_first_not_of('x') == std::string::npos) {
        shown += line.text;
        bottom = std::max(bottom, line.box.Bottom());
      }
    EXPECT_EQ(shown, text);
    // Ending beyond 4 points plus 80% of kStaffHeight below the cell's top shows the text ran past
    // the space a staff picture takes.
    EXPECT_GT(bottom, cell.y + 4 + ids::kStaffHeight * 0.8) << "more lines than the staff holds";
    // The pictures (kept to the cell) start below the text.
    for (const ChartPicture& picture : page->pictures)
      if (picture.clipped && picture.clip.x == cell.x && picture.clip.y == cell.y) {
        EXPECT_GE(picture.y, bottom - 0.01);
      }
  }
}

TEST(ChartLayoutStaff, CustomPictureShowsAsTheStaffWithItsTextToFallBackOn) {
  ChartOptions options;
  // Octave index 1 picks the second entries, "/pics/second.bmp" and "Second".
  options.octave = 1;
  const ChartDocument doc =
      LayoutChart(CustomNotes({" ", "/pics/second.bmp", " "}, {" ", "Second", " "}, options),
                  kTitles, options, testing::FixedMeasure{});
  const auto cells = NoteCells(doc);
  ASSERT_EQ(cells.size(), 12u);
  std::vector<std::pair<const ChartPage*, const ChartImageFile*>> files;
  for (const ChartPage& page : doc.pages)
    for (const ChartImageFile& file : page.imageFiles) files.emplace_back(&page, &file);
  ASSERT_EQ(files.size(), 12u);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const ChartImageFile& file = *files[i].second;
    const ChartRect& cell = cells[i].second;
    EXPECT_EQ(files[i].first, cells[i].first);
    EXPECT_EQ(file.path, "/pics/second.bmp");
    // The note's measure, and for the notes after the first the clef strip.
    ASSERT_EQ(file.parts.size(), i == 0 ? 1u : 2u);
    const ChartImagePart& measure = file.parts[0];
    EXPECT_TRUE(measure.clipped);
    // Each cell clips one measure of the scaled image and shifts the image left by i measures.
    // With scale 1, cell 3 shows the span from 3 to 4 times kStaffMeasureWidth.
    EXPECT_NEAR(measure.clip.width, kStaffMeasureWidth * measure.scale, 1e-9);
    EXPECT_NEAR(measure.clip.x - measure.x,
                static_cast<double>(i) * kStaffMeasureWidth * measure.scale, 1e-9);
    for (const ChartImagePart& part : file.parts) EXPECT_TRUE(InsideRect(part.clip, cell));
    // The staff text travels with the image as its fallback and stays inside the cell.
    ASSERT_EQ(file.fallback.size(), 1u);
    EXPECT_EQ(file.fallback[0].text, "Second");
    EXPECT_TRUE(InsideRect(file.fallback[0].box, cell));
  }
  // The fallback text is not drawn besides the picture.
  for (const ChartPage& page : doc.pages)
    for (const ChartText& text : page.texts) EXPECT_NE(text.text, "Second");
}

// In the overview, each octave gets a row: text only for the first, the picture for the second,
// and nothing for the blank third.
TEST(ChartLayoutStaff, OverviewRowsShowTheCustomStaffOrNothing) {
  ChartOptions options;
  options.scope = kChartOverview;
  const ChartDocument doc = LayoutChart(
      CustomNotes({" ", "/pics/second.bmp", " "}, {"First octave", "Second", " "}, options),
      kTitles, options, testing::FixedMeasure{});
  const ChartPage& page = doc.pages[0];
  for (const ChartPicture& picture : page.pictures)
    EXPECT_LT(picture.scale, 1.01) << "a standard staff across the page";
  std::size_t first = 0;
  for (const ChartText& text : page.texts) first += text.text == "First octave" ? 1 : 0;
  EXPECT_EQ(first, 1u);
  ASSERT_EQ(page.imageFiles.size(), 1u);
  const ChartImageFile& second = page.imageFiles[0];
  ASSERT_EQ(second.parts.size(), 1u);
  // The picture is scaled so its full kStaffWidth spans the page width less 72.
  EXPECT_NEAR(second.parts[0].clip.width, doc.width - 72, 1e-9);
  EXPECT_NEAR(second.parts[0].clip.width, ids::kStaffWidth * second.parts[0].scale, 1e-9);
  ASSERT_EQ(second.fallback.size(), 1u);
  EXPECT_EQ(second.fallback[0].text, "Second");
  // The octave rows come one below the other; the picture stays in its row.
  EXPECT_GT(second.parts[0].clip.y, page.cells[11].Bottom());
  EXPECT_LT(second.parts[0].clip.Bottom(), page.cells[12].y + 0.01);
}

}  // namespace
}  // namespace holvinde
