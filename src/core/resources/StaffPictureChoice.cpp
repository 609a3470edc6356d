/*
 * Picks what stands in the staff's place: StaffPictureFor maps size and octave to a resource id,
 * and ChooseStaff returns that id unless the file's custom staff is set, then that octave's
 * picture path and text instead.
 */
#include "core/resources/StaffPictureChoice.h"

#include "core/resources/ResourceIds.h"

namespace holvinde {

using namespace ids;

int StaffPictureFor(InstrumentSize size, int octave) {
  const std::size_t row = StaffRow(octave);
  switch (size) {
    case kSopranino:
      return kSopraninoStaffPictures[row];
    case kTenor:
      return kTenorStaffPictures[row];
    case kSopranoSize:
      return kStaffPictures[1][row];
    case kBassSize:
      return kStaffPictures[2][row];
    // Any other size, the alto among them, takes the alto's row.
    default:
      return kStaffPictures[0][row];
  }
}

ShownStaff ChooseStaff(InstrumentSize size, int octave, int customStaff,
                       const std::array<std::string, 3>& picturePaths,
                       const std::array<std::string, 3>& texts) {
  ShownStaff choice;
  if (customStaff == 0) {
    choice.pictureId = StaffPictureFor(size, octave);
    return choice;
  }
  // Octaves above 2 share row 2, so octave 5 reads picturePaths[2] and texts[2].
  const std::size_t row = StaffRow(octave);
  choice.custom = true;
  choice.picturePath = picturePaths[row];
  choice.text = texts[row];
  return choice;
}

}  // namespace holvinde
