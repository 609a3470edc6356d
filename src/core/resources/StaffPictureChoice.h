#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/sound/InstrumentSize.h"

namespace holvinde {

// A measure of the staff pictures, in picture pixels: the staff holds twelve
// of them, one per semitone from the instrument's lowest note.
inline constexpr int kStaffMeasureWidth = 37;
// The clef stands left of the first measure's note, in picture pixels 0 to
// 17: a single note shown on its own staff takes this strip before its
// measure (the first measure holds the clef already).
inline constexpr int kStaffClefWidth = 18;

// The octave as a row of the staff pictures (0..2). An octave above 2 counts
// as octave 3, as the note names do, so that no value can reach outside them.
inline std::size_t StaffRow(int octave) {
  return octave == 0 ? 0 : octave == 1 ? 1 : 2;
}

// The staff picture id of the size and octave (0..2; any other octave reads
// 3): the type's own picture, or the sopranino's and tenor's variants.
int StaffPictureFor(InstrumentSize size, int octave);

// A custom staff entry that names nothing: a single blank.
inline constexpr std::string_view kNoCustomStaff = " ";

// What stands in the staff's place for an octave: the standard staff picture
// of the instrument size, or the custom staff that a fingering file's O
// record gives (its picture file, or its text where there is no picture or
// the picture cannot be loaded).
struct ShownStaff {
  bool custom = false;
  int pictureId = 0;        // the standard staff picture, when not custom
  std::string picturePath;  // the custom staff's picture file, " " for none
  std::string text;         // the custom staff's text, " " for none

  // A custom staff that names a picture file to try.
  bool HasPictureFile() const { return custom && picturePath != kNoCustomStaff; }

  bool operator==(const ShownStaff&) const = default;
};

// The staff of the octave (0..2; any other octave reads 3): the custom staff
// when customStaff is set, its entry of the octave from the picture paths and
// texts (one per octave 1, 2, 3); else the standard picture of the size.
ShownStaff ChooseStaff(InstrumentSize size, int octave, int customStaff,
                       const std::array<std::string, 3>& picturePaths,
                       const std::array<std::string, 3>& texts);

}  // namespace holvinde
