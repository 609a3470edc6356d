#pragma once

#include <optional>

#include "resources/Bitmap.h"
#include "resources/VectorPicture.h"

namespace holvinde {

// The staff picture of a recorder type (0 alto, 1 C, 2 bass) and octave
// (0..2): 443 x 54 pixels, a clef and twelve measures of 37 pixels, one per
// semitone from the instrument's lowest note. The drawing, and the picture
// (the drawing at scale 1).
VectorPicture StaffPicture(int recorderType, int octave);
Bitmap DrawStaffPicture(int recorderType, int octave);

// Type and octave of a staff picture id (139 to 147), or nothing.
struct StaffChoice {
  int recorderType;
  int octave;
};
std::optional<StaffChoice> DescribeStaffPicture(int id);

// Row of the top staff line: lower in the octave-3 pictures, which need room
// for ledger lines above the staff.
int StaffTopLine(int octave);

}  // namespace holvinde
