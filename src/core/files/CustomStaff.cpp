/*
 * Resets custom staff settings to their defaults, and joins relative picture paths onto a given
 * folder, returning the adjusted copy.
 */
#include "core/files/CustomStaff.h"

#include <filesystem>

namespace holvinde {

void ResetCustomStaff(CustomStaff& staff) {
  staff = CustomStaff{};
}

CustomStaff WithPicturesFrom(CustomStaff staff, const std::string& folder) {
  for (std::string& path : staff.picturePaths) {
    if (path == " " || path.empty() || std::filesystem::path(path).is_absolute()) continue;
    path = (std::filesystem::path(folder) / path).string();
  }
  return staff;
}

}  // namespace holvinde
