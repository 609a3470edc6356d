#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/SlotIndex.h"

namespace holvinde {

// The store of every fingering: 4100 slots of code, info text and shade flag,
// plus the 14 page headings. Copying a table copies all of it.
//
// The slots are kept in blocks of one note's 100 positions, each made when a
// record first writes something into it: an empty slot costs nothing, so a
// table that a small file or a command never fills is made at once. A block
// keeps the bytes of its codes and texts itself (short codes in their slot,
// the rest in chunks of its own), so setting a slot allocates nothing once
// the slot has had room for as many bytes.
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

  // Where a slot lies in the table, worked out (and range-checked) once by
  // PlaceOf: a reader that sets a slot's code, then its text, and has it
  // fetched into the cache before, uses one place for all of it instead of
  // working out block and position again at each step.
  class SlotPlace {
   public:
    SlotPlace() = default;

   private:
    friend class FingeringTable;
    SlotPlace(std::uint32_t block, std::uint32_t position) : block_(block), position_(position) {}
    std::uint32_t block_ = 0;
    std::uint32_t position_ = 0;
  };
  // The slot must be 0..4099, else the program stops.
  static SlotPlace PlaceOf(int slot) {
    if (!IsValidSlot(slot)) OutOfRange();
    const auto index = static_cast<std::uint32_t>(slot);
    // Unsigned, so the division by the constant block size is one
    // multiplication and a shift.
    const std::uint32_t block = index / kBlockSize;
    return {block, index - block * kBlockSize};
  }

  // Slot accessors. The slot must be 0..4099; callers keep it in range. A
  // view stays valid until its own slot is set again or the table is
  // cleared, copied over or destroyed; setting other slots leaves it alone.
  std::string_view Code(int slot) const {
    const SlotPlace at = PlaceOf(slot);
    const Block* block = blocks_[at.block_].get();
    return block ? block->entries[at.position_].code.View() : std::string_view{};
  }
  std::string_view Text(int slot) const {
    const SlotPlace at = PlaceOf(slot);
    const Block* block = blocks_[at.block_].get();
    return block ? block->entries[at.position_].text.View() : std::string_view{};
  }
  bool Shade(int slot) const {
    const SlotPlace at = PlaceOf(slot);
    const Block* block = blocks_[at.block_].get();
    return block && block->shades[at.position_] != 0;
  }
  // The bytes are copied into the table, which keeps the room a slot had:
  // a file that sets a slot again to no more bytes allocates nothing.
  void SetCode(int slot, std::string_view code) { SetCode(PlaceOf(slot), code); }
  void SetText(int slot, std::string_view text) { SetText(PlaceOf(slot), text); }
  void SetShade(int slot, bool shade) { SetShade(PlaceOf(slot), shade); }
  void SetCode(SlotPlace at, std::string_view code) {
    if (Block* block = BlockFor(at.block_, !code.empty()))
      block->Store(block->entries[at.position_].code, code);
  }
  void SetText(SlotPlace at, std::string_view text) {
    if (Block* block = BlockFor(at.block_, !text.empty()))
      block->Store(block->entries[at.position_].text, text);
  }
  void SetShade(SlotPlace at, bool shade) {
    if (Block* block = BlockFor(at.block_, shade)) block->shades[at.position_] = shade ? 1 : 0;
  }
  void ClearShadeFlags();

  // Hints that the slot, or the bytes of its text, are about to be set: the
  // processor starts fetching them into its cache while the caller still
  // works on the record. They change nothing in the table.
  void PrefetchSlot(SlotPlace at) const {
    if (const Block* block = blocks_[at.block_].get()) Prefetch(&block->entries[at.position_]);
  }
  void PrefetchText(SlotPlace at) const {
    if (const Block* block = blocks_[at.block_].get())
      Prefetch(block->entries[at.position_].text.data);
  }

  // Heading accessors, index 0..13.
  const std::string& Heading(int index) const { return headings_[CheckedHeading(index)]; }
  void SetHeading(int index, std::string text) {
    headings_[CheckedHeading(index)] = std::move(text);
  }

  // Equal when every slot and heading reads the same, however the slots are
  // stored.
  bool operator==(const FingeringTable& other) const;

