/*
 * Tests the settings file code at three levels: ReadSettingsFrom on in-memory streams,
 * ReadSettingsFile and WriteSettingsFile on a holvinde.ini inside a temporary folder whose path
 * ends with a slash, and FormatSettingsText for the exact bytes written. The read cases show a
 * fixed eight-line layout checked by position. Any bad line makes the whole file Unusable and
 * resets every preference to its default, while a short file keeps defaults only for the lines it
 * lacks. A counting stream buffer checks that reading is done in blocks and stops near
 * kSettingsReadLimit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "TempFolder.h"
#include "core/settings/SettingsFile.h"

namespace holvinde {
namespace {

using test::TempFolder;

// Value-initialized preferences. The write test shows these as DisplayTrill 1 and every other
// field 0, which is why kAllSet sets DisplayTrill to 0.
constexpr StartupPreferences kDefaults{};
// Every field away from its default, each at its highest value.
constexpr StartupPreferences kAllSet{.type = 2,
                                     .octave = 2,
                                     .displayTrill = 0,
                                     .enharmonics = 3,
                                     .oneClk = 1,
                                     .expand = 1,
                                     .file = 5};
// The same values as kAllSet in file form, with LF line ends and nothing after the last line;
// cases append a line end or convert the ends as they need.
constexpr const char* kAllSetLines =
    "[Settings]\nType=2\nOctave=2\nDisplayTrill=0\nEnharmonics=3\nOneClk=1\nExpand=1\nFile=5";

// One row of the read table: the text fed to ReadSettingsFrom, the result it must return and the
// preferences it must leave behind; name becomes the instantiation's suffix.
struct ReadCase {
  const char* name;
  std::string text;
  SettingsFileResult result;
  StartupPreferences expected;
};

// Replaces each LF with lineEnd, so one text can be tried with other line ends: "a\nb" with "\r\n"
// gives "a\r\nb", and with "\r" gives "a\rb".
std::string WithLineEnds(std::string text, const std::string& lineEnd) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += lineEnd;
    } else {
      out += c;
    }
  }
  return out;
}

class ReadSettingsCase : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadSettingsCase, ChecksLinesByPosition) {
  const ReadCase& c = GetParam();
  std::istringstream in(c.text);
  // Start from values that differ from the defaults, so a reader that forgets
  // to reset them is caught.
  StartupPreferences prefs = kAllSet;
  EXPECT_EQ(ReadSettingsFrom(in, prefs), c.result);
  EXPECT_EQ(prefs, c.expected);
}

// The rejected cases mark the ranges: Type and Octave take 0 to 2, Enharmonics 0 to 3, File 0 to
// 5, and DisplayTrill, OneClk and Expand 0 or 1. Keys are not compared, so "Txxxx1" reads as
// Type=1, but a blank before or after the value makes the file Unusable.
const ReadCase kReadCases[] = {
    {"EmptyFile", "", SettingsFileResult::Ok, kDefaults},
    {"OnlySectionLine", "[Settings]", SettingsFileResult::Ok, kDefaults},
    {"AllSetLf", std::string(kAllSetLines) + "\n", SettingsFileResult::Ok, kAllSet},
    {"AllSetCrLf", WithLineEnds(std::string(kAllSetLines) + "\n", "\r\n"), SettingsFileResult::Ok,
     kAllSet},
    // A CR takes the next character with it, so a file with bare CRs loses
    // the first character of every further line.
    {"BareCrLineEnds", WithLineEnds(std::string(kAllSetLines) + "\n", "\r"),
     SettingsFileResult::Unusable, kDefaults},
    {"LastLineWithoutLineEnd", kAllSetLines, SettingsFileResult::Ok, kAllSet},
    {"CharacterAfterCrIsSkipped", "[Settings]\rXType=2\r\n", SettingsFileResult::Ok, {.type = 2}},
    {"FewerLinesKeepDefaults",
     "[Settings]\r\nType=1\r\nOctave=2\r\n",
     SettingsFileResult::Ok,
     {.type = 1, .octave = 2}},
    {"KeysAreNotCompared",
     "[xxxxxxxxx\nTxxxx1\nOxxxxxx1\n",
     SettingsFileResult::Ok,
     {.type = 1, .octave = 1}},
    {"TypeBass", "[Settings]\nType=2\n", SettingsFileResult::Ok, {.type = 2}},
    {"NinthAndLaterLinesIgnored",
     std::string(kAllSetLines) + "\nthis line is ignored\n\n" + std::string(300, 'x') + "\n",
     SettingsFileResult::Ok, kAllSet},
    {"Line1TooShort", "[Setting]\nType=1\n", SettingsFileResult::Unusable, kDefaults},
    {"Line1WrongFirstCharacter", "(Settings]\nType=1\n", SettingsFileResult::Unusable, kDefaults},
    {"Line1Empty", "\n[Settings]\n", SettingsFileResult::Unusable, kDefaults},
    {"TypeDigit3", "[Settings]\nType=3\nOctave=1\n", SettingsFileResult::Unusable, kDefaults},
    {"TypeNotADigit", "[Settings]\nType=x\n", SettingsFileResult::Unusable, kDefaults},
    {"BlanksAroundEquals", "[Settings]\nType = 1\n", SettingsFileResult::Unusable, kDefaults},
    {"TrailingBlank", "[Settings]\nType=1 \n", SettingsFileResult::Unusable, kDefaults},
    {"OctaveLineInSecondPlace", "[Settings]\nOctave=1\n", SettingsFileResult::Unusable, kDefaults},
    {"EmptySecondLine", "[Settings]\r\n\r\nOctave=1\r\n", SettingsFileResult::Unusable, kDefaults},
    {"Octave3", "[Settings]\nType=1\nOctave=3\n", SettingsFileResult::Unusable, kDefaults},
    {"DisplayTrill2", "[Settings]\nType=1\nOctave=1\nDisplayTrill=2\n",
     SettingsFileResult::Unusable, kDefaults},
    {"Enharmonics4", "[Settings]\nType=1\nOctave=1\nDisplayTrill=0\nEnharmonics=4\n",
     SettingsFileResult::Unusable, kDefaults},
    {"OneClk2", "[Settings]\nType=0\nOctave=0\nDisplayTrill=1\nEnharmonics=0\nOneClk=2\n",
     SettingsFileResult::Unusable, kDefaults},
    {"Expand2", "[Settings]\nType=0\nOctave=0\nDisplayTrill=1\nEnharmonics=0\nOneClk=0\nExpand=2\n",
     SettingsFileResult::Unusable, kDefaults},
    {"File6",
     "[Settings]\nType=2\nOctave=2\nDisplayTrill=0\nEnharmonics=3\nOneClk=1\nExpand=1\nFile=6",
     SettingsFileResult::Unusable, kDefaults},
    // A bad line early does not stop the reading: the result is still Unusable.
    {"BadLineBeforeGoodOnes", "[Settings]\nType=9\nOctave=1\nDisplayTrill=0\n",
     SettingsFileResult::Unusable, kDefaults},
};

// Names each instantiation after its row, so a failure reports as e.g.
// Cases/ReadSettingsCase.ChecksLinesByPosition/AllSetCrLf.
INSTANTIATE_TEST_SUITE_P(Cases, ReadSettingsCase, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A stream that hands out its bytes one at a time unless asked for many at
// once, and counts both: a reader that goes byte by byte shows in `single`.
class CountingSource : public std::streambuf {
 public:
  explicit CountingSource(std::string bytes) : bytes_(std::move(bytes)) {}
  std::size_t single = 0;  // bytes taken one by one
  std::size_t taken = 0;   // bytes taken in all

 protected:
  // Peeks at the next byte without advancing or counting, so a reader that only looks ahead adds
  // nothing to either count.
  int_type underflow() override {
    if (at_ >= bytes_.size()) return traits_type::eof();
    return traits_type::to_int_type(bytes_[at_]);
  }
  // No get area is ever set, so each single-byte take by the stream lands here and raises both
  // single and taken.
  int_type uflow() override {
    if (at_ >= bytes_.size()) return traits_type::eof();
    ++single;
    ++taken;
    return traits_type::to_int_type(bytes_[at_++]);
  }
  // Serves bulk reads, copying up to count bytes from the current position; it returns 0 at the
  // end, which the stream sees as end of input.
  std::streamsize xsgetn(char* out, std::streamsize count) override {
    const std::size_t n = std::min(static_cast<std::size_t>(count), bytes_.size() - at_);
    bytes_.copy(out, n, at_);
    at_ += n;
    taken += n;
    return static_cast<std::streamsize>(n);
  }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

// A settings file of a megabyte (a first line that never ends, or good
// lines and a megabyte after them) is read in large pieces and only up to
// the read limit.
TEST(SettingsFile, ReadsInLargePiecesAndOnlyUpToTheLimit) {
  // Two large inputs: 1 << 20 = 1048576 bytes of 'x' with no line end, and the eight good lines
  // followed by as many 'y' bytes.
  const std::string texts[] = {std::string(1 << 20, 'x'),
                               std::string(kAllSetLines) + "\n" + std::string(1 << 20, 'y')};
  for (const std::string& text : texts) {
    CountingSource source(text);
    std::istream in(&source);
    StartupPreferences prefs;
    ReadSettingsFrom(in, prefs);
    // Fewer than 16 single-byte takes means the reader fetches in blocks. At most one byte past
    // kSettingsReadLimit may be taken from the source, whichever input is read.
    EXPECT_LT(source.single, 16u);
    EXPECT_LE(source.taken, kSettingsReadLimit + 1);
  }
  CountingSource huge(std::string(1 << 20, 'x'));
  std::istream in(&huge);
  StartupPreferences prefs;
  // A megabyte without any line end is Unusable.
  EXPECT_EQ(ReadSettingsFrom(in, prefs), SettingsFileResult::Unusable);

  TempFolder folder;
  folder.Write("holvinde.ini", texts[1]);
  // Through the file path, good lines followed by a megabyte of trailing bytes still read Ok,
  // since lines after the eighth are ignored.
  EXPECT_EQ(ReadSettingsFile(folder.Path(), prefs), SettingsFileResult::Ok);
  EXPECT_EQ(prefs, kAllSet);
}

TEST(SettingsFile, MissingFileGivesDefaultsAndCreatesNothing) {
  TempFolder folder;
  StartupPreferences prefs = kAllSet;
  // A missing file is reported as Missing, not Unusable, and still resets prefs to defaults;
  // reading creates no file in the folder.
  EXPECT_EQ(ReadSettingsFile(folder.Path(), prefs), SettingsFileResult::Missing);
  EXPECT_EQ(prefs, kDefaults);
  EXPECT_TRUE(folder.Entries().empty());
}

TEST(SettingsFile, SomethingThatCannotBeOpenedIsUnusable) {
  TempFolder folder;
  // A directory named holvinde.ini exists but cannot be read as a file, which counts as Unusable
  // rather than Missing.
  std::filesystem::create_directory(folder.Path() + "holvinde.ini");
  StartupPreferences prefs = kAllSet;
  EXPECT_EQ(ReadSettingsFile(folder.Path(), prefs), SettingsFileResult::Unusable);
  EXPECT_EQ(prefs, kDefaults);
}

TEST(SettingsFile, ReadsTheFileBesideTheProgram) {
  TempFolder folder;
  folder.Write("holvinde.ini", "[Settings]\r\nType=1\r\nOctave=2\r\nDisplayTrill=0\r\n");
  StartupPreferences prefs;
  EXPECT_EQ(ReadSettingsFile(folder.Path(), prefs), SettingsFileResult::Ok);
  EXPECT_EQ(prefs, (StartupPreferences{.type = 1, .octave = 2, .displayTrill = 0}));

  // A bad file read after a good one resets prefs to defaults instead of keeping the previous
  // read's values.
  folder.Write("holvinde.ini", "[Settings]\r\nType=3\r\n");
  EXPECT_EQ(ReadSettingsFile(folder.Path(), prefs), SettingsFileResult::Unusable);
  EXPECT_EQ(prefs, kDefaults);
}

TEST(SettingsFile, WritesEightLinesByteExact) {
  // Eight lines in fixed order, each ended by CR LF, the last one included.
  EXPECT_EQ(FormatSettingsText(kDefaults),
            "[Settings]\r\nType=0\r\nOctave=0\r\nDisplayTrill=1\r\nEnharmonics=0\r\n"
            "OneClk=0\r\nExpand=0\r\nFile=0\r\n");
  // Flags are written as 1 for any non-zero value.
  const StartupPreferences odd{.type = 1,
                               .octave = 2,
                               .displayTrill = 7,
                               .enharmonics = 2,
                               .oneClk = -1,
                               .expand = 3,
                               .file = 4};
  // Type, Octave, Enharmonics and File are written as stored. Only DisplayTrill, OneClk and Expand
  // are reduced to 0 or 1, so 7, -1 and 3 all become 1.
  EXPECT_EQ(FormatSettingsText(odd),
            "[Settings]\r\nType=1\r\nOctave=2\r\nDisplayTrill=1\r\nEnharmonics=2\r\n"
            "OneClk=1\r\nExpand=1\r\nFile=4\r\n");

  TempFolder folder;
  ASSERT_EQ(WriteSettingsFile(folder.Path(), odd), SettingsFileResult::Ok);
  // The file holds exactly the formatted text, with no line-end translation on the way to disk.
  EXPECT_EQ(folder.Read("holvinde.ini"), FormatSettingsText(odd));
}

TEST(SettingsFile, WriteThenReadGivesTheSameValues) {
  TempFolder folder;
  const StartupPreferences cases[] = {kDefaults,
                                      kAllSet,
                                      {.type = 1, .octave = 1, .enharmonics = 1, .file = 3},
                                      {.displayTrill = 0, .oneClk = 1, .file = 1}};
  // Each round writes over the file left by the round before and reads it back through the file
  // path.
  for (const StartupPreferences& written : cases) {
    ASSERT_EQ(WriteSettingsFile(folder.Path(), written), SettingsFileResult::Ok);
    StartupPreferences read = kAllSet;
    read.type = 1;  // differs from every case
    EXPECT_EQ(ReadSettingsFile(folder.Path(), read), SettingsFileResult::Ok);
    EXPECT_EQ(read, written);
  }
}

TEST(SettingsFile, WriteReplacesAnInvalidFileWholeAndLeavesNoTemporaryFile) {
  TempFolder folder;
  // The old file is far longer than the new text, so any leftover tail would show in the byte
  // comparison.
  folder.Write("holvinde.ini", "garbage\n" + std::string(5000, 'x'));
  ASSERT_EQ(WriteSettingsFile(folder.Path(), kAllSet), SettingsFileResult::Ok);
  EXPECT_EQ(folder.Read("holvinde.ini"), FormatSettingsText(kAllSet));
  // Only the settings file remains, so nothing else the write creates is left in the folder.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"holvinde.ini"});
}

TEST(SettingsFile, FailedWriteIsReportedAndLeavesNothingBehind) {
  TempFolder folder;
  // The program directory does not exist.
  EXPECT_EQ(WriteSettingsFile(folder.Path() + "missing/", kAllSet), SettingsFileResult::Unusable);
  // A folder stands where the file should go.
  std::filesystem::create_directory(folder.Path() + "holvinde.ini");
  // The write fails without removing or replacing the directory that stands in the way.
  EXPECT_EQ(WriteSettingsFile(folder.Path(), kAllSet), SettingsFileResult::Unusable);
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "holvinde.ini"));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"holvinde.ini"});
}

}  // namespace
}  // namespace holvinde
