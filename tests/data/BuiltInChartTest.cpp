// The built-in chart checked note by note against the published contents:
// which positions each note uses and how many shown, hidden, reference,
// message and text entries it has.
#include <gtest/gtest.h>

#include <vector>

#include "core/data/BuiltInFingerings.h"
#include "core/data/FingeringCode.h"

namespace holvinde {
namespace {

// Expected contents of one chart note: its base slot, the positions holding a code, counts of
// codes by form, and how many positions carry text.
struct NoteContents {
  int base;
  std::vector<int> positions;
  int shown, hidden, references, messages, texts;
};

// clang-format off
const NoteContents kChartContents[] = {
    {0, {0, 10, 20, 30}, 1, 2, 0, 1, 0},
    {100, {0, 10, 20}, 1, 1, 0, 1, 0},
    {200, {0, 10, 20, 30}, 2, 2, 0, 0, 1},
    {300, {0, 10, 20, 30}, 1, 2, 0, 1, 0},
    {400, {0, 10, 20, 30}, 1, 2, 0, 1, 0},
    {500, {0, 10, 20, 30, 40, 50}, 1, 3, 2, 0, 5},
    {600, {0, 10, 20, 30, 40, 50}, 4, 1, 1, 0, 5},
    {700, {0, 10, 20, 30}, 2, 1, 1, 0, 2},
    {800, {0, 10, 30, 40, 50, 60, 70, 80, 90}, 5, 1, 3, 0, 5},
    {900, {0, 10, 20, 30, 50}, 4, 1, 0, 0, 3},
    {1000, {0, 10, 20, 30, 40, 50}, 2, 2, 2, 0, 3},
    {1100, {0, 10, 20, 30, 40, 50, 60, 70, 80}, 6, 1, 2, 0, 6},
    {1200, {0, 10, 30, 40, 50, 60, 80}, 4, 2, 1, 0, 3},
    {1300, {0, 10, 20, 30, 40, 50, 60}, 4, 1, 2, 0, 4},
    {1400, {0, 10, 20, 30, 40, 50, 70}, 7, 0, 0, 0, 5},
    {1500, {0, 10, 20, 30, 40, 70}, 2, 2, 2, 0, 3},
    {1600, {0, 10, 20, 30, 40, 50, 60}, 3, 1, 3, 0, 4},
    {1700, {0, 10, 20, 30, 40, 60}, 3, 2, 1, 0, 4},
    {1800, {0, 10, 20, 30, 50}, 2, 2, 1, 0, 2},
    {1900, {0, 10, 20, 30, 60}, 3, 1, 1, 0, 3},
    {2000, {0, 20, 30, 50, 60}, 2, 1, 2, 0, 3},
    {2100, {0, 20, 30, 40, 60, 70}, 6, 0, 0, 0, 4},
    {2200, {0, 20, 30, 50, 70}, 1, 2, 2, 0, 2},
    {2300, {0, 10, 20, 40, 60}, 2, 1, 2, 0, 2},
    {2400, {0, 10, 30, 50}, 3, 1, 0, 0, 2},
    {2500, {0, 10, 20, 30, 40, 50, 60, 62}, 4, 1, 2, 1, 5},
    {2600, {0, 10, 20, 30, 40, 50, 60, 70}, 4, 2, 2, 0, 2},
    {2700, {0, 10, 30, 40, 50, 60, 70, 80}, 6, 0, 2, 0, 4},
    {2800, {0, 10}, 2, 0, 0, 0, 1},
    {2900, {0, 30}, 1, 0, 0, 1, 0},
    {3000, {0, 30}, 1, 0, 0, 1, 0},
    {3100, {0, 30}, 1, 0, 0, 1, 1},
    {3200, {0}, 0, 0, 0, 1, 0},
    {3300, {0}, 0, 0, 0, 1, 0},
    {3400, {0}, 0, 0, 0, 1, 0},
    {3500, {0}, 0, 0, 0, 1, 0},
};
// clang-format on

class BuiltInChartTest : public ::testing::Test {
 protected:
  // Clearing first is needed because FillBuiltIn only writes the slots it fills, as the last test
  // shows.
  void SetUp() override {
    table.Clear();
    FillBuiltIn(table);
  }
  FingeringTable table;
};

TEST_F(BuiltInChartTest, EveryNoteHoldsExactlyItsListedEntries) {
  // Each note owns 100 slots from its base, so base 500 covers 500 to 599.
  for (const auto& note : kChartContents) {
    SCOPED_TRACE("note base " + std::to_string(note.base));
    std::vector<int> used;
    int shown = 0, hidden = 0, references = 0, messages = 0, texts = 0;
    for (int position = 0; position < 100; ++position) {
      const std::string code(table.Code(note.base + position));
      const std::string text(table.Text(note.base + position));
      // Text is counted separately from code, so a position with text but no code is reported
      // rather than skipped.
      if (!text.empty()) {
        ++texts;
        EXPECT_FALSE(code.empty()) << "text without code at position " << position;
        EXPECT_LE(text.size(), 199u);
      }
      if (code.empty()) continue;
      used.push_back(position);
      // Every code must take one of three forms, and each row's counts add up to its number of
      // positions; for base 500 that is 1 shown, 3 hidden and 2 references over 6 positions.
      switch (FormOf(code)) {
        case CodeForm::Fingering:
          // Full fingerings are 25 characters with visibility first: d for shown, h for hidden.
          EXPECT_EQ(code.size(), 25u) << code;
          if (code[0] == 'd')
            ++shown;
          else if (code[0] == 'h')
            ++hidden;
          else
            ADD_FAILURE() << "unexpected visibility in " << code;
          break;
        case CodeForm::TrillReference:
          EXPECT_EQ(code.size(), 5u) << code;
          ++references;
          break;
        case CodeForm::Message:
          ++messages;
          break;
        default:
          ADD_FAILURE() << "unexpected form of " << code;
      }
    }
    // Positions are compared in ascending order, the order in which the loop visits them.
    EXPECT_EQ(used, note.positions);
    EXPECT_EQ(shown, note.shown);
    EXPECT_EQ(hidden, note.hidden);
    EXPECT_EQ(references, note.references);
    EXPECT_EQ(messages, note.messages);
    EXPECT_EQ(texts, note.texts);
  }
}

TEST_F(BuiltInChartTest, TotalsAndUntouchedAreas) {
  int codes = 0, texts = 0;
  // Scans every slot, including those past the 36 notes.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!table.Code(slot).empty()) {
      ++codes;
      EXPECT_LT(slot, 3600) << "code outside the 36 notes";
    }
    if (!table.Text(slot).empty()) ++texts;
    // The built-in fill leaves no shade flag set anywhere.
    EXPECT_FALSE(table.Shade(slot));
  }
  // 175 and 84 are the sums of the position counts and text counts in kChartContents, so no code
  // or text lies outside the listed positions.
  EXPECT_EQ(codes, 175);
  EXPECT_EQ(texts, 84);
}

