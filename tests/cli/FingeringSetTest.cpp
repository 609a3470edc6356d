#include <gtest/gtest.h>

#include <sstream>

#include "TempFolder.h"
#include "cli/FingeringSetOptions.h"

namespace holvinde::cli {
namespace {

// A file's O records come with the set, their relative picture paths read
// from the file's folder as the window reads them after Load External.
TEST(FingeringSet, CustomStaffOfTheFileWithPicturesBesideIt) {
  test::TempFolder folder;
  const std::string file = folder.Write(
      "charts/custom.txt",
      "CCustom\r\nO1pics/one.bmp,First\r\nO2/abs/two.bmp,Second\r\nO3 ,Third\r\nNfn1\r\n"
      "F00dmStandard\r\n");
  FingeringSetRequest request;
  request.file = file;
  FingeringSet set;
  std::ostringstream err;
  ASSERT_TRUE(LoadFingeringSet(request, 0, "chart", set, err)) << err.str();
  EXPECT_EQ(set.staff.customStaff, 1);
  EXPECT_EQ(
      set.staff.picturePaths,
      (std::array<std::string, 3>{folder.PathOf("charts/pics/one.bmp"), "/abs/two.bmp", " "}));
  EXPECT_EQ(set.staff.staffTexts, (std::array<std::string, 3>{"First", "Second", "Third"}));

  // The built-in chart has none.
  FingeringSet builtIn;
  ASSERT_TRUE(LoadFingeringSet(FingeringSetRequest{}, 0, "chart", builtIn, err));
  EXPECT_EQ(builtIn.staff, CustomStaff{});
}

}  // namespace
}  // namespace holvinde::cli
