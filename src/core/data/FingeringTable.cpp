#include "core/data/FingeringTable.h"

#include <cstdlib>

namespace holvinde {

FingeringTable::FingeringTable() : codes_(kSlotCount), texts_(kSlotCount), shades_(kSlotCount, 0) {
  SetDefaultHeadings();
}

void FingeringTable::Clear() {
  for (auto& code : codes_) code.clear();
  for (auto& text : texts_) text.clear();
  ClearShadeFlags();
}

void FingeringTable::ClearShadeFlags() {
  for (auto& shade : shades_) shade = 0;
}

void FingeringTable::SetDefaultHeadings() {
  headings_[0] = "Standard";
  headings_[1] = "Alternates";
  for (int n = 2; n < kHeadingCount; ++n) headings_[n] = "Alternates - Page " + std::to_string(n);
}

// An out-of-range index is a programming error in the caller; stop rather
// than touch memory outside the table.
int FingeringTable::Checked(int slot) {
  if (!IsValidSlot(slot)) std::abort();
  return slot;
}

int FingeringTable::CheckedHeading(int index) {
  if (index < 0 || index >= kHeadingCount) std::abort();
  return index;
}

}  // namespace holvinde
