/*
 * Keeps a table's slots in fixed-size blocks made on demand. Each block owns a Storage that hands
 * out room from chunks, and the block's code and text fields are stored in that room. Copying
 * deep-copies each present block field by field and leaves absent blocks absent. Headings live
 * beside the blocks and get their defaults on construction. A bad index stops the program.
 */
#include "core/data/FingeringTable.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace holvinde {

namespace {

// Storage is taken in chunks of this size; a larger request gets a chunk of
// its own.
constexpr std::size_t kChunkSize = 4096;

std::size_t RoundUp(std::size_t size) {
  // Rounds up to a multiple of 16: 17 gives 32, and 16 stays 16.
  return (size + 15) / 16 * 16;
}

}  // namespace

char* FingeringTable::Storage::Take(std::size_t size) {
  // Requests over a quarter chunk, 1024 bytes, get a chunk of their own and leave the current
  // chunk's position and room unchanged.
  if (size > kChunkSize / 4) {
    chunks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    return chunks_.back().get();
  }
  // When the room left is too small, a fresh chunk starts and the rest of the old one is never
  // used.
  if (size > left_) {
    chunks_.push_back(std::make_unique_for_overwrite<char[]>(kChunkSize));
    next_ = chunks_.back().get();
    left_ = kChunkSize;
  }
  char* const taken = next_;
  next_ += size;
  left_ -= size;
  return taken;
}

void FingeringTable::Block::StoreInNewRoom(Field& field, std::string_view bytes) {
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) std::abort();
  const auto size = static_cast<std::uint32_t>(bytes.size());
  // The new room is at least double the old capacity, so a growing field moves rarely: 20 bytes
  // into capacity 16 gives 32, and 5 bytes into capacity 0 gives 16.
  const std::size_t room = std::max<std::size_t>(RoundUp(size), 2 * std::size_t{field.capacity});
  const auto capacity = static_cast<std::uint32_t>(
      std::min<std::size_t>(room, std::numeric_limits<std::uint32_t>::max()));
  // The old bytes stay where they were until the block goes, so `bytes`
  // may be a view of them.
  field.data = storage.Take(capacity);
  field.capacity = capacity;
  MoveBytes(field.data, bytes.data(), size);
  field.size = size;
}

FingeringTable::Block::Block(const Block& other) : shades(other.shades) {
  // Fields are stored one by one instead of copying the other block's pointers into its storage.
  for (std::uint32_t position = 0; position < kBlockSize; ++position) {
    Store(entries[position].code, other.entries[position].code.View());
    Store(entries[position].text, other.entries[position].text.View());
  }
}

FingeringTable::Block* FingeringTable::MakeBlock(std::uint32_t index) {
  blocks_[index] = std::make_unique<Block>();
  return blocks_[index].get();
}

FingeringTable::FingeringTable() {
  SetDefaultHeadings();
}

FingeringTable::FingeringTable(const FingeringTable& other) : headings_(other.headings_) {
  for (std::uint32_t index = 0; index < kBlockCount; ++index)
    if (other.blocks_[index]) blocks_[index] = std::make_unique<Block>(*other.blocks_[index]);
}

FingeringTable& FingeringTable::operator=(const FingeringTable& other) {
  if (this == &other) return *this;
  for (std::uint32_t index = 0; index < kBlockCount; ++index) {
    const Block* from = other.blocks_[index].get();
    std::unique_ptr<Block>& to = blocks_[index];
    if (!from)
      to.reset();
    else
      to = std::make_unique<Block>(*from);
  }
  headings_ = other.headings_;
  return *this;
}

void FingeringTable::Clear() {
  // The headings are kept.
  for (auto& block : blocks_) block.reset();
}

void FingeringTable::ClearShadeFlags() {
  for (auto& block : blocks_)
    if (block) block->shades.fill(0);
}

void FingeringTable::SetDefaultHeadings() {
  headings_[0] = "Standard";
  headings_[1] = "Alternates";
  for (int n = 2; n < kHeadingCount; ++n) headings_[n] = "Alternates - Page " + std::to_string(n);
}

bool FingeringTable::operator==(const FingeringTable& other) const {
  if (headings_ != other.headings_) return false;
  for (std::uint32_t index = 0; index < kBlockCount; ++index) {
    // Blocks absent on both sides hold nothing to compare; a block present on only one side is
    // compared slot by slot.
    if (!blocks_[index] && !other.blocks_[index]) continue;
    const auto first = static_cast<int>(index * kBlockSize);
    for (int slot = first; slot < first + static_cast<int>(kBlockSize); ++slot)
      if (Code(slot) != other.Code(slot) || Text(slot) != other.Text(slot) ||
          Shade(slot) != other.Shade(slot))
        return false;
  }
  return true;
}

// An out-of-range index is a programming error in the caller; stop rather
// than touch memory outside the table.
void FingeringTable::OutOfRange() {
  std::abort();
}

int FingeringTable::CheckedHeading(int index) {
  if (index < 0 || index >= kHeadingCount) std::abort();
  return index;
}

}  // namespace holvinde
