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
    default:
      return kStaffPictures[0][row];
  }
}

int StaffPictureId(int recorderType, int octave) {
  return StaffPictureFor(SizeForType(kAltoSize, recorderType), octave);
}

}  // namespace holvinde
