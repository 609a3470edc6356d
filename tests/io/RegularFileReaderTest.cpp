/*
 * Checks that RegularFileReader opens only regular files, following symlinks, and refuses FIFOs,
 * devices, folders, missing paths and an empty path, each with its own error code and without
 * blocking. For each path the open result must match whether an error is expected and Error() must
 * equal that error. An opened three-byte file must report size 3, then read 3 bytes and then 0.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "TempFolder.h"
#include "core/io/RegularFileReader.h"

namespace holvinde {
namespace {

TEST(RegularFileReader, ReadsRegularFilesAndRefusesEverythingElseAtOnce) {
  test::TempFolder folder;
  folder.Write("file.txt", "abc");
  ASSERT_EQ(::mkfifo(folder.PathOf("fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink(folder.PathOf("file.txt"), folder.PathOf("link.txt"));

  struct Case {
    std::string path;
    std::error_code error;  // empty: opens
  };
  const std::vector<Case> cases = {
      {folder.PathOf("file.txt"), {}},
      {folder.PathOf("link.txt"), {}},
      // Without a writer, a blocking open would never return.
      {folder.PathOf("fifo"), NotRegularFileError()},
      {"/dev/zero", NotRegularFileError()},
      {"/dev/urandom", NotRegularFileError()},
      {folder.Path(), std::make_error_code(std::errc::is_a_directory)},
      {folder.PathOf("none"), std::make_error_code(std::errc::no_such_file_or_directory)},
      {"", std::make_error_code(std::errc::no_such_file_or_directory)},
  };
  for (const Case& c : cases) {
    RegularFileReader reader;
    // Open must return true exactly when the case expects no error, and Error() must hold that
    // error either way.
    EXPECT_EQ(reader.Open(c.path), !c.error) << c.path;
    EXPECT_EQ(reader.Error(), c.error) << c.path;
    if (c.error) continue;
    char buffer[8];
    EXPECT_EQ(reader.Size(), 3);
    // The eight-byte buffer is larger than the file, so the first read returns all 3 bytes and the
    // second returns 0 at the end.
    EXPECT_EQ(reader.Read(buffer, sizeof buffer), 3);
    EXPECT_EQ(reader.Read(buffer, sizeof buffer), 0);
  }
  // The message of NotRegularFileError must state the reason in words.
  EXPECT_NE(NotRegularFileError().message().find("not a regular file"), std::string::npos);
}

}  // namespace
}  // namespace holvinde
