/*
 * Tests ShowSlot, which turns one FingeringTable slot into a ShownFingering for a NoteView. The
 * result holds the code's form, the fingering to draw after resolving references, the trill
 * marker, the expanded texts, the picture suffix and the shade. The fixture fills fixed reference
 * slots and rewrites only slot 501 for each case. Further tests cover CutAtPictureSuffix,
 * alternate paging, ListedSlots, and ShowNote, which numbers a note's visible entries.
 */
#include <gtest/gtest.h>

#include "core/data/ShownFingering.h"

namespace holvinde {
namespace {

constexpr const char* kLowTrill = "hc-c-c-c-c-c1c-o-o-o-o-00";  // hole 5 trilled, hole 6 half
constexpr const char* kStandard = "dc-c-c-c-c-c-c-c-c-c-o-00";
constexpr const char* kModeOne = "do-c-o-c-c-c1c-c-o-o-o-10";  // shown note has the finger up
// ShowSlot draws this code when a reference does not resolve.
const std::string kUnavailable(kUnavailableFingering);

// A table around note 5 (A#/Bb on the alto) of octave 0; slot 310 holds the
// hidden trill fingering of note 3 that note 5 reaches with "dr110".
class ShowSlotTest : public ::testing::Test {
 protected:
  // Slots run a hundred to a note: the base is octave * 1200 + note * 100. So slot 501 belongs to
  // note 5, slots 400 to 470 to note 4, and slot 310 to note 3. Those slots are reached only
  // through references.
  void SetUp() override {
    table.SetCode(310, kLowTrill);
    table.SetCode(400, kStandard);
    table.SetCode(450, "dr110");
    table.SetCode(460, "dmFrom %%+00;bmp=x.bmp");
    table.SetCode(470, "d-0100");
  }

  // Shows `code` written at slot 501 of note 5, with an info text and shade.
  ShownFingering Show(const std::string& code, bool displayTrill = true,
                      const std::string& info = "", bool shade = false) {
    // Code, text and shade are all overwritten on each call, so no earlier case leaves anything
    // behind in slot 501.
    table.SetCode(501, code);
    table.SetText(501, info);
    table.SetShade(501, shade);
    return ShowSlot(table, naming, ViewOfNote(5, 0, displayTrill), 501);
  }

