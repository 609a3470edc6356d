#pragma once

#include <array>
#include <string>

namespace holvinde {

// The staff pictures or texts a fingering file gives with its O records, one
// entry per octave (1, 2, 3). A single blank means none.
struct CustomStaff {
  bool customStaff = false;  // the file on view gave an O record
  std::array<std::string, 3> picturePaths{" ", " ", " "};
  std::array<std::string, 3> staffTexts{" ", " ", " "};

  bool operator==(const CustomStaff&) const = default;
};

// customStaff off, every picture path and staff text a single blank.
void ResetCustomStaff(CustomStaff& staff);

// The staff with each relative picture path read from `folder`, as the
// window reads them once Load External has made the file's folder its
// working directory. Absolute paths and " " stay as they are.
CustomStaff WithPicturesFrom(CustomStaff staff, const std::string& folder);

}  // namespace holvinde
