#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/SlotIndex.h"

namespace holvinde {

// The store of every fingering: 4100 slots of code, info text and shade flag,
// plus the 14 page headings. Copying a table copies all of it.
class FingeringTable {
 public:
  // Every slot empty, default headings.
  FingeringTable();

  // Empties every code and text and clears every shade flag; headings stay.
  void Clear();
  // Headings "Standard", "Alternates", "Alternates - Page 2" .. "Alternates - Page 13".
  void SetDefaultHeadings();

  // Slot accessors. The slot must be 0..4099; callers keep it in range.
  const std::string& Code(int slot) const { return codes_[Checked(slot)]; }
  const std::string& Text(int slot) const { return texts_[Checked(slot)]; }
  bool Shade(int slot) const { return shades_[Checked(slot)] != 0; }
  // The bytes are copied into the slot's string, which keeps its storage:
  // a file that sets a slot again allocates nothing.
  void SetCode(int slot, std::string_view code) { codes_[Checked(slot)].assign(code); }
  void SetText(int slot, std::string_view text) { texts_[Checked(slot)].assign(text); }
  void SetShade(int slot, bool shade) { shades_[Checked(slot)] = shade ? 1 : 0; }
  void ClearShadeFlags();

  // Heading accessors, index 0..13.
  const std::string& Heading(int index) const { return headings_[CheckedHeading(index)]; }
  void SetHeading(int index, std::string text) {
    headings_[CheckedHeading(index)] = std::move(text);
  }

  bool operator==(const FingeringTable&) const = default;

 private:
  static int Checked(int slot);
  static int CheckedHeading(int index);

  std::vector<std::string> codes_;
  std::vector<std::string> texts_;
  std::vector<std::uint8_t> shades_;
  std::array<std::string, kHeadingCount> headings_;
};

}  // namespace holvinde
