#include <gtest/gtest.h>

#include <memory>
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

// Bytes of `length` that differ from slot to slot and from one setting to
// the next, so a read of the wrong slot or of stale bytes shows.
std::string Bytes(std::size_t length, int seed) {
  std::string bytes(length, ' ');
  for (std::size_t i = 0; i < length; ++i)
    bytes[i] = static_cast<char>('!' + (static_cast<std::size_t>(seed) * 7 + i) % 90);
  return bytes;
}

// A code or text is stored in the slot itself, in the block's chunks, or in
// a room of its own when long; each length is read back exactly, growing and
// shrinking, and the neighbouring slots keep theirs.
TEST(FingeringTable, EveryLengthReadsBackAndLeavesTheNeighboursAlone) {
  const std::size_t lengths[] = {0,   1,    24,   25,   31,   32,    33, 48, 64, 65, 199,
                                 200, 1024, 1025, 4095, 4097, 10000, 33, 32, 1,  0};
  FingeringTable table;
  int seed = 0;
  for (const int slot : {0, 1, 99, 1250, 4099}) {
    for (const std::size_t length : lengths) {
      SCOPED_TRACE("slot " + std::to_string(slot) + " length " + std::to_string(length));
      const int neighbour = slot % kPositionsPerNote == 0 ? slot + 1 : slot - 1;
      table.SetCode(neighbour, Bytes(30, seed + 1));
      table.SetText(neighbour, Bytes(70, seed + 2));
      table.SetCode(slot, Bytes(length, seed + 3));
      table.SetText(slot, Bytes(length, seed + 4));
      EXPECT_EQ(table.Code(slot), Bytes(length, seed + 3));
      EXPECT_EQ(table.Text(slot), Bytes(length, seed + 4));
      EXPECT_EQ(table.Code(neighbour), Bytes(30, seed + 1));
      EXPECT_EQ(table.Text(neighbour), Bytes(70, seed + 2));
      seed += 5;
    }
  }
}

// Short codes and texts are moved in pieces of 16, 8, 4 or single bytes
// that overlap: every length to past 64, set anew and set from a view of the
// slot's own bytes that starts a few bytes in (source and target overlap).
TEST(FingeringTable, EveryShortLengthMovesWholeAlsoFromItself) {
  FingeringTable table;
  for (std::size_t length = 0; length <= 70; ++length) {
    for (std::size_t shift = 0; shift <= 9; ++shift) {
      SCOPED_TRACE("length " + std::to_string(length) + " shift " + std::to_string(shift));
      const std::string bytes = Bytes(length + shift, static_cast<int>(length * 10 + shift));
      table.SetCode(300, bytes);
      table.SetText(300, bytes);
      EXPECT_EQ(table.Code(300), bytes);
      EXPECT_EQ(table.Text(300), bytes);
      table.SetCode(300, table.Code(300).substr(shift));
      table.SetText(300, table.Text(300).substr(shift));
      EXPECT_EQ(table.Code(300), bytes.substr(shift));
      EXPECT_EQ(table.Text(300), bytes.substr(shift));
    }
  }
}

// A view of one slot stays valid while other slots of the same block grow
// (their bytes never move a slot's bytes), and a slot may be set from a view
// of itself or of another slot, shorter or longer.
TEST(FingeringTable, ViewsSurviveOtherSlotsAndMayBeStoredAgain) {
  FingeringTable table;
  table.SetCode(200, Bytes(60, 1));
  table.SetText(200, Bytes(150, 2));
  table.SetCode(201, Bytes(20, 3));
  const std::string_view code = table.Code(200);
  const std::string_view text = table.Text(200);
  const std::string_view inSlot = table.Code(201);
  for (int round = 0; round < 20; ++round)
    for (int slot = 202; slot < 300; ++slot) {
      table.SetCode(slot, Bytes(static_cast<std::size_t>(10 + round * 10), slot + round));
      table.SetText(slot, Bytes(static_cast<std::size_t>(round * 30), slot - round));
    }
  EXPECT_EQ(code, Bytes(60, 1));
  EXPECT_EQ(text, Bytes(150, 2));
  EXPECT_EQ(inSlot, Bytes(20, 3));

  table.SetCode(200, table.Code(200).substr(5));  // shorter, from itself
  EXPECT_EQ(table.Code(200), Bytes(60, 1).substr(5));
  table.SetText(201, table.Text(200));  // into a slot with no room yet
  EXPECT_EQ(table.Text(201), Bytes(150, 2));
  table.SetCode(201, table.Text(201));  // from the slot's own text, larger than its room
  EXPECT_EQ(table.Code(201), Bytes(150, 2));
  table.SetText(200, table.Code(299));  // from another slot, larger than the room
  EXPECT_EQ(table.Text(200), table.Code(299));
  EXPECT_EQ(table.Text(200).size(), 200u);
}

