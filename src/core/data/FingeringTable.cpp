#include "core/data/FingeringTable.h"

#include <cstdlib>

namespace holvinde {

const std::string FingeringTable::kEmpty;

FingeringTable::FingeringTable() {
  SetDefaultHeadings();
}

FingeringTable::FingeringTable(const FingeringTable& other) : headings_(other.headings_) {
  for (int index = 0; index < kBlockCount; ++index)
    if (other.blocks_[index]) blocks_[index] = std::make_unique<Block>(*other.blocks_[index]);
}

FingeringTable& FingeringTable::operator=(const FingeringTable& other) {
  if (this == &other) return *this;
  for (int index = 0; index < kBlockCount; ++index) {
    const Block* from = other.blocks_[index].get();
    std::unique_ptr<Block>& to = blocks_[index];
    if (!from)
      to.reset();
    else if (to)
      *to = *from;  // the strings keep their storage where it is large enough
    else
      to = std::make_unique<Block>(*from);
  }
  headings_ = other.headings_;
  return *this;
}

void FingeringTable::Clear() {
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
  for (int index = 0; index < kBlockCount; ++index) {
    if (!blocks_[index] && !other.blocks_[index]) continue;
    for (int slot = index * kBlockSize; slot < (index + 1) * kBlockSize; ++slot)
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