 private:
  static constexpr std::uint32_t kBlockSize = kPositionsPerNote;
  static constexpr std::uint32_t kBlockCount = kSlotCount / kBlockSize;
  static_assert(kBlockCount * kBlockSize == kSlotCount);

  // Bytes of a code or text: where they lie, how many, and the room there.
  struct Field {
    char* data = nullptr;
    std::uint32_t size = 0;
    std::uint32_t capacity = 0;
    std::string_view View() const { return {data, size}; }
  };
  // Codes of up to this many bytes (a full fingering has 25, a reference 5
  // to 7) lie in the slot itself, so a file that sets a fingering touches
  // one cache line; longer codes and the texts lie in the block's storage.
  static constexpr std::uint32_t kInlineCodeSize = 32;
  // A slot points into itself, so it is never copied; Block copies slots
  // field by field.
  struct alignas(64) Slot {
    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    char inlineCode[kInlineCodeSize];
    Field code{inlineCode, 0, kInlineCodeSize};
    Field text;
  };
  static_assert(sizeof(Slot) == 64);
  // Room for the codes and texts that do not fit in their slots: taken from
  // chunks that are never moved or freed while the block lives, so a view
  // of one slot survives the setting of another.
  class Storage {
   public:
    char* Take(std::size_t size);

   private:
    std::vector<std::unique_ptr<char[]>> chunks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
  };
  struct Block {
    Block() = default;
    // Copies every slot's bytes into storage of its own.
    Block(const Block& other);
    Block& operator=(const Block&) = delete;
    // Copies `bytes` into the field; more room is taken only when they do
    // not fit, at least twice the old room, so a slot set over and over
    // takes a bounded amount. `bytes` may be a view of this very field.
    void Store(Field& field, std::string_view bytes) {
      if (bytes.size() > field.capacity) {
        StoreInNewRoom(field, bytes);
        return;
      }
      MoveBytes(field.data, bytes.data(), bytes.size());
      field.size = static_cast<std::uint32_t>(bytes.size());
    }
    void StoreInNewRoom(Field& field, std::string_view bytes);

    std::array<Slot, kBlockSize> entries;
    std::array<std::uint8_t, kBlockSize> shades{};
    Storage storage;
  };

  // Moves N <= size <= 2N bytes as the first N and the last N, both loaded
  // before either is stored, so the two ranges may overlap.
  template <std::size_t N>
  static void MoveEnds(char* to, const char* from, std::size_t size) {
    char first[N];
    char last[N];
    std::memcpy(first, from, N);
    std::memcpy(last, from + size - N, N);
    std::memcpy(to, first, N);
    std::memcpy(to + size - N, last, N);
  }

  // memmove of `size` bytes. Codes and texts are short: up to 64 bytes are
  // moved by loads of 32, 16, 8, 4 or single bytes that all come before the
  // first store (so the bytes may overlap), without a call.
  static void MoveBytes(char* to, const char* from, std::size_t size) {
    if (size > 64) {
      std::memmove(to, from, size);
    } else if (size > 32) {
      MoveEnds<32>(to, from, size);
    } else if (size >= 16) {
      MoveEnds<16>(to, from, size);
    } else if (size >= 8) {
      MoveEnds<8>(to, from, size);
    } else if (size >= 4) {
      MoveEnds<4>(to, from, size);
    } else if (size > 0) {
      const char first = from[0];
      const char middle = from[size / 2];
      const char last = from[size - 1];
      to[0] = first;
      to[size / 2] = middle;
      to[size - 1] = last;
    }
  }

  static void Prefetch(const void* address) {
#if defined(__GNUC__)
    if (address != nullptr) __builtin_prefetch(address, 1);
#else
    (void)address;
#endif
  }
  // The block at `index`; made first when `make` is true, else null if there
  // is none (then its slots are empty already).
  Block* BlockFor(std::uint32_t index, bool make) {
    Block* block = blocks_[index].get();
    if (block == nullptr && make) [[unlikely]]
      block = MakeBlock(index);
    return block;
  }
  // Makes the empty block at `index`; out of line, as a table makes at most
  // 41 of them.
  Block* MakeBlock(std::uint32_t index);
  [[noreturn]] static void OutOfRange();
  static int CheckedHeading(int index);

  std::array<std::unique_ptr<Block>, kBlockCount> blocks_;
  std::array<std::string, kHeadingCount> headings_;
};

}  // namespace holvinde