TEST_F(BuiltInChartTest, EveryTrillReferenceLandsOnAFullCodeOneOrTwoSemitonesDown) {
  int checked = 0;
  for (int slot = 0; slot < 3600; ++slot) {
    const std::string code(table.Code(slot));
    if (FormOf(code) != CodeForm::TrillReference) continue;
    ++checked;
    // The note's base is the slot rounded down to a multiple of 100.
    const int base = slot - slot % 100;
    // Digit 1 at index 2 goes two notes (200 slots) down and any other digit goes one note down;
    // the two digits from index 3 pick the position. For example, dr110 at slot 510 targets 500 −
    // 200 + 10 = 310.
    const int target = base - (code[2] == '1' ? 200 : 100) + std::stoi(code.substr(3, 2));
    SCOPED_TRACE("slot " + std::to_string(slot) + " " + code);
    ASSERT_GE(target, 0);
    EXPECT_EQ(table.Code(target).size(), 25u);
    EXPECT_EQ(FormOf(table.Code(target)), CodeForm::Fingering);
    // The resolver must land on the same full code that the arithmetic above found.
    const ResolvedFingering resolved = ResolveFingeringCode(table, code, base);
    EXPECT_EQ(resolved.code, table.Code(target));
  }
  // 34 is the sum of the references column of kChartContents.
  EXPECT_EQ(checked, 34);
}

TEST_F(BuiltInChartTest, KnownSlotsAndMessages) {
  EXPECT_EQ(table.Code(510), "dr110");
  // The show listing for Bb fills these placeholders with note names, as in A#/Bb to G#/Ab.
  EXPECT_EQ(table.Text(510), "The standard %%+00 to %%-02 trill");
  EXPECT_EQ(table.Code(1350), "do-c-o-c-c-c1c-c-o-o-o-10");
  EXPECT_EQ(table.Code(1470), "do-o-o-c-c-c2c-c-o-o-o-10");
  // Only the start of this long message is compared.
  EXPECT_EQ(table.Code(2562).substr(0, 40), "dmThe fingering at left is used in upwar");
  for (int base : {3200, 3300, 3400, 3500}) {
    EXPECT_EQ(table.Code(base),
              "dmThis note is beyond even the \"extended\" range of the recorder");
    for (int position = 1; position < 100; ++position)
      EXPECT_TRUE(table.Code(base + position).empty());
  }
  // Notes whose charts hold the No Alternates message at some position.
  for (int base : {0, 100, 300, 400, 2900, 3000, 3100}) {
    bool found = false;
    for (int position = 0; position < 100; ++position)
      found |= table.Code(base + position) == "dmNo Alternates";
    EXPECT_TRUE(found) << base;
  }
}

// Fills a table that was not cleared, to show what the fill resets and what it leaves alone.
TEST(BuiltInFill, ResetsHeadingsShadeFlagsAndReadMeButKeepsOtherSlots) {
  FingeringTable table;
  table.SetHeading(0, "Mine");
  // Heading 13 is emptied to confirm that the fill sets headings up to page 13.
  table.SetHeading(13, "");
  table.SetShade(12, true);
  // kReadMeBase slots are among those the fill resets, unlike slot 3650.
  table.SetCode(kReadMeBase, "dmRead me");
  table.SetText(kReadMeBase, "text");
  table.SetCode(3650, "dmKept");
  FillBuiltIn(table);
  EXPECT_EQ(table.Heading(0), "Standard");
  EXPECT_EQ(table.Heading(1), "Alternates");
  EXPECT_EQ(table.Heading(2), "Alternates - Page 2");
  EXPECT_EQ(table.Heading(13), "Alternates - Page 13");
  EXPECT_FALSE(table.Shade(12));
  EXPECT_TRUE(table.Code(kReadMeBase).empty());
  EXPECT_TRUE(table.Text(kReadMeBase).empty());
  // The fill never empties slots itself: callers clear first.
  EXPECT_EQ(table.Code(3650), "dmKept");
}

}  // namespace
}  // namespace holvinde
