/*
 * Checks that BuildChartContent turns a FingeringTable and NoteNaming into chart notes as the
 * options ask: octave, all and overview scopes, dropped alternates and texts, trill markers,
 * expanded custom texts and labels, and a list of chosen notes that overrides the scope. Each
 * content test builds its table from the built-in fingerings and may edit slots before building.
 * The colour tests check how PrintedColor, PrintedAsHatch and ChartColor map window colours onto
 * each print choice. They also check that ReportScheme keeps every ChartColors choice one above
 * its report scheme.
 */
#include <gtest/gtest.h>

#include "core/charts/ChartColors.h"
#include "core/charts/ChartContent.h"
#include "core/data/BuiltInFingerings.h"
#include "core/resources/ResourceIds.h"

namespace holvinde {
namespace {

// The constructor fills the table, so each test that declares a set starts from the built-in
// fingerings with default naming and can edit its own copy.
struct BuiltInSet {
  FingeringTable table;
  NoteNaming naming;
  BuiltInSet() { FillBuiltIn(table); }
};

TEST(ChartContent, ScopesAndChoices) {
  const BuiltInSet set;
  ChartOptions options;
  options.scope = kChartOctave;
  options.octave = 1;
  // For octave 1 the chart holds twelve notes, and notes[0] is F, the first name in the default
  // naming.
  std::vector<ChartNote> notes = BuildChartContent(set.table, set.naming, true, options);
  ASSERT_EQ(notes.size(), 12u);
  EXPECT_EQ(notes[0].octave, 1);
  EXPECT_EQ(notes[0].staff.pictureId, ids::kStaffPictures[0][1]);
  EXPECT_EQ(notes[0].name, "F");
  std::size_t withAlternates = 0;
  for (const ChartNote& note : notes) {
    ASSERT_FALSE(note.fingerings.empty()) << note.name;
    EXPECT_EQ(note.fingerings.front().label, "S");
    // Each standard fingering is drawn from nine pieces, which is also the count the overview
    // layout test multiplies by.
    EXPECT_EQ(note.fingerings.front().pieces.size(), 9u);
    if (note.fingerings.size() > 1) ++withAlternates;
  }
  EXPECT_GT(withAlternates, 0u);

  options.scope = kChartAll;
  // The all scope yields the three octaves of twelve notes each, 36 in total.
  EXPECT_EQ(BuildChartContent(set.table, set.naming, true, options).size(), 36u);

  // With both switches off, each note keeps at most its standard fingering and no texts. The check
  // is LE rather than EQ because a note may have no fingering at all.
  options.includeAlternates = false;
  options.includeText = false;
  for (const ChartNote& note : BuildChartContent(set.table, set.naming, true, options)) {
    EXPECT_LE(note.fingerings.size(), 1u);
    EXPECT_TRUE(note.messages.empty());
    for (const ChartFingering& f : note.fingerings) EXPECT_TRUE(f.text.empty());
  }

  // Resetting the options clears the earlier switches, so the overview on its own must drop the
  // alternates.
  options = ChartOptions{};
  options.scope = kChartOverview;  // standard fingerings only, no texts
  notes = BuildChartContent(set.table, set.naming, true, options);
  ASSERT_EQ(notes.size(), 36u);
  for (const ChartNote& note : notes) EXPECT_LE(note.fingerings.size(), 1u);
}

TEST(ChartContent, TrillFingersAndMarkersAsTheWindowShowsThem) {
  // Position 10 of A#/Bb in octave 1 refers to a trill fingering of G#/Ab.
  BuiltInSet set;
  ChartOptions options;
  // Returns the first fingering of note 5 whose text mentions a trill, or an empty ChartFingering
  // when there is none, which then fails the marker checks.
  auto trillEntry = [&](bool displayTrill) {
    for (const ChartNote& note : BuildChartContent(set.table, set.naming, displayTrill, options))
      if (note.note == 5)
        for (const ChartFingering& f : note.fingerings)
          if (!f.text.empty() && f.text.find("trill") != std::string::npos) return f;
    return ChartFingering{};
  };
  const ChartFingering shown = trillEntry(true);
  // With trills displayed, the entry carries the '^' marker and a trill-hole piece; with trills
  // hidden, its marker is empty.
  EXPECT_EQ(shown.marker, "^");
  EXPECT_NE(std::find_if(shown.pieces.begin(), shown.pieces.end(),
                         [](const PiecePlacement& p) { return p.pieceId == ids::kHoleTrill; }),
            shown.pieces.end());
  EXPECT_EQ(trillEntry(false).marker, "");
}

TEST(ChartContent, CustomTextsAreExpanded) {
  BuiltInSet set;
  // Slot 1 is F's first alternate, and its %%+00 expands to the note's own name, F. The ;bmp=
  // suffix is left out of the text, and slot 2 becomes a label record.
  set.table.SetCode(1, "dc-c-c-c-c-c-c-c-c-c-o-00");
  set.table.SetText(1, "Like %%+00 but softer;bmp=x.bmp");
  set.table.SetShade(1, true);
  set.table.SetCode(2, "dlA label");
  const std::vector<ChartNote> notes = BuildChartContent(set.table, set.naming, true, {});
  ASSERT_GE(notes[0].fingerings.size(), 2u);
  EXPECT_EQ(notes[0].fingerings[1].text, "Like F but softer");
  EXPECT_TRUE(notes[0].fingerings[1].shade);
  EXPECT_EQ(notes[0].fingerings[1].label, "1");
  // The label stands among the fingerings, after the two before it.
  ASSERT_EQ(notes[0].labels.size(), 1u);
  EXPECT_EQ(notes[0].labels[0].text, "A label");
  // before counts the fingerings ahead of the label, S and 1, so it is 2. The label is also kept
  // out of the messages.
  EXPECT_EQ(notes[0].labels[0].before, 2u);
  EXPECT_EQ(std::find(notes[0].messages.begin(), notes[0].messages.end(), "A label"),
            notes[0].messages.end());
}

TEST(ChartContent, ChosenNotesInTheirOrder) {
  BuiltInSet set;
  ChartOptions options;
  options.scope = kChartOverview;  // a list of notes overrides the scope
  // Note 12 and octave 3 lie outside the instrument, so two of the five choices drop out and the
  // rest keep their listed order.
  options.notes = {{10, 1}, {0, 0}, {3, 2}, {12, 0}, {0, 3}};
  const std::vector<ChartNote> notes = BuildChartContent(set.table, set.naming, true, options);
  ASSERT_EQ(notes.size(), 3u) << "notes outside the instrument are left out";
  EXPECT_EQ(notes[0].note, 10);
  EXPECT_EQ(notes[0].octave, 1);
  EXPECT_EQ(notes[0].staffMeasure, 10);
  EXPECT_EQ(notes[1].note, 0);
  EXPECT_EQ(notes[2].octave, 2);
  EXPECT_EQ(notes[2].name, "G#/Ab");
  // Not an overview: alternates and texts as the options say.
  EXPECT_GT(notes[0].fingerings.size(), 1u);
}

TEST(ChartColors, BlackAndWhiteHasNoColourAnywhere) {
  for (Rgb colour :
       {kGrey, kWood, kBlue, kTrillRed, kStaffRed, kWhite, kBlack, MakeRgb(10, 200, 30)}) {
    const Rgb printed = PrintedColor(colour, ChartColors::BlackWhite);
    // Unpacks 0xRRGGBB; three equal channels mean the printed colour is a grey.
    const int r = (printed >> 16) & 0xFF, g = (printed >> 8) & 0xFF, b = printed & 0xFF;
    EXPECT_TRUE(r == g && g == b) << std::hex << colour << " prints as " << printed;
  }
  // The staff's red notes stay apart from its black ones.
  EXPECT_NE(PrintedColor(kStaffRed, ChartColors::BlackWhite),
            PrintedColor(kBlack, ChartColors::BlackWhite));
  // Trill red is hatched only in black and white, and the other schemes print it as a plain
  // colour.
  EXPECT_TRUE(PrintedAsHatch(kTrillRed, ChartColors::BlackWhite));
  EXPECT_FALSE(PrintedAsHatch(kTrillRed, ChartColors::GrayRed));
  EXPECT_FALSE(PrintedAsHatch(kBlue, ChartColors::BlackWhite));
  // The other choices keep their colours; the window's grey is the paper's.
  EXPECT_EQ(PrintedColor(kStaffRed, ChartColors::Window), kStaffRed);
  EXPECT_EQ(PrintedColor(kGrey, ChartColors::Window), kWhite);
  EXPECT_EQ(PrintedColor(kWood, ChartColors::CyanRed), MakeRgb(0, 128, 128));
}

TEST(ChartColors, SchemesOfTheReports) {
  struct Case {
    Rgb window;
    int scheme;
    Rgb printed;
  };
  const Case cases[] = {
      {kGrey, kCyanRed, kWhite},
      {kWood, kCyanRed, MakeRgb(0, 128, 128)},
      {kWood, kGrayMaroon, MakeRgb(128, 128, 128)},
      {kWood, kBlackWhite, kWhite},
      {kBlue, kGrayRed, kBlack},
      {kTrillRed, kCyanRed, MakeRgb(255, 0, 0)},
      {kTrillRed, kCyanMaroon, MakeRgb(128, 0, 0)},
      {kWhite, kCyanRed, kWhite},
      {kStaffRed, kBlackWhite, kStaffRed},
  };
  // Position (1,1) is used for the table. For hatched trill red in black and white, positions
  // (0,0) and (1,0) give black and white.
  for (const Case& c : cases) EXPECT_EQ(ChartColor(c.window, c.scheme, 1, 1), c.printed);
  // Black&White hatches trill holes: both black and white appear.
  EXPECT_EQ(ChartColor(kTrillRed, kBlackWhite, 0, 0), kBlack);
  EXPECT_EQ(ChartColor(kTrillRed, kBlackWhite, 1, 0), kWhite);
}

TEST(ChartColors, EachChoiceButTheWindowsIsAReportScheme) {
  struct Case {
    ChartColors colors;
    RecorderColor scheme;
  };
  const Case cases[] = {
      {ChartColors::CyanRed, kCyanRed},       {ChartColors::CyanMaroon, kCyanMaroon},
      {ChartColors::GrayRed, kGrayRed},       {ChartColors::GrayMaroon, kGrayMaroon},
      {ChartColors::BlackWhite, kBlackWhite},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReportScheme(c.colors), c.scheme) << static_cast<int>(c.colors);
  // The choices follow the dialog's radio buttons: the window's first, then
  // the schemes in the report dialog's order.
  EXPECT_EQ(static_cast<int>(ChartColors::Window), 0);
  // Each ChartColors value is its report scheme plus one, because Window takes 0, the dialog's
  // first radio button.
  for (const Case& c : cases) EXPECT_EQ(static_cast<int>(c.colors), c.scheme + 1);
}

}  // namespace
}  // namespace holvinde
