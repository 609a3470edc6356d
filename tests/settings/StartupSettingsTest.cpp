/*
 * Checks ReadStartupSettings, which reads holvinde.ini from a program folder and exposes the
 * result through accessors used at startup, along with whether to warn. A missing file gives
 * defaults silently. An Unusable file gives the same defaults but sets warnUnusable, and the
 * warning text is compared byte for byte.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "core/settings/SettingsMessages.h"
#include "core/settings/StartupSettings.h"

namespace holvinde {
namespace {

using test::TempFolder;

TEST(StartupSettings, NoFileStartsWithDefaultsAndNoWarning) {
  TempFolder folder;
  const StartupSettings s = ReadStartupSettings(folder.Path());
  EXPECT_EQ(s.result, SettingsFileResult::Missing);
  EXPECT_FALSE(s.warnUnusable());
  EXPECT_EQ(s.recorderType(), 0);
  EXPECT_EQ(s.octave(), 0);
  EXPECT_EQ(s.displayTrill(), 1);
  EXPECT_EQ(s.largeTextPanel(), 0);
  EXPECT_EQ(s.enharmonicMode(), 0);
  EXPECT_EQ(s.singleClickInfoBox(), 0);
  // File 0, the default, maps to kInitialAutoloadOrBuiltIn.
  EXPECT_EQ(s.initialFile(), kInitialAutoloadOrBuiltIn);
}

TEST(StartupSettings, FileValuesSeedTheBrowser) {
  TempFolder folder;
  folder.Write("holvinde.ini",
               "[Settings]\r\nType=1\r\nOctave=2\r\nDisplayTrill=0\r\nEnharmonics=2\r\n"
               "OneClk=1\r\nExpand=0\r\nFile=3\r\n");
  const StartupSettings s = ReadStartupSettings(folder.Path());
  EXPECT_FALSE(s.warnUnusable());
  EXPECT_EQ(s.recorderType(), 1);
  EXPECT_EQ(s.octave(), 2);
  EXPECT_EQ(s.displayTrill(), 0);
  EXPECT_EQ(s.enharmonicMode(), 2);
  EXPECT_EQ(s.singleClickInfoBox(), 1);
  EXPECT_EQ(s.largeTextPanel(), 0);
  // File=3 maps to kInitialLearn, and Expand=0 gives a largeTextPanel of 0.
  EXPECT_EQ(s.initialFile(), kInitialLearn);
}

TEST(StartupSettings, InvalidFileStartsWithDefaultsAndWarns) {
  TempFolder folder;
  folder.Write("holvinde.ini",
               "[Settings]\r\nType=1\r\nOctave=1\r\nDisplayTrill=0\r\n"
               "Enharmonics=2\r\nOneClk=1\r\nExpand=1\r\nFile=9\r\n");
  const StartupSettings s = ReadStartupSettings(folder.Path());
  EXPECT_TRUE(s.warnUnusable());
  // File=9 is out of range, so every field falls back to its default, including those whose lines
  // were valid.
  EXPECT_EQ(s.preferences, StartupPreferences{});
  EXPECT_EQ(s.largeTextPanel(), 0);
  EXPECT_EQ(s.initialFile(), kInitialAutoloadOrBuiltIn);
  // Three sentences, each ended by a line feed, an empty line between them.
  EXPECT_EQ(std::string(kUnusableSettingsText),
            "Invalid HOLVINDE.INI file. Cannot determine user preferences.\n\n"
            "Please use File->Preferences menu to reset preferences; then exit and restart "
            "program.\n\n"
            "If you continue to get this msg, please see Preferences section of Help for more "
            "detailed instruction.\n");
}

}  // namespace
}  // namespace holvinde
