#pragma once

#include <optional>

#include "core/resources/Bitmap.h"
#include "core/resources/VectorPicture.h"

namespace holvinde {

// The staff picture of a recorder type (0 alto, 1 C, 2 bass) and octave
// (0..2): 443 x 54 pixels, a clef and twelve measures of 37 pixels, one per
// semitone from the instrument's lowest note. The treble staff carries the
// "(8)" of an instrument that sounds an octave above the written notes when
// octaveMark is set; the forms without it set it for the C type (soprano).
// The drawing, and the picture (the drawing at scale 1).
VectorPicture StaffPicture(int recorderType, int octave, bool octaveMark);
VectorPicture StaffPicture(int recorderType, int octave);
Bitmap DrawStaffPicture(int recorderType, int octave, bool octaveMark);
Bitmap DrawStaffPicture(int recorderType, int octave);

// Type, octave and mark of a staff picture id (139 to 147, and the
// sopranino's and tenor's 190 to 195), or nothing.
struct StaffChoice {
  int recorderType;
  int octave;
  bool octaveMark;
};
std::optional<StaffChoice> DescribeStaffPicture(int id);

// Row of the top staff line: lower in the octave-3 pictures, which need room
// for ledger lines above the staff.
int StaffTopLine(int octave);

}  // namespace holvinde
