/*
 * Chooses the printed instrument wording; any type besides alto and bass gives the C instrument.
 */
#include "core/data/RecorderTypeName.h"

#include "core/data/NoteNames.h"

namespace holvinde {

std::string RecorderTypeName(int recorderType) {
  if (recorderType == kAlto) return "Alto recorder in F";
  if (recorderType == kBass) return "Bass recorder in F";
  return "Soprano/Tenor recorder in C";
}

}  // namespace holvinde
