/*
 * Tests that ProgramDirectoryOf keeps a path's folder part with its trailing '/', giving an empty
 * string for a bare name or empty input, and that GetProgramDirectory names the folder holding
 * this test binary.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/ProgramDirectory.h"

namespace holvinde {
namespace {

TEST(ProgramDirectory, FolderPartWithItsSeparator) {
  EXPECT_EQ(ProgramDirectoryOf("/opt/holvinde/bin/holvinde"), "/opt/holvinde/bin/");
  EXPECT_EQ(ProgramDirectoryOf("/holvinde"), "/");
  EXPECT_EQ(ProgramDirectoryOf("holvinde"), "");
  EXPECT_EQ(ProgramDirectoryOf(""), "");
}

TEST(ProgramDirectory, OfThisTestIsTheBuildOutputFolder) {
  const std::string directory = GetProgramDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_EQ(directory.back(), '/');
  // The test binary itself, named files_tests, must lie in the returned folder; this shows the
  // folder is real and not just well formed.
  EXPECT_TRUE(std::filesystem::exists(directory + "files_tests"));
}

}  // namespace
}  // namespace holvinde
