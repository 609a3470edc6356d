#pragma once

#include <cstddef>

#include "core/sound/InstrumentSize.h"

namespace holvinde {

// A measure of the staff pictures, in picture pixels: the staff holds twelve
// of them, one per semitone from the instrument's lowest note.
inline constexpr int kStaffMeasureWidth = 37;

// The octave as a row of the staff pictures (0..2). An octave above 2 counts
// as octave 3, as the note names do, so that no value can reach outside them.
inline std::size_t StaffRow(int octave) {
  return octave == 0 ? 0 : octave == 1 ? 1 : 2;
}

// The staff picture id of the size and octave (0..2; any other octave reads
// 3): the type's own picture, or the sopranino's and tenor's variants.
int StaffPictureFor(InstrumentSize size, int octave);

// The standard staff picture of a recorder type and octave 0..2, drawn for
// the type's usual size; other values count as the C instrument and as
// octave 3.
int StaffPictureId(int recorderType, int octave);

}  // namespace holvinde