  FingeringTable table;
  NoteNaming naming;  // alto, full names: note 5 is A#/Bb
};

struct CodeCase {
  const char* name;
  std::string code;
  bool displayTrill;
  CodeForm form;
  std::string drawn;
  const char* marker;
};

// Worked references from base 500. "d-0100" reaches 400. "d-0170" reaches 470, itself a relative
// code, so it does not resolve. "d-0900" falls below 0. "d-0150" reaches 450, whose "dr110" is
// resolved from note 5's base: 500 - 200 + 10 = 310. With trill display off, the trill field "c1"
// is drawn "c-" for a written trill but "o-" for a trill reference.
TEST_F(ShowSlotTest, FormDrawnCodeAndMarkerOfEachKindOfCode) {
  const CodeCase cases[] = {
      {"plain", kStandard, true, CodeForm::Fingering, kStandard, ""},
      {"plain without trill display", kStandard, false, CodeForm::Fingering, kStandard, ""},
      {"relative down", "d-0100", true, CodeForm::Fingering, kStandard, ""},
      {"relative to a reference", "d-0170", true, CodeForm::Fingering, kUnavailable, ""},
      {"relative to a trill reference, from the shown note", "d-0150", true, CodeForm::Fingering,
       kLowTrill, "^"},
      {"relative out of reach", "d-0900", true, CodeForm::Fingering, kUnavailable, ""},
      {"note reference", "d=an100", true, CodeForm::Fingering, kStandard, ""},
      {"trill reference shown", "dr110", true, CodeForm::Fingering, kLowTrill, "^"},
      {"trill reference hidden opens the finger", "dr110", false, CodeForm::Fingering,
       "hc-c-c-c-c-o-c-o-o-o-o-00", ""},
      {"written trill shown down", kLowTrill, true, CodeForm::Fingering, kLowTrill, "v"},
      {"written trill hidden keeps the finger down", kLowTrill, false, CodeForm::Fingering,
       "hc-c-c-c-c-c-c-o-o-o-o-00", ""},
      {"trill mode 1 turns down into up", kModeOne, true, CodeForm::Fingering, kModeOne, "^"},
      {"trill mode 1 hidden", kModeOne, false, CodeForm::Fingering, "do-c-o-c-c-o-c-c-o-o-o-10",
       ""},
      {"trill mode 2 draws no marker", "do-c-o-c-c-c1c-c-o-o-o-20", true, CodeForm::Fingering,
       "do-c-o-c-c-c1c-c-o-o-o-20", ""},
      {"message", "dmHello", true, CodeForm::Message, "dmHello", ""},
      {"wide message", "dwWide", true, CodeForm::WideMessage, "dwWide", ""},
      {"label", "dlLabel", true, CodeForm::Label, "dlLabel", ""},
      {"referenced message", "d-0160", true, CodeForm::Message, "dmFrom %%+00", ""},
      {"picture file", "dbpic.bmp,Gone", true, CodeForm::PictureFile, "dbpic.bmp,Gone", ""},
  };
  // IsFingering must agree with the expected form in every case.
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ShownFingering shown = Show(c.code, c.displayTrill);
    EXPECT_EQ(shown.slot, 501);
    EXPECT_EQ(shown.form, c.form);
    EXPECT_EQ(shown.drawn, c.drawn);
    EXPECT_EQ(shown.marker, c.marker);
    EXPECT_EQ(shown.IsFingering(), c.form == CodeForm::Fingering);
  }
}

struct TextCase {
  const char* name;
  std::string code;
  ShownText text;
  const char* rawText;
  const char* picturePath;
};

// Messages and labels are cut at ";bmp=" before expansion. A picture file keeps ";bmp=" and splits
// at the first comma into picturePath and a fallback text. Worked: "%%+01" from note 5 is B,
// "%%-01" is A and "%#+02" is C. An empty source gives no text, but "%%+", which is not empty, is
// given even though it expands to nothing.
TEST_F(ShowSlotTest, TextsOfMessagesLabelsAndPictureFilesAreExpandedOnce) {
  const TextCase cases[] = {
      {"message", "dmHello %%+01", {true, "Hello B"}, "Hello %%+01", ""},
      {"message cut at its picture suffix",
       "dmSee %%+00;bmp=a.bmp",
       {true, "See A#/Bb"},
       "See %%+00",
       ""},
      {"referenced message names the shown note", "d-0160", {true, "From A#/Bb"}, "From %%+00", ""},
      {"empty message is not given", "dm", {false, ""}, "", ""},
      {"placeholder cut short is given but empty", "dm%%+", {true, ""}, "%%+", ""},
      {"wide message", "dwWide %%-01 ", {true, "Wide A "}, "Wide %%-01 ", ""},
      {"label", "dlTrill to %#+02", {true, "Trill to C"}, "Trill to %#+02", ""},
      {"empty label", "dl", {false, ""}, "", ""},
      {"picture file with fallback",
       "dbpics/a.bmp,Missing %%+00",
       {true, "Missing A#/Bb"},
       "pics/a.bmp,Missing %%+00",
       "pics/a.bmp"},
      {"picture file without fallback", "dbpics/a.bmp", {false, ""}, "pics/a.bmp", "pics/a.bmp"},
      {"picture file, empty fallback", "dbpics/a.bmp,", {false, ""}, "pics/a.bmp,", "pics/a.bmp"},
      {"picture file keeps ;bmp= in its path",
       "dbx;bmp=y.bmp,z",
       {true, "z"},
       "x;bmp=y.bmp,z",
       "x;bmp=y.bmp"},
      {"fingering has no text", kStandard, {false, ""}, "", ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ShownFingering shown = Show(c.code);
    EXPECT_EQ(shown.text, c.text);
    EXPECT_EQ(shown.rawText, c.rawText);
    EXPECT_EQ(shown.picturePath, c.picturePath);
  }
}

// The suffix comes only from the code written at slot 501, and it is stripped from the drawn code.
TEST_F(ShowSlotTest, PictureSuffixIsTheSlotsOwn) {
  ShownFingering shown = Show(std::string(kStandard) + ";bmp=own.bmp");
  EXPECT_TRUE(shown.hasPictureSuffix);
  EXPECT_EQ(shown.pictureSuffix, "own.bmp");
  EXPECT_EQ(shown.drawn, kStandard);

  shown = Show("dr110;bmp=trill.bmp");
  EXPECT_TRUE(shown.hasPictureSuffix);
  EXPECT_EQ(shown.pictureSuffix, "trill.bmp");
  EXPECT_EQ(shown.marker, "^");

  // A referenced message's own suffix is not the slot's.
  shown = Show("d-0160");
  EXPECT_FALSE(shown.hasPictureSuffix);
  EXPECT_EQ(shown.pictureSuffix, "");
  // A picture file keeps ";bmp=" in its path, so it has no suffix.
  shown = Show("dbpic.bmp;bmp=x.bmp");
  EXPECT_FALSE(shown.hasPictureSuffix);
}

struct InfoCase {
  const char* name;
  const char* info;
  ShownText shown;    // as the panes and the InfoBox show it
  ShownText printed;  // as reports, charts and the search print it
};

// The pane form expands the whole info text; the printed form cuts first. In the last case the
// pane form reads "0;" as the offset 0, swallowing the ';'. The printed form keeps only "a %%+0",
// whose short placeholder ends the text.
TEST_F(ShowSlotTest, InfoTextWholeForThePanesAndCutForPrinting) {
  const InfoCase cases[] = {
      {"none", "", {false, ""}, {false, ""}},
      {"plain", "Softer %%+00", {true, "Softer A#/Bb"}, {true, "Softer A#/Bb"}},
      {"picture suffix",
       "Like %%+00;bmp=x.bmp",
       {true, "Like A#/Bb;bmp=x.bmp"},
       {true, "Like A#/Bb"}},
      {"only a picture suffix", ";bmp=x.bmp", {true, ";bmp=x.bmp"}, {true, ""}},
      // Cut before the expansion: the placeholder ends the printed text.
      {"placeholder before the suffix", "a %%+0;bmp=x", {true, "a A#/Bbbmp=x"}, {true, "a "}},
  };
  for (const InfoCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ShownFingering shown = Show(kStandard, true, c.info, true);
    EXPECT_EQ(shown.info, c.shown);
    EXPECT_EQ(shown.printedInfo, c.printed);
    // PrintedInfoText gives the same printed text from the slot, note and octave alone.
    EXPECT_EQ(PrintedInfoText(table, naming, 501, 5, 0), c.printed);
    EXPECT_TRUE(shown.shade);
  }
  EXPECT_FALSE(Show(kStandard).shade);
}

TEST_F(ShowSlotTest, PlaceholdersNameTheViewsNoteWhileReferencesFollowItsBase) {
  // The ReadMe resolves from base 4000 and names the note on view.
  table.SetCode(4001, "dmReadMe for %%+00");
  table.SetCode(4002, "dr110");
  const NoteView readMe{kReadMeBase, 2, 1, true};
  // "%%+00" names the view's note 2, which is G on the alto.
  EXPECT_EQ(ShowSlot(table, naming, readMe, 4001).text.text, "ReadMe for G");
  // Resolved from kReadMeBase, "dr110" does not reach a fingering.
  EXPECT_EQ(ShowSlot(table, naming, readMe, 4002).drawn, kUnavailable);

  const NoteView view = ViewOfNote(7, 2, false);
  EXPECT_EQ(view.noteBase, 2 * 1200 + 700);
  EXPECT_EQ(view.note, 7);
  EXPECT_EQ(view.octave, 2);
  EXPECT_FALSE(view.displayTrill);
}

TEST(CutAtPictureSuffix, KeepsWhatComesBeforeTheFirstMarker) {
  const std::pair<const char*, const char*> cases[] = {{"plain", "plain"}, {"a;bmp=b", "a"},
                                                       {";bmp=b", ""},     {"a;bmp=b;bmp=c", "a"},
                                                       {"a;bmp", "a;bmp"}, {"", ""}};
  // Only a complete ";bmp=" cuts, and the first one wins; "a;bmp" stays whole.
  for (const auto& [text, cut] : cases) EXPECT_EQ(CutAtPictureSuffix(text), cut) << text;
}

TEST(AlternateNumbering, PagesOfEightPanes) {
  struct Case {
    int alternate, page, pane;
  };
  // Pages hold eight panes: page = (a - 1) / 8 + 1 and pane = (a - 1) % 8 + 1. So alternate 99 is
  // on page 13, pane 3.
  const Case cases[] = {{1, 1, 1}, {8, 1, 8}, {9, 2, 1}, {16, 2, 8}, {17, 3, 1}, {99, 13, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(PageOfAlternate(c.alternate), c.page) << c.alternate;
    EXPECT_EQ(PaneOfAlternate(c.alternate), c.pane) << c.alternate;
  }
}

TEST(ListedSlots, StandardFirstThenShownAlternatesInPositionOrder) {
  FingeringTable table;
  const int base = NoteBase(1, 4);
  // Visibility letters: d and s show; h, r, t, w and the empty code do not.
  const std::pair<int, const char*> codes[] = {
      {3, "dc-c-c-c-c-c-c-c-c-c-o-00"},
      {5, "hc-c-c-c-c-c-c-c-c-c-o-00"},
      {7, "dmText"},
      {9, "rc-c-c-c-c-c-c-c-c-c-o-00"},
      {11, "tc-c-c-c-c-c-c-c-c-c-o-00"},
      {12, "wwwide"},
      {20, "sc-c-c-c-c-c-c-c-c-c-o-00"},
      {99, "dlLast"},
      {100, "dc-c-c-c-c-c-c-c-c-c-o-00"}};  // the next note's standard
  for (const auto& [position, code] : codes) table.SetCode(base + position, code);

  // Only positions 3, 7, 20 and 99 show, and they are numbered 1 to 4 in position order. Position
  // 100 belongs to the next note.
  EXPECT_EQ(
      ListedSlots(table, base),
      (std::vector<ListedSlot>{{base + 3, 1}, {base + 7, 2}, {base + 20, 3}, {base + 99, 4}}));
  // A showing code at position 0 is listed first, as alternate 0.
  table.SetCode(base, "sc-c-c-c-c-c-c-c-c-c-o-00");
  ASSERT_EQ(ListedSlots(table, base).size(), 5u);
  EXPECT_EQ(ListedSlots(table, base).front(), (ListedSlot{base, 0}));
  // Hidden again, position 0 drops out and the list starts at alternate 1.
  table.SetCode(base, "hc-c-c-c-c-c-c-c-c-c-o-00");
  EXPECT_EQ(ListedSlots(table, base).front(), (ListedSlot{base + 3, 1}));

  // The ReadMe's last position is the table's last slot.
  table.SetCode(kSlotCount - 1, "dmEnd");
  // kSlotCount - 1 is the only code set in the ReadMe's range, so it is listed as alternate 1.
  EXPECT_EQ(ListedSlots(table, kReadMeBase), (std::vector<ListedSlot>{{kSlotCount - 1, 1}}));
}

// Every shown entry gets the next alternate number, while fingeringNumber counts only fingerings.
// The standard keeps 0; messages, labels, pictures and wide messages get 0. Slots 2, 5 and 8 get
// 1, 2 and 3, and hidden slot 3 is skipped.
TEST(ShowNote, NumbersEveryListedEntryAndTheFingeringsApart) {
  FingeringTable table;
  const NoteNaming naming;
  const std::pair<int, const char*> codes[] = {{0, "dc-c-c-c-c-c-c-c-c-c-o-00"},
                                               {1, "dmA message"},
                                               {2, "dc-c-c-c-c-c-c-c-c-o-o-00"},
                                               {3, "hc-c-c-c-c-c-c-c-c-c-o-00"},
                                               {4, "dlA label"},
                                               {5, "d=fn100"},
                                               {6, "dbpic.bmp"},
                                               {7, "dwWide"},
                                               {8, "dc-c-c-c-c-c-c-c-o-o-o-00"}};
  for (const auto& [position, code] : codes) table.SetCode(position, code);

  const std::vector<ListedFingering> entries = ShowNote(table, naming, ViewOfNote(0, 0, true));
  struct Expected {
    int slot, alternate, fingeringNumber;
  };
  const Expected expected[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 1}, {4, 3, 0},
                               {5, 4, 2}, {6, 5, 0}, {7, 6, 0}, {8, 7, 3}};
  ASSERT_EQ(entries.size(), std::size(expected));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].shown.slot, expected[i].slot);
    EXPECT_EQ(entries[i].alternate, expected[i].alternate);
    EXPECT_EQ(entries[i].fingeringNumber, expected[i].fingeringNumber);
  }
  EXPECT_EQ(entries[4].shown.drawn, "dc-c-c-c-c-c-c-c-c-c-o-00");  // the note reference
}

}  // namespace
}  // namespace holvinde
