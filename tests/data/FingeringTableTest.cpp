#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/data/FingeringTable.h"

namespace holvinde {
namespace {

TEST(FingeringTable, ClearEmptiesSlotsButKeepsHeadings) {
  FingeringTable table;
  table.SetHeading(3, "From a file");
  for (int slot : {0, 1234, 3699, 4099}) {
    table.SetCode(slot, "dmX");
    table.SetText(slot, "text");
    table.SetShade(slot, true);
  }
  table.Clear();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    ASSERT_TRUE(table.Code(slot).empty());
    ASSERT_TRUE(table.Text(slot).empty());
    ASSERT_FALSE(table.Shade(slot));
  }
  EXPECT_EQ(table.Heading(3), "From a file");
  table.SetDefaultHeadings();
  EXPECT_EQ(table.Heading(3), "Alternates - Page 3");
}

TEST(FingeringTable, CopyAndRestoreKeepsEverythingExactly) {
  FingeringTable live;
  live.SetCode(5, "dc-c-c-c-c-c-c-c-c-c-o-00");
  live.SetText(5, "");
  live.SetText(4000, "read me");
  live.SetShade(3600, true);
  live.SetHeading(0, "");
  live.SetHeading(12, "Twelve");
  const FingeringTable original = live;

  FingeringTable saved = live;  // keep the file's set
  live.Clear();
  live.SetDefaultHeadings();
  live.SetCode(7, "dmOther");
  live.Clear();
  live = saved;  // bring it back
  EXPECT_EQ(live, original);
  EXPECT_EQ(live.Heading(0), "");
  EXPECT_TRUE(live.Shade(3600));
}

// A table keeps its slots in blocks of one note's positions, made when a
// slot is first set; what it reads and compares must not depend on which
// blocks exist.
TEST(FingeringTable, SlotsSetBackToEmptyEqualAnUntouchedTable) {
  struct Case {
    const char* name;
    void (*set)(FingeringTable&, int slot);
  };
  const Case cases[] = {
      {"code",
       [](FingeringTable& t, int slot) {
         t.SetCode(slot, "dmX");
         t.SetCode(slot, "");
       }},
      {"text",
       [](FingeringTable& t, int slot) {
         t.SetText(slot, "x");
         t.SetText(slot, "");
       }},
      {"shade",
       [](FingeringTable& t, int slot) {
         t.SetShade(slot, true);
         t.SetShade(slot, false);
       }},
      {"empty only",
       [](FingeringTable& t, int slot) {
         t.SetCode(slot, "");
         t.SetText(slot, "");
         t.SetShade(slot, false);
       }},
  };
  const FingeringTable untouched;
  for (const Case& c : cases) {
    for (int slot : {0, 99, 100, 2450, 4099}) {
      SCOPED_TRACE(std::string(c.name) + " in slot " + std::to_string(slot));
      FingeringTable table;
      c.set(table, slot);
      EXPECT_EQ(table, untouched);
      EXPECT_EQ(untouched, table);
      // One differing slot in the same block, or in a block only one side has.
      FingeringTable other = table;
      other.SetCode(slot, "dmY");
      EXPECT_NE(table, other);
      EXPECT_NE(other, table);
      other = untouched;
      other.SetText(slot, "y");
      EXPECT_NE(untouched, other);
      other = untouched;
      other.SetShade(slot, true);
      EXPECT_NE(untouched, other);
    }
  }
}

TEST(FingeringTable, HeadingsTakePartInEquality) {
  FingeringTable table;
  table.SetHeading(13, "Last page");
  EXPECT_NE(table, FingeringTable{});
}

TEST(FingeringTable, AssignmentReplacesEverySlotOfTheTarget) {
  FingeringTable source;
  source.SetCode(150, "dr110");
  source.SetText(151, "own text");
  FingeringTable target;
  target.SetCode(150, "dc-c-c-c-c-c-c-c-c-c-o-00 and longer than the source's");
  target.SetText(150, "target text");
  target.SetCode(3000, "dmOnly in the target");  // a block the source lacks
  target.SetShade(151, true);
  target = source;
  EXPECT_EQ(target.Code(150), "dr110");
  EXPECT_EQ(target.Text(150), "");
  EXPECT_EQ(target.Text(151), "own text");
  EXPECT_FALSE(target.Shade(151));
  EXPECT_EQ(target.Code(3000), "");
  EXPECT_EQ(target, source);
  // The copy is its own: changing it leaves the source as it was.
  target.SetCode(150, "dmChanged");
  EXPECT_EQ(source.Code(150), "dr110");
  FingeringTable& self = target;
  target = self;
  EXPECT_EQ(target.Code(150), "dmChanged");
}

TEST(FingeringTable, MovedTableKeepsItsSlots) {
  FingeringTable table;
  table.SetCode(4000, "dmRead me");
  table.SetShade(4001, true);
  FingeringTable moved = std::move(table);
  EXPECT_EQ(moved.Code(4000), "dmRead me");
  EXPECT_TRUE(moved.Shade(4001));
  FingeringTable assigned;
  assigned = std::move(moved);
  EXPECT_EQ(assigned.Code(4000), "dmRead me");
}

TEST(SlotIndex, NoteBasesOfFileNoteCodes) {
  // "ng" (note 12) in octave 1 or 2 is note 0 of the next octave.
  EXPECT_EQ(NoteBase(0, 12), NoteBase(1, 0));
  EXPECT_EQ(NoteBase(1, 12), 2400);
  EXPECT_EQ(NoteBase(2, 12), 3600);
  EXPECT_EQ(NoteBase(2, 11), kHighestSelectableBase);
}

}  // namespace
}  // namespace holvinde
