/*
 * Checks that WithPicturesFrom joins each relative picture path of a CustomStaff to the given
 * folder, keeps absolute paths, an empty entry and a single blank as they are, and copies the
 * staff texts and the customStaff flag unchanged.
 */
#include <gtest/gtest.h>

#include "core/files/CustomStaff.h"

namespace holvinde {
namespace {

TEST(CustomStaff, RelativePicturePathsStartAtTheFilesFolder) {
  CustomStaff staff;
  staff.customStaff = 1;
  staff.picturePaths = {"staff.bmp", "/abs/two.bmp", " "};
  staff.staffTexts = {"One", "Two", "pics/not-a-path"};
  const CustomStaff moved = WithPicturesFrom(staff, "/home/me/files");
  EXPECT_EQ(moved.picturePaths[0], "/home/me/files/staff.bmp");
  EXPECT_EQ(moved.picturePaths[1], "/abs/two.bmp");
  EXPECT_EQ(moved.picturePaths[2], " ") << "a single blank names no picture";
  EXPECT_EQ(moved.staffTexts, staff.staffTexts);
  EXPECT_EQ(moved.customStaff, 1);

  // A nested relative path is joined whole: "sub/dir/a.bmp" under "/f" gives "/f/sub/dir/a.bmp".
  staff.picturePaths = {"sub/dir/a.bmp", "", " "};
  EXPECT_EQ(WithPicturesFrom(staff, "/f").picturePaths,
            (std::array<std::string, 3>{"/f/sub/dir/a.bmp", "", " "}));
}

}  // namespace
}  // namespace holvinde
