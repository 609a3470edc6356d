#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <sstream>

#include "TempFolder.h"
#include "core/settings/ExtraSettings.h"

namespace holvinde {
namespace {

using test::TempFolder;

const std::string kEightLines =
    "[Settings]\r\nType=1\r\nOctave=2\r\nDisplayTrill=0\r\nEnharmonics=3\r\n"
    "OneClk=1\r\nExpand=1\r\nFile=5\r\n";

std::string Repeated(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

ExtraSettings Read(const std::string& text) {
  std::istringstream in(text);
  return ReadExtraSettingsFrom(in);
}

struct ExtraCase {
  const char* name;
  std::string text;
  std::vector<ExtraSetting> expected;
};

class ReadExtraCase : public ::testing::TestWithParam<ExtraCase> {};

TEST_P(ReadExtraCase, TakesKeyValueLinesAfterTheEighth) {
  EXPECT_EQ(Read(GetParam().text).Entries(), GetParam().expected);
}

const ExtraCase kExtraCases[] = {
    {"NoExtraLines", kEightLines, {}},
    {"OneLine", kEightLines + "Zoom=150\r\n", {{"Zoom", "150"}}},
    {"LfEndsAndNoFinalEnd",
     kEightLines + "Zoom=150\nPitch=415",
     {{"Zoom", "150"}, {"Pitch", "415"}}},
    // Key=value lines within the first eight are positional lines, not extras.
    {"ShortFileHasNone", "[Settings]\r\nZoom=150\r\n", {}},
    {"MalformedLinesIgnored",
     kEightLines + "garbage\r\n=5\r\nZo om=1\r\nZoom=200\r\n",
     {{"Zoom", "200"}}},
    {"FirstOfRepeatedKeyCounts", kEightLines + "Zoom=125\r\nZoom=200\r\n", {{"Zoom", "125"}}},
    {"OverlongLineIgnored",
     kEightLines + "Zoom=" + std::string(300, '1') + "\r\nSize=tenor\r\n",
     {{"Size", "tenor"}}},
    // 200 bytes is the longest line read; 201 is too long.
    {"LineOf200BytesRead",
     kEightLines + "Text=" + std::string(195, 'a') + "\r\n",
     {{"Text", std::string(195, 'a')}}},
    {"LineOf201BytesIgnored",
     kEightLines + "Text=" + std::string(196, 'a') + "\r\nB=1\r\n",
     {{"B", "1"}}},
    {"LineOf201BytesWithoutLineEndIgnored", kEightLines + "Text=" + std::string(196, 'a'), {}},
    // The eight lines end as their reader ends them: a CR takes the next
    // character with it, so the extra lines start after it.
    {"EightLinesEndedByCrAndAnyCharacter",
     "[Settings]\rxType=1\rxOctave=2\rxDisplayTrill=0\rxEnharmonics=3\rxOneClk=1\rx"
     "Expand=1\rxFile=5\rxZoom=150\r\n",
     {{"Zoom", "150"}}},
    {"EightLinesEndedByLoneCr",
     "[Settings]\rType=1\rOctave=2\rDisplayTrill=0\rEnharmonics=3\rOneClk=1\rExpand=1\r"
     "File=5\rZoom=150\rSize=tenor\rPitch=415\r",
     {{"oom", "150"}, {"Size", "tenor"}, {"Pitch", "415"}}},
    {"ExtraLinesEndedByLoneCr",
     kEightLines + "Zoom=150\rSize=tenor\r",
     {{"Zoom", "150"}, {"Size", "tenor"}}},
    // Only the first 64 lines after the eight are read, whatever they hold.
    {"SixtyFourthExtraLineRead",
     kEightLines + Repeated("; note\r\n", 63) + "Zoom=150\r\n",
     {{"Zoom", "150"}}},
    {"SixtyFifthExtraLineIgnored", kEightLines + Repeated("; note\r\n", 64) + "Zoom=150\r\n", {}},
    {"SixtyFifthAfterLongLinesIgnored",
     kEightLines + Repeated(std::string(300, 'x') + "\n", 64) + "Zoom=150\r\n",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadExtraCase, ::testing::ValuesIn(kExtraCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExtraSettings, FindIntAcceptsOnlyWholeNumbersInRange) {
  const ExtraSettings extras =
      Read(kEightLines + "A=150\r\nB=15x\r\nC=\r\nD=-3\r\nE=99999999999\r\n");
  EXPECT_EQ(extras.FindInt("A", 100, 200), 150);
  EXPECT_EQ(extras.FindInt("A", 100, 149), std::nullopt);
  // Both ends of the range are in it.
  EXPECT_EQ(extras.FindInt("A", 150, 200), 150);
  EXPECT_EQ(extras.FindInt("A", 100, 150), 150);
  EXPECT_EQ(extras.FindInt("A", 151, 200), std::nullopt);
  EXPECT_EQ(extras.FindInt("B", 0, 1000), std::nullopt);
  EXPECT_EQ(extras.FindInt("C", 0, 1000), std::nullopt);
  EXPECT_EQ(extras.FindInt("D", -5, 5), -3);
  EXPECT_EQ(extras.FindInt("E", 0, 1000), std::nullopt);
  EXPECT_EQ(extras.FindInt("Missing", 0, 1000), std::nullopt);
}

TEST(ExtraSettings, ExtraLinesLeaveTheEightLinesReadingOk) {
  std::istringstream in(kEightLines + "Zoom=150\r\nnot a setting at all\r\n");
  StartupPreferences preferences;
  EXPECT_EQ(ReadSettingsFrom(in, preferences), SettingsFileResult::Ok);
  EXPECT_EQ(preferences.type, 1);
  EXPECT_EQ(preferences.file, 5);
}

TEST(ExtraSettings, WritingOneKeepsTheOthersAndTheEightLinesByteExact) {
  TempFolder folder;
  folder.Write("holvinde.ini", kEightLines + "Pitch=415\r\nZoom=125\r\n");
  StartupPreferences preferences;
  ASSERT_EQ(ReadSettingsFile(folder.Path(), preferences), SettingsFileResult::Ok);

  ASSERT_EQ(WriteExtraSetting(folder.Path(), preferences, "Zoom", "200"), SettingsFileResult::Ok);
  EXPECT_EQ(folder.Read("holvinde.ini"), kEightLines + "Pitch=415\r\nZoom=200\r\n");

  // The Preferences dialog's write keeps the extra lines too.
  preferences.type = 0;
  ASSERT_EQ(WriteSettingsFile(folder.Path(), preferences), SettingsFileResult::Ok);
  EXPECT_EQ(folder.Read("holvinde.ini"),
            FormatSettingsText(preferences) + "Pitch=415\r\nZoom=200\r\n");
}

// Writing one value into a file the user has edited: the eight lines are the
// program's, and of the rest only the line the reader takes for the key
// changes (or is added); everything else stays byte for byte.
struct RewriteCase {
  const char* name;
  std::optional<std::string> before;  // nothing: no file
  std::optional<ExtraSetting> change;
  std::string after;  // following the program's eight lines
};

void PrintTo(const RewriteCase& c, std::ostream* os) {
  *os << c.name;
}

const StartupPreferences kWritten{.type = 2, .octave = 1, .displayTrill = 0, .file = 4};
const ExtraSetting kZoom200{"Zoom", "200"};
const std::string kLongLine = "Text=" + std::string(250, 'l') + "\r\n";
const std::string kSeventyLines = Repeated("; note\r\n", 70);
const std::string kBeyondTheLimit = Repeated("; " + std::string(98, '.') + "\r\n", 700);

class RewriteTable : public testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteTable, KeepsEveryLineItDoesNotOwn) {
  const RewriteCase& c = GetParam();
  TempFolder folder;
  if (c.before) folder.Write("holvinde.ini", *c.before);
  const SettingsFileResult result =
      c.change ? WriteExtraSetting(folder.Path(), kWritten, c.change->key, c.change->value)
               : WriteSettingsFile(folder.Path(), kWritten);
  ASSERT_EQ(result, SettingsFileResult::Ok);
  const std::string expected = FormatSettingsText(kWritten) + c.after;
  const std::string written = folder.Read("holvinde.ini");
  EXPECT_TRUE(written == expected) << "written:\n"
                                   << written.substr(0, 2000) << "\nexpected:\n"
                                   << expected.substr(0, 2000);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"holvinde.ini"});
  // What was written reads back: the eight lines, and the new value.
  StartupPreferences read;
  EXPECT_EQ(ReadSettingsFile(folder.Path(), read), SettingsFileResult::Ok);
  EXPECT_EQ(read, kWritten);
  if (c.change) {
    EXPECT_EQ(ReadExtraSettingsFile(folder.Path()).Find(c.change->key), c.change->value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RewriteTable,
    testing::Values(
        RewriteCase{"NoFile", std::nullopt, kZoom200, "Zoom=200\r\n"},
        RewriteCase{"FewerThanEightLines", "[Settings]\r\nType=1\r\n", kZoom200, "Zoom=200\r\n"},
        RewriteCase{"CommentKept", kEightLines + "; my comment\r\nZoom=125\r\nPitch=415\r\n",
                    kZoom200, "; my comment\r\nZoom=200\r\nPitch=415\r\n"},
        RewriteCase{"RepeatedKeyKept", kEightLines + "Zoom=125\nZoom=150\n", kZoom200,
                    "Zoom=200\nZoom=150\n"},
        RewriteCase{"ValueWithATabKept", kEightLines + "Note=a\tb\r\n", kZoom200,
                    "Note=a\tb\r\nZoom=200\r\n"},
        RewriteCase{"LongLineKept", kEightLines + kLongLine, kZoom200, kLongLine + "Zoom=200\r\n"},
        // A key's line of 201 bytes is not read, so it is not the key's line.
        RewriteCase{"KeyLineOf201BytesKept", kEightLines + "Zoom=" + std::string(196, '1') + "\r\n",
                    kZoom200, "Zoom=" + std::string(196, '1') + "\r\nZoom=200\r\n"},
        RewriteCase{"KeyLineOf200BytesReplaced",
                    kEightLines + "Zoom=" + std::string(195, '1') + "\r\nB=1\r\n", kZoom200,
                    "Zoom=200\r\nB=1\r\n"},
        RewriteCase{"LineEndsKept", kEightLines + "A=1\nZoom=125\rB=2", kZoom200,
                    "A=1\nZoom=200\rB=2"},
        RewriteCase{"LastLineWithoutLineEnd", kEightLines + "A=1", kZoom200, "A=1\r\nZoom=200\r\n"},
        RewriteCase{"MalformedLinesKept", kEightLines + "garbage\r\n=5\r\nZo om=1\r\n\r\n",
                    kZoom200, "garbage\r\n=5\r\nZo om=1\r\n\r\nZoom=200\r\n"},
        // Past the 64th extra line the reader looks no further: a new line
        // goes first, and the lines after the 64th stay.
        RewriteCase{"LinesAfterTheSixtyFourthKept", kEightLines + kSeventyLines + "Zoom=125\r\n",
                    kZoom200, "Zoom=200\r\n" + kSeventyLines + "Zoom=125\r\n"},
        // The eight lines end as their reader ends them.
        RewriteCase{"EightLinesEndedByCrAndAnyCharacter",
                    "[Settings]\rxType=1\rxOctave=2\rxDisplayTrill=0\rxEnharmonics=3\rxOneClk=1"
                    "\rxExpand=1\rxFile=5\rxZoom=150\r\nB=1\r\n",
                    kZoom200, "Zoom=200\r\nB=1\r\n"},
        RewriteCase{"EightLinesEndedByLoneCr",
                    "[Settings]\rType=1\rOctave=2\rDisplayTrill=0\rEnharmonics=3\rOneClk=1\r"
                    "Expand=1\rFile=5\rZoom=150\r",
                    kZoom200, "oom=150\rZoom=200\r\n"},
        // The Preferences dialog's OK rewrites the whole file: the eight
        // lines and the settings the program reads, nothing else.
        RewriteCase{"PreferencesRewriteTheWholeFile",
                    kEightLines + "; comment\r\nZoom=125\r\nZoom=150\n" + kLongLine + "Size=tenor",
                    std::nullopt, "Zoom=125\r\nSize=tenor\r\n"},
        // Beyond the read limit: the key's line within it changes, and the
        // rest is copied.
        RewriteCase{"BeyondTheReadLimitKept",
                    kEightLines + "Zoom=125\r\n" + kBeyondTheLimit + "T=1", kZoom200,
                    "Zoom=200\r\n" + kBeyondTheLimit + "T=1"},
        RewriteCase{"NewKeyWithTheFileBeyondTheLimitGoesFirst", kEightLines + kBeyondTheLimit,
                    kZoom200, "Zoom=200\r\n" + kBeyondTheLimit},
        // Eight lines that do not end within the limit are no settings.
        RewriteCase{"HugeFirstLineReplaced", std::string(100 * 1024, 'x') + "\r\nZoom=125\r\n",
                    kZoom200, "Zoom=200\r\n"}),
    [](const auto& info) { return info.param.name; });

// Lines that lie beyond the read limit are not read, and a stream is read
// in large pieces.
TEST(ExtraSettings, ReadsOnlyUpToTheLimit) {
  const std::string filler = Repeated("; " + std::string(98, '.') + "\r\n", 700);
  TempFolder folder;
  folder.Write("holvinde.ini", kEightLines + "Zoom=150\r\n" + filler);
  EXPECT_EQ(ReadExtraSettingsFile(folder.Path()).Find("Zoom"), "150");
  // The filler's lines are not settings; a line cut by the limit is no line.
  const std::size_t cut = kSettingsReadLimit - kEightLines.size();
  // The limit falls after "Zoom=1".
  const std::string cutOff = kEightLines + std::string(cut - 7, 'x') + "\nZoom=150\r\n";
  folder.Write("holvinde.ini", cutOff);
  EXPECT_EQ(ReadExtraSettingsFile(folder.Path()).Find("Zoom"), std::nullopt);
  std::istringstream in(cutOff);
  EXPECT_EQ(ReadExtraSettingsFrom(in).Find("Zoom"), std::nullopt);
  folder.Write("holvinde.ini", kEightLines + "Zoom=150");
  EXPECT_EQ(ReadExtraSettingsFile(folder.Path()).Find("Zoom"), "150");
}

TEST(ExtraSettings, ANonRegularFileIsNeverWritten) {
  TempFolder folder;
  const std::string fifo = folder.PathOf("holvinde.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(WriteExtraSetting(folder.Path(), kWritten, "Zoom", "200"),
            SettingsFileResult::Unusable);
  EXPECT_EQ(WriteSettingsFile(folder.Path(), kWritten), SettingsFileResult::Unusable);
  struct stat info {};
  ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(ExtraSettings, WritingIntoAMissingFileWritesTheEightLinesFirst) {
  TempFolder folder;
  const StartupPreferences defaults;
  ASSERT_EQ(WriteExtraSetting(folder.Path(), defaults, "Zoom", "150"), SettingsFileResult::Ok);
  EXPECT_EQ(folder.Read("holvinde.ini"), FormatSettingsText(defaults) + "Zoom=150\r\n");
  EXPECT_EQ(ReadExtraSettingsFile(folder.Path()).FindInt("Zoom", 100, 200), 150);
}

}  // namespace
}  // namespace holvinde
