#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/data/SlotIndex.h"

namespace holvinde {

// The store of every fingering: 4100 slots of code, info text and shade flag,
// plus the 14 page headings. Copying a table copies all of it.
//
// The slots are kept in blocks of one note's 100 positions, each made when a
// record first writes something into it: an empty slot costs nothing, so a
// table that a small file or a command never fills is made at once.
class FingeringTable {
 public:
  // Every slot empty, default headings.
  FingeringTable();
  FingeringTable(const FingeringTable& other);
  FingeringTable& operator=(const FingeringTable& other);
  FingeringTable(FingeringTable&&) noexcept = default;
  FingeringTable& operator=(FingeringTable&&) noexcept = default;
  ~FingeringTable() = default;

  // Empties every code and text and clears every shade flag; headings stay.
  void Clear();
  // Headings "Standard", "Alternates", "Alternates - Page 2" .. "Alternates - Page 13".
  void SetDefaultHeadings();

  // Slot accessors. The slot must be 0..4099; callers keep it in range.
  const std::string& Code(int slot) const {
    const Block* block = blocks_[BlockIndex(slot)].get();
    return block ? block->entries[Position(slot)].code : kEmpty;
  }
  const std::string& Text(int slot) const {
    const Block* block = blocks_[BlockIndex(slot)].get();
    return block ? block->entries[Position(slot)].text : kEmpty;
  }
  bool Shade(int slot) const {
    const Block* block = blocks_[BlockIndex(slot)].get();
    return block && block->shades[Position(slot)] != 0;
  }
  // The bytes are copied into the slot's string, which keeps its storage:
  // a file that sets a slot again allocates nothing.
  void SetCode(int slot, std::string_view code) {
    if (Block* block = BlockFor(slot, !code.empty()))
      block->entries[Position(slot)].code.assign(code);
  }
  void SetText(int slot, std::string_view text) {
    if (Block* block = BlockFor(slot, !text.empty()))
      block->entries[Position(slot)].text.assign(text);
  }
  void SetShade(int slot, bool shade) {
    if (Block* block = BlockFor(slot, shade)) block->shades[Position(slot)] = shade ? 1 : 0;
  }
  void ClearShadeFlags();

  // Heading accessors, index 0..13.
  const std::string& Heading(int index) const { return headings_[CheckedHeading(index)]; }
  void SetHeading(int index, std::string text) {
    headings_[CheckedHeading(index)] = std::move(text);
  }

  // Equal when every slot and heading reads the same, however the slots are
  // stored.
  bool operator==(const FingeringTable& other) const;

 private:
  static constexpr int kBlockSize = kPositionsPerNote;
  static constexpr int kBlockCount = kSlotCount / kBlockSize;
  static_assert(kBlockCount * kBlockSize == kSlotCount);

  // A slot's code and text share one cache line: a file sets a text right
  // after the code of the same slot.
  struct alignas(64) Slot {
    std::string code;
    std::string text;
  };
  struct Block {
    std::array<Slot, kBlockSize> entries;
    std::array<std::uint8_t, kBlockSize> shades{};
  };

  // What an empty slot reads.
  static const std::string kEmpty;

  static int BlockIndex(int slot) {
    if (!IsValidSlot(slot)) OutOfRange();
    return slot / kBlockSize;
  }
  static int Position(int slot) { return slot % kBlockSize; }
  // The slot's block; made first when `make` is true, else null if there is
  // none (then the slot is empty already).
  Block* BlockFor(int slot, bool make) {
    std::unique_ptr<Block>& block = blocks_[BlockIndex(slot)];
    if (!block && make) block = std::make_unique<Block>();
    return block.get();
  }
  [[noreturn]] static void OutOfRange();
  static int CheckedHeading(int index);

  std::array<std::unique_ptr<Block>, kBlockCount> blocks_;
  std::array<std::string, kHeadingCount> headings_;
};

}  // namespace holvinde
