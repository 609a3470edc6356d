#include <gtest/gtest.h>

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

TEST(SlotIndex, NoteBasesOfFileNoteCodes) {
  // "ng" (note 12) in octave 1 or 2 is note 0 of the next octave.
  EXPECT_EQ(NoteBase(0, 12), NoteBase(1, 0));
  EXPECT_EQ(NoteBase(1, 12), 2400);
  EXPECT_EQ(NoteBase(2, 12), 3600);
  EXPECT_EQ(NoteBase(2, 11), kHighestSelectableBase);
}

}  // namespace
}  // namespace holvinde
