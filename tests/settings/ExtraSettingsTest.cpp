#include <gtest/gtest.h>

#include <sstream>

#include "TempFolder.h"
#include "core/settings/ExtraSettings.h"

namespace holvinde {
namespace {

using test::TempFolder;

const std::string kEightLines =
    "[Settings]\r\nType=1\r\nOctave=2\r\nDisplayTrill=0\r\nEnharmonics=3\r\n"
    "OneClk=1\r\nExpand=1\r\nFile=5\r\n";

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
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadExtraCase, ::testing::ValuesIn(kExtraCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExtraSettings, FindIntAcceptsOnlyWholeNumbersInRange) {
  const ExtraSettings extras =
      Read(kEightLines + "A=150\r\nB=15x\r\nC=\r\nD=-3\r\nE=99999999999\r\n");
  EXPECT_EQ(extras.FindInt("A", 100, 200), 150);
  EXPECT_EQ(extras.FindInt("A", 100, 149), std::nullopt);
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

TEST(ExtraSettings, WritingIntoAMissingFileWritesTheEightLinesFirst) {
  TempFolder folder;
  const StartupPreferences defaults;
  ASSERT_EQ(WriteExtraSetting(folder.Path(), defaults, "Zoom", "150"), SettingsFileResult::Ok);
  EXPECT_EQ(folder.Read("holvinde.ini"), FormatSettingsText(defaults) + "Zoom=150\r\n");
  EXPECT_EQ(ReadExtraSettingsFile(folder.Path()).FindInt("Zoom", 100, 200), 150);
}

}  // namespace
}  // namespace holvinde
