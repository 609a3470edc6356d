/*
 * Tests of `PictureLibrary`, which reads the picture file for one colour scheme from the folder
 * given to its constructor into fixed-size fragments. `Fragment` returns a fragment's text up to
 * its first NUL, or an empty string when nothing is loaded or the index is out of range. A failed
 * load leaves no library loaded. `EnsureLoaded` reads the file only when the colour differs from
 * the one already loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "core/reports/PictureLibrary.h"
#include "core/reports/ReportOptions.h"

namespace holvinde {
namespace {

using testing::TempDir;
using testing::WriteWholeFile;

// A library whose fragment k reads "<tag>k", padded with NULs.
std::string FakeLibrary(const std::string& tag, std::size_t size = kPictureLibrarySize) {
  // The loop builds exactly the full set of fragments. `size` then cuts the result short or pads
  // it with 'x', so a truncated file can be made.
  std::string bytes;
  for (int k = 0; k < kPictureFragmentCount; ++k) {
    std::string fragment = tag + std::to_string(k);
    fragment.resize(kPictureFragmentSize, '\0');
    bytes += fragment;
  }
  bytes.resize(size, 'x');
  return bytes;
}

TEST(PictureLibrary, FileNamesByColor) {
  const char* expected[] = {"cyanred.rbl", "cyanmar.rbl", "grayred.rbl", "graymar.rbl",
                            "blkwht.rbl",  "blkwht.rbl",  "blkwht.rbl"};
  // Colours 4 to 6 share one file name, and an unknown colour such as -1 falls back to it as well.
  for (int color = 0; color < 7; ++color) EXPECT_EQ(PictureLibraryFileName(color), expected[color]);
  EXPECT_EQ(PictureLibraryFileName(-1), "blkwht.rbl");
}

TEST(PictureLibrary, LoadsFragmentsUpToTheirFirstNul) {
  TempDir dir;
  std::string bytes = FakeLibrary("A");
  // 876 is the fragment stride as this test uses it, so these offsets address fragments 5 and 7.
  // An early NUL cuts fragment 5 to "ab".
  bytes.replace(876 * 5, 6, "ab\0cd\0", 6);            // cut inside the fragment
  bytes.replace(876 * 7, 876, std::string(876, 'z'));  // no NUL: all 876 bytes
  // Bytes past the full library size are appended to show that they are not read.
  WriteWholeFile(dir.File("cyanred.rbl"), bytes + "trailing bytes are ignored");

  PictureLibrary library(dir.Path());
  // Before any load, no colour is set and every fragment reads as empty.
  EXPECT_FALSE(library.LoadedColor());
  EXPECT_EQ(library.Fragment(0), "");
  const auto result = library.LoadPictureLibrary(kCyanRed);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(library.LoadedColor(), kCyanRed);
  EXPECT_EQ(library.Fragment(0), "A0");
  EXPECT_EQ(library.Fragment(33), "A33");
  EXPECT_EQ(library.Fragment(5), "ab");
  EXPECT_EQ(library.Fragment(7), std::string(876, 'z'));
  // Indices past the last fragment, or negative, give an empty string rather than failing.
  EXPECT_EQ(library.Fragment(34), "");
  EXPECT_EQ(library.Fragment(-1), "");
}

TEST(PictureLibrary, FailuresGiveTheirMessageAndUnload) {
  TempDir dir;
  // Only the Cyan/Maroon file is complete. Cyan/Red has no file, Gray/Red is one byte short and
  // Gray/Maroon's path is a folder.
  WriteWholeFile(dir.File("cyanmar.rbl"), FakeLibrary("M"));
  WriteWholeFile(dir.File("grayred.rbl"), FakeLibrary("G", kPictureLibrarySize - 1));
  std::filesystem::create_directory(dir.File("graymar.rbl"));

  struct Case {
    int color;
    std::string_view message;
  };
  const Case cases[] = {
      {kCyanRed, kMissingLibraryMessage},
      {kGrayRed, kLibraryReadErrorMessage},      // one byte short
      {kGrayMaroon, kCannotOpenLibraryMessage},  // a folder, not a file
  };
  for (const Case& c : cases) {
    PictureLibrary library(dir.Path());
    // Each case first loads a good library, so the checks after the failure show that it was
    // unloaded, not merely left unloaded.
    ASSERT_TRUE(library.LoadPictureLibrary(kCyanMaroon).ok);
    const auto result = library.LoadPictureLibrary(c.color);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, c.message);
    EXPECT_FALSE(library.LoadedColor()) << "a failed load leaves no library";
    EXPECT_EQ(library.Fragment(0), "");
  }
}

TEST(PictureLibrary, EnsureLoadedReadsOnlyWhenTheColorChanges) {
  TempDir dir;
  WriteWholeFile(dir.File("cyanred.rbl"), FakeLibrary("R"));
  WriteWholeFile(dir.File("blkwht.rbl"), FakeLibrary("B"));
  PictureLibrary library(dir.Path());
  ASSERT_TRUE(library.EnsureLoaded(kCyanRed).ok);

  // The file is not read again for the same colour.
  WriteWholeFile(dir.File("cyanred.rbl"), FakeLibrary("S"));
  ASSERT_TRUE(library.EnsureLoaded(kCyanRed).ok);
  EXPECT_EQ(library.Fragment(1), "R1");

  ASSERT_TRUE(library.EnsureLoaded(kBlackWhite).ok);
  EXPECT_EQ(library.Fragment(1), "B1");
  // Switching away and back does read the file again, so it now shows the "S" content.
  ASSERT_TRUE(library.EnsureLoaded(kCyanRed).ok);
  EXPECT_EQ(library.Fragment(1), "S1");

  // After a failed load the previous colour is read again.
  EXPECT_FALSE(library.EnsureLoaded(kGrayRed).ok);
  WriteWholeFile(dir.File("cyanred.rbl"), FakeLibrary("T"));
  ASSERT_TRUE(library.EnsureLoaded(kCyanRed).ok);
  EXPECT_EQ(library.Fragment(1), "T1");
}

}  // namespace
}  // namespace holvinde