// A copy holds bytes of its own: the source may change or go.
TEST(FingeringTable, CopyOwnsItsBytes) {
  auto source = std::make_unique<FingeringTable>();
  source->SetCode(300, Bytes(25, 1));
  source->SetCode(301, Bytes(90, 2));
  source->SetText(301, Bytes(2000, 3));
  const FingeringTable copy = *source;
  FingeringTable assigned;
  assigned.SetText(301, "x");
  assigned = *source;
  source->SetCode(300, Bytes(25, 4));
  source->SetCode(301, Bytes(90, 5));
  source->SetText(301, Bytes(2000, 6));
  source.reset();
  for (const FingeringTable* table : {&copy, static_cast<const FingeringTable*>(&assigned)}) {
    EXPECT_EQ(table->Code(300), Bytes(25, 1));
    EXPECT_EQ(table->Code(301), Bytes(90, 2));
    EXPECT_EQ(table->Text(301), Bytes(2000, 3));
  }
}

// The loader's cache hints read nothing and make no block.
TEST(FingeringTable, PrefetchHintsChangeNothing) {
  FingeringTable table;
  table.SetCode(5, "dmX");
  table.SetText(5, "text");
  const FingeringTable before = table;
  for (const int slot : {0, 5, 99, 100, 4099}) {
    table.PrefetchSlot(FingeringTable::PlaceOf(slot));
    table.PrefetchText(FingeringTable::PlaceOf(slot));
  }
  EXPECT_EQ(table, before);
  EXPECT_EQ(table.Code(100), "");
}

// Every slot reads back what was set into it, and only it: the block and
// position worked out for a slot are its own, at block edges too.
TEST(FingeringTable, EverySlotHoldsItsOwnCodeTextAndShade) {
  FingeringTable table;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    table.SetCode(slot, "c" + std::to_string(slot));
    table.SetText(slot, "text of slot " + std::to_string(slot));
    table.SetShade(slot, slot % 3 == 0);
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    ASSERT_EQ(table.Code(slot), "c" + std::to_string(slot));
    ASSERT_EQ(table.Text(slot), "text of slot " + std::to_string(slot));
    ASSERT_EQ(table.Shade(slot), slot % 3 == 0) << slot;
  }
  // Emptied in a block's last and first position; the neighbours keep theirs.
  for (const int slot : {99, 100, 4000, 4099}) {
    table.SetCode(slot, "");
    table.SetText(slot, "");
    table.SetShade(slot, false);
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const bool emptied = slot == 99 || slot == 100 || slot == 4000 || slot == 4099;
    ASSERT_EQ(table.Code(slot), emptied ? "" : "c" + std::to_string(slot)) << slot;
    ASSERT_EQ(table.Shade(slot), !emptied && slot % 3 == 0) << slot;
  }
}

// Setting through a slot's place is setting the slot itself: every slot,
// block edges included, reads back what was set through its place, and the
// hints through a place change nothing.
TEST(FingeringTable, PlaceOfASlotIsThatSlot) {
  FingeringTable byPlace;
  FingeringTable bySlot;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const FingeringTable::SlotPlace place = FingeringTable::PlaceOf(slot);
    byPlace.PrefetchSlot(place);
    byPlace.SetCode(place, "c" + std::to_string(slot));
    byPlace.PrefetchText(place);
    byPlace.SetText(place, std::string(static_cast<std::size_t>(slot % 150), 't'));
    byPlace.SetShade(place, slot % 7 == 0);
    bySlot.SetCode(slot, "c" + std::to_string(slot));
    bySlot.SetText(slot, std::string(static_cast<std::size_t>(slot % 150), 't'));
    bySlot.SetShade(slot, slot % 7 == 0);
  }
  EXPECT_EQ(byPlace, bySlot);
  for (const int slot : {0, 99, 100, 1299, 4000, 4099}) {
    EXPECT_EQ(byPlace.Code(slot), "c" + std::to_string(slot));
    EXPECT_EQ(byPlace.Text(slot).size(), static_cast<std::size_t>(slot % 150));
    EXPECT_EQ(byPlace.Shade(slot), slot % 7 == 0);
  }
}

// A slot outside 0..4099 is a fault of the caller: the program stops rather
// than touch memory outside the table.
TEST(FingeringTableDeathTest, SlotOutOfRangeStops) {
  for (const int slot : {-1, kSlotCount, kSlotCount + 99, -100}) {
    EXPECT_DEATH(FingeringTable().Code(slot), "") << slot;
    EXPECT_DEATH(FingeringTable().SetText(slot, "x"), "") << slot;
    EXPECT_DEATH(FingeringTable::PlaceOf(slot), "") << slot;
  }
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
