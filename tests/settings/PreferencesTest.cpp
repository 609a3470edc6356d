/*
 * Tests the Preferences dialog model and the command that runs it. Tables pair each radio button
 * and check box with the StartupPreferences field it sets, so one loop covers them all. A scripted
 * UI runs the dialog, and the script's return value stands for OK or Cancel. The fixture's prefs,
 * topic and temporary folder let the tests observe the command's outcome, in memory and on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "RecordingUrlOpener.h"
#include "TempFolder.h"
#include "core/settings/PreferencesCommand.h"
#include "core/settings/PreferencesControls.h"
#include "core/settings/SettingsFile.h"

namespace holvinde {
namespace {

using namespace preferences_ids;
using test::TempFolder;
using testing::RecordingUrlOpener;

// Every radio button and check box of the dialog with the value it stands for.
struct Choice {
  int controlId;
  // A pointer to member lets one loop read and write whichever field the control sets.
  int StartupPreferences::*field;
  int value;  // the group index of a radio button; 1 for a check box
};

// A radio's value is its index in its id array. For example, kTypeRadios[2] sets type to 2, and
// kFileRadios[5] sets file to 5.
std::vector<Choice> AllRadioChoices() {
  std::vector<Choice> choices;
  auto add = [&](const auto& ids, int StartupPreferences::*field) {
    for (size_t i = 0; i < ids.size(); ++i) {
      choices.push_back({ids[i], field, static_cast<int>(i)});
    }
  };
  add(kTypeRadios, &StartupPreferences::type);
  add(kOctaveRadios, &StartupPreferences::octave);
  add(kEnharmonicsRadios, &StartupPreferences::enharmonics);
  add(kFileRadios, &StartupPreferences::file);
  return choices;
}

// Each check box stores 1 when checked and 0 when cleared.
const Choice kCheckBoxes[] = {{kDisplayTrill, &StartupPreferences::displayTrill, 1},
                              {kOneClk, &StartupPreferences::oneClk, 1},
                              {kExpand, &StartupPreferences::expand, 1}};

// The controls show exactly the values.
void ExpectControlsShow(const PreferencesDialogModel& dialog, const StartupPreferences& values) {
  for (const Choice& c : AllRadioChoices()) {
    // A radio shows as checked exactly when its field holds its group index, so at most one per
    // group is checked.
    EXPECT_EQ(dialog.IsChecked(c.controlId), values.*c.field == c.value) << c.controlId;
  }
  for (const Choice& c : kCheckBoxes) {
    // Any nonzero value shows the check box as checked.
    EXPECT_EQ(dialog.IsChecked(c.controlId), values.*c.field != 0) << c.controlId;
  }
}

TEST(PreferencesDialog, OpensShowingTheValues) {
  const StartupPreferences values{.type = 2,
                                  .octave = 1,
                                  .displayTrill = 0,
                                  .enharmonics = 3,
                                  .oneClk = 1,
                                  .expand = 0,
                                  .file = 4};
  PreferencesDialogModel dialog;
  dialog.Open(values, "/p/");
  EXPECT_EQ(dialog.Values(), values);
  ExpectControlsShow(dialog, values);
}

// The expected value is rebuilt from the current values on each click, so the clicks accumulate
// across groups and each must take effect at once.
TEST(PreferencesDialog, EveryRadioClickStoresItsGroupIndexAtOnce) {
  PreferencesDialogModel dialog;
  dialog.Open(StartupPreferences{}, "/p/");
  for (const Choice& c : AllRadioChoices()) {
    StartupPreferences expected = dialog.Values();
    expected.*c.field = c.value;
    EXPECT_TRUE(dialog.ClickRadio(c.controlId));
    EXPECT_EQ(dialog.Values(), expected) << c.controlId;
    ExpectControlsShow(dialog, expected);
  }
}

// Clicking twice must restore the field, and the radio choices made first must survive every
// check-box click.
TEST(PreferencesDialog, CheckBoxFlipsOnlyItsValueAndKeepsEarlierChoices) {
  PreferencesDialogModel dialog;
  dialog.Open(StartupPreferences{}, "/p/");
  ASSERT_TRUE(dialog.ClickRadio(kFileRadios[3]));
  ASSERT_TRUE(dialog.ClickRadio(kTypeRadios[2]));
  for (const Choice& c : kCheckBoxes) {
    StartupPreferences expected = dialog.Values();
    expected.*c.field = expected.*c.field != 0 ? 0 : 1;
    EXPECT_TRUE(dialog.ClickCheckBox(c.controlId));
    EXPECT_EQ(dialog.Values(), expected) << c.controlId;
    ExpectControlsShow(dialog, expected);
    expected.*c.field = expected.*c.field != 0 ? 0 : 1;
    EXPECT_TRUE(dialog.ClickCheckBox(c.controlId));
    EXPECT_EQ(dialog.Values(), expected) << c.controlId;
  }
  EXPECT_EQ(dialog.Values().file, 3);
  EXPECT_EQ(dialog.Values().type, 2);
}

TEST(PreferencesDialog, OtherControlsAreNoChoices) {
  PreferencesDialogModel dialog;
  dialog.Open(StartupPreferences{}, "/p/");
  // Ids outside the choice tables must be refused by both click kinds and never report as checked.
  for (int id : {kOk, kCancel, kHelp, 1015, 1092, -1}) {
    EXPECT_FALSE(dialog.ClickRadio(id)) << id;
    EXPECT_FALSE(dialog.ClickCheckBox(id)) << id;
    EXPECT_FALSE(dialog.IsChecked(id)) << id;
  }
  // Each click kind accepts only its own controls, so crossing a radio id with a check-box click
  // fails.
  EXPECT_FALSE(dialog.ClickCheckBox(kTypeRadios[1]));
  EXPECT_FALSE(dialog.ClickRadio(kExpand));
  EXPECT_EQ(dialog.Values(), StartupPreferences{});
}

TEST(PreferencesDialog, HelpOpensThePreferencesPage) {
  PreferencesDialogModel dialog;
  dialog.Open(StartupPreferences{}, "/opt/holvinde/");
  RecordingUrlOpener opener;
  dialog.RequestHelp(opener);
  EXPECT_EQ(opener.urls, std::vector<std::string>{"file:///opt/holvinde/helphtml/hidc_pref.htm"});
}

// Stands in for the window: runs the dialog by a script and keeps messages.
class ScriptedUi : public PreferencesUi {
 public:
  // The script receives the live dialog model; returning true stands for OK and false for Cancel.
  explicit ScriptedUi(std::function<bool(PreferencesDialogModel&)> script)
      : script_(std::move(script)) {}
  bool RunPreferencesDialog(PreferencesDialogModel& dialog) override {
    ++runs;
    return script_(dialog);
  }
  // Records warnings instead of showing them, so a test can count them and compare their text and
  // caption.
  void ShowWarning(const std::string& text, const std::string& caption) override {
    warnings.push_back({text, caption});
  }
  int runs = 0;
  std::vector<std::pair<std::string, std::string>> warnings;

 private:
  std::function<bool(PreferencesDialogModel&)> script_;
};

class PreferencesCommandTest : public ::testing::Test {
 protected:
  // Passes the fixture's state by reference, so the command's effects land in topic, prefs and the
  // folder.
  PreferencesOutcome Run(ScriptedUi& ui) {
    return RunPreferencesCommand(topic, prefs, dialog, folder.Path(), ui);
  }
  TempFolder folder;
  ContextHelpTopic topic;
  StartupPreferences prefs{.type = 1, .octave = 2};
  PreferencesDialogModel dialog;
};

// Clicks made before Cancel must reach neither prefs nor the file. The help topic is still set to
// the preferences page, number 85.
TEST_F(PreferencesCommandTest, CancelChangesNothing) {
  folder.Write("holvinde.ini", "old content");
  ScriptedUi ui([](PreferencesDialogModel& d) {
    d.ClickRadio(kTypeRadios[2]);
    d.ClickCheckBox(kExpand);
    return false;
  });
  const StartupPreferences before = prefs;
  EXPECT_EQ(Run(ui), PreferencesOutcome::Cancelled);
  EXPECT_EQ(ui.runs, 1);
  EXPECT_EQ(prefs, before);
  EXPECT_EQ(folder.Read("holvinde.ini"), "old content");
  EXPECT_TRUE(ui.warnings.empty());
  EXPECT_EQ(topic, (ContextHelpTopic{"hidc_pref", 85}));
}

TEST_F(PreferencesCommandTest, OkKeepsTheDialogValuesAndWritesAllEightLines) {
  ScriptedUi ui([](PreferencesDialogModel& d) {
    d.ClickRadio(kTypeRadios[2]);
    d.ClickRadio(kFileRadios[5]);
    d.ClickCheckBox(kDisplayTrill);
    return true;
  });
  EXPECT_EQ(Run(ui), PreferencesOutcome::Saved);
  const StartupPreferences expected{.type = 2, .octave = 2, .displayTrill = 0, .file = 5};
  EXPECT_EQ(prefs, expected);
  // OK writes all eight lines in fixed order with CRLF endings, even though no file existed
  // before.
  EXPECT_EQ(folder.Read("holvinde.ini"),
            "[Settings]\r\nType=2\r\nOctave=2\r\nDisplayTrill=0\r\nEnharmonics=0\r\n"
            "OneClk=0\r\nExpand=0\r\nFile=5\r\n");
  EXPECT_TRUE(ui.warnings.empty());
}

// The second run must see the values that the first run saved, not those from when the fixture was
// built.
TEST_F(PreferencesCommandTest, DialogOpensOnTheCurrentValuesEachTime) {
  ScriptedUi changeType([](PreferencesDialogModel& d) { return d.ClickRadio(kTypeRadios[0]); });
  ASSERT_EQ(Run(changeType), PreferencesOutcome::Saved);
  StartupPreferences shown;
  ScriptedUi look([&](PreferencesDialogModel& d) {
    shown = d.Values();
    return false;
  });
  Run(look);
  EXPECT_EQ(shown, prefs);
  EXPECT_EQ(shown.type, 0);
}

// Type=7 makes the file unusable, and that failed read leaves defaults in read. OK without changes
// rewrites the file so that it reads back Ok with those defaults.
TEST_F(PreferencesCommandTest, OkWithoutChangesRepairsAnInvalidFile) {
  folder.Write("holvinde.ini", "[Settings]\r\nType=7\r\n");
  StartupPreferences read;
  ASSERT_EQ(ReadSettingsFile(folder.Path(), read), SettingsFileResult::Unusable);
  prefs = read;
  ScriptedUi ok([](PreferencesDialogModel&) { return true; });
  EXPECT_EQ(Run(ok), PreferencesOutcome::Saved);
  EXPECT_EQ(ReadSettingsFile(folder.Path(), read), SettingsFileResult::Ok);
  EXPECT_EQ(read, StartupPreferences{});
}

TEST_F(PreferencesCommandTest, FailedSaveWarnsAndKeepsTheNewValuesInMemory) {
  // A directory with the file's name makes creating the file fail.
  std::filesystem::create_directory(folder.Path() + "holvinde.ini");
  ScriptedUi ui([](PreferencesDialogModel& d) {
    d.ClickRadio(kEnharmonicsRadios[2]);
    return true;
  });
  // The save fails, yet prefs keep the dialog's change. Exactly one warning is shown, with the
  // expected text and caption.
  EXPECT_EQ(Run(ui), PreferencesOutcome::SaveFailed);
  EXPECT_EQ(prefs.enharmonics, 2);
  EXPECT_EQ(prefs.type, 1);
  ASSERT_EQ(ui.warnings.size(), 1u);
  EXPECT_EQ(ui.warnings[0].first, "Unable to save preferences - cannot create holvinde.ini file");
  EXPECT_EQ(ui.warnings[0].second, "Holvinde - INI file error");
}

}  // namespace
}  // namespace holvinde
