/*
 * Checks that the about box's license text equals the repository's license file byte for byte and
 * opens with the MIT heading.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/settings/AboutBox.h"

namespace holvinde {
namespace {

TEST(AboutBox, LicenseMessageIsTheRepositoryLicenseFile) {
  // Binary mode keeps the stored line endings, so the comparison is exact.
  std::ifstream in(HOLVINDE_LICENSE_FILE, std::ios::binary);
  ASSERT_TRUE(in.is_open());
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(LicenseText(), file);
  EXPECT_TRUE(LicenseText().starts_with("MIT License"));
}

}  // namespace
}  // namespace holvinde
