/*
 * Tests the browser's start-up from the settings file, the File > Preferences dialog, F1 and the
 * Help menu, and the About box, each through BrowserWithDialogsTest's headless window. The shared
 * services record every message box, opened help URL and modal template, so each test checks those
 * lists after acting. A modal dialog is driven by a script pushed onto services.modalScripts
 * before the command that opens it; scripts are used in the order the dialogs open. Ini builds the
 * settings text that tests write before Start() or compare with what an Ok writes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DialogTestSupport.h"
#include "core/resources/ResourceIds.h"
#include "core/settings/AboutBox.h"

namespace holvinde {
namespace {

using namespace ids;
using testing::BrowserWithDialogsTest;

// The exact warning expected when the settings file cannot be used; it is compared character for
// character, trailing newline included.
const std::string kUnusableText =
    "Invalid HOLVINDE.INI file. Cannot determine user preferences.\n\n"
    "Please use File->Preferences menu to reset preferences; then exit and restart program.\n\n"
    "If you continue to get this msg, please see Preferences section of Help for more detailed "
    "instruction.\n";

// Builds the eight-line CRLF settings file in the fixed key order; values go in unchecked. For
// example, Ini(1, 2, 0, 3, 1, 1, 5) gives "Type=1", "Octave=2" and so on down to "File=5". Because
// an Ok rewrites the file in this same layout, tests can compare the written file with Ini's
// output directly.
std::string Ini(int type, int octave, int trill, int enharmonics, int oneClk, int expand,
                int file) {
  return "[Settings]\r\nType=" + std::to_string(type) + "\r\nOctave=" + std::to_string(octave) +
         "\r\nDisplayTrill=" + std::to_string(trill) +
         "\r\nEnharmonics=" + std::to_string(enharmonics) + "\r\nOneClk=" + std::to_string(oneClk) +
         "\r\nExpand=" + std::to_string(expand) + "\r\nFile=" + std::to_string(file) + "\r\n";
}

// ---- Start-up with the settings file ----

using StartupSettingsTest = BrowserWithDialogsTest;

// Without a settings file the preferences equal a default-built StartupPreferences, and the
// browser opens on the alto with trill fingers shown.
TEST_F(StartupSettingsTest, NoSettingsFileGivesTheDefaultsAndNoBox) {
  Start();
  EXPECT_EQ(dialog->Preferences(), StartupPreferences{});
  EXPECT_EQ(State().naming.recorderType, kAlto);
  EXPECT_EQ(State().displayTrill, 1);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_FALSE(Exists("holvinde.ini"));  // never written at start
}

// Ini(1, 2, 0, 3, 1, 1, 5) maps to soprano, the third octave button, trill off, sharp enharmonics,
// the single-click info box, and the large panel at full width. The autoload file is written only
// to show that File=5 skips it.
TEST_F(StartupSettingsTest, SettingsSeedTheBrowser) {
  Write("holvinde.ini", Ini(1, 2, 0, 3, 1, 1, 5));
  Write("hvdauto.txt", "CNot wanted\r\n");
  Start();
  const BrowserState& s = State();
  EXPECT_EQ(s.naming.recorderType, kSoprano);
  EXPECT_EQ(s.octave, 2);
  EXPECT_EQ(s.note, 0);  // the note is never stored
  EXPECT_EQ(s.displayTrill, 0);
  EXPECT_EQ(s.naming.enharmonicMode, kModeSharp);
  EXPECT_EQ(s.singleClickInfoBox, 1);
  EXPECT_EQ(s.largeTextPanel, 1);
  EXPECT_TRUE(window.IsChecked(kTypeSoprano));
  EXPECT_TRUE(window.IsChecked(kOctave3));
  EXPECT_FALSE(window.IsChecked(kDisplayTrill));
  EXPECT_TRUE(window.IsChecked(kLargeTextPanelCheck));
  EXPECT_FALSE(window.IsMenuItemChecked(kCmdTrillFingers));
  EXPECT_TRUE(window.IsMenuItemChecked(kCmdSingleClickInfoBox));
  EXPECT_TRUE(window.IsMenuItemChecked(kCmdLargeTextPanel));
  EXPECT_TRUE(window.IsMenuItemChecked(kCmdEnharmonicSharp));
  EXPECT_FALSE(window.IsMenuItemChecked(kCmdEnharmonicFull));
  EXPECT_EQ(window.WindowSize().width, s.fullWidth);
  // File=5: the autoload file is not read.
  EXPECT_EQ(s.source, kSourceNone);
  EXPECT_EQ(s.builtInView, 1);
  // The stored octave 2 shows up to the user as "octave 3", and the note is always the first one,
  // C.
  EXPECT_EQ(window.Text(kMessageField), "C, octave 3");
  EXPECT_EQ(s.topic, (ContextHelpTopic{"hidc_introduction", 10}));
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(StartupSettingsTest, UnusableFileWarnsOnceTheWindowIsUpAfterTheLoadsOwnMessages) {
  Write("holvinde.ini", Ini(2, 0, 1, 0, 0, 0, 0).replace(0, 1, "x"));  // line 1 must start "["
  std::filesystem::create_directories(dir / "hvdauto.txt");  // the autoload is still tried
  Start();
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[0].text,
            "Found HVDAUTO.TXT, but unable to open it (Used by another program?)");
  EXPECT_EQ(services.messages[1].text, kUnusableText);
  EXPECT_EQ(services.messages[1].title, "Holvinde - INI file error");
  EXPECT_EQ(services.messages[1].icon, MessageBoxIcon::Warning);
  // Although the Type line is readable, every preference falls back to its default, and the
  // damaged file is left exactly as it was.
  EXPECT_EQ(services.windowUpAtBox, (std::vector<bool>{false, true}));
  // Every preference is at its default, the type of the good line 2 too.
  EXPECT_EQ(dialog->Preferences(), StartupPreferences{});
  EXPECT_EQ(State().naming.recorderType, kAlto);
  EXPECT_EQ(State().topic, (ContextHelpTopic{"hidc_introduction", 10}));
  EXPECT_EQ(Read("holvinde.ini"), Ini(2, 0, 1, 0, 0, 0, 0).replace(0, 1, "x"));
}

// The initial file preference, 0 to 5, with every supplied file and an
// autoload file beside the program.
TEST_F(StartupSettingsTest, InitialFileFollowsThePreference) {
  // All four supplied files sit beside the program, so File values 1 to 4 each find their file.
  for (const char* name : {"normtril.txt", "turntril.txt", "learn.txt", "tamsket.txt"})
    CopyFromDist(name);
  Write("hvdauto.txt", "CMy autoload\r\nF00dmOwn standard\r\n");
  struct Case {
    int file;
    int source;
    int quickLoad;
  };
  // Each row gives the File value and the expected source and quick-load index. File 0 reads the
  // autoload with no quick load, values 1 to 4 load the matching supplied file and quick-load
  // button, and 5 stays on the built-in view with quick load 0.
  const Case cases[] = {
      {0, kSourceAutoload, kNoQuickLoad},
      {1, kSourceExternal, 1},
      {2, kSourceExternal, 2},
      {3, kSourceExternal, 3},
      {4, kSourceExternal, 4},
      {5, kSourceNone, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Write("holvinde.ini", Ini(0, 0, 1, 0, 0, 0, c.file));
    // The dialog outlives its window.
    CFingeringDlg d(services, StartupEnvironment{programDirectory});
    HeadlessWindow w(BrowserTemplate(), services);
    w.Open(d);
    EXPECT_EQ(d.State().source, c.source);
    EXPECT_EQ(d.State().quickLoad, c.quickLoad);
    EXPECT_EQ(d.State().builtInView, c.source == kSourceNone ? 1 : 0);
    // Only the quick-load button whose index equals the case's quickLoad carries the frame.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w.HasFrame(kQuickLoadButtons[i]), i == c.quickLoad);
    // The quick loads set their own topic; start-up ends on the introduction.
    EXPECT_EQ(d.State().topic, (ContextHelpTopic{"hidc_introduction", 10}));
  }
  EXPECT_TRUE(services.messages.empty());
}

// File=3 names learn.txt, which was not copied here. The loader's own warning is the only box, and
// the browser stays on the built-in set with quick-load button 0 framed.
TEST_F(StartupSettingsTest, MissingSuppliedFileLeavesTheBuiltInSet) {
  Write("holvinde.ini", Ini(0, 0, 1, 0, 0, 0, 3));
  Start();
  EXPECT_EQ(State().source, kSourceNone);
  EXPECT_EQ(State().quickLoad, 0);
  EXPECT_EQ(State().builtInView, 1);
  EXPECT_TRUE(window.HasFrame(kQuickLoadButtons[0]));
  // The loader's message, titled with the file's path; no INI box.
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, programDirectory + "learn.txt");
  EXPECT_EQ(services.messages[0].icon, MessageBoxIcon::Warning);
}

// ---- File > Preferences... ----

using PreferencesDialogTest = BrowserWithDialogsTest;
using namespace ids::prefs;

TEST_F(PreferencesDialogTest, OkWritesAllEightLinesAndLeavesTheBrowserAlone) {
  Start();
  // The dialog opens on the defaults, then one click in each group moves it to a non-default
  // choice; the click on Display Trill turns it off.
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_EQ(w.Template().id, kPreferencesTemplate);
    // Opening shows the defaults.
    EXPECT_TRUE(w.IsChecked(kTypeRadios[0]));
    EXPECT_TRUE(w.IsChecked(kOctaveRadios[0]));
    EXPECT_TRUE(w.IsChecked(kEnharmonicsRadios[0]));
    EXPECT_TRUE(w.IsChecked(kFileRadios[0]));
    EXPECT_TRUE(w.IsChecked(prefs::kDisplayTrill));
    EXPECT_FALSE(w.IsChecked(kOneClk));
    EXPECT_FALSE(w.IsChecked(kExpand));
    for (int id : {kTypeRadios[2], kOctaveRadios[1], prefs::kDisplayTrill, kEnharmonicsRadios[3],
                   kOneClk, kExpand, kFileRadios[5]})
      w.Click(id);
    EXPECT_FALSE(w.IsChecked(kTypeRadios[0]));
    EXPECT_TRUE(w.IsChecked(kTypeRadios[2]));
    EXPECT_FALSE(w.IsChecked(prefs::kDisplayTrill));
    w.Click(kOk);
  });
  window.MenuCommand(kCmdPreferences);
  EXPECT_EQ(Read("holvinde.ini"),
            "[Settings]\r\nType=2\r\nOctave=1\r\nDisplayTrill=0\r\n"
            "Enharmonics=3\r\nOneClk=1\r\nExpand=1\r\nFile=5\r\n");
  // The StartupPreferences fields follow Ini's argument order, so this aggregate matches the file
  // just written.
  EXPECT_EQ(dialog->Preferences(), (StartupPreferences{2, 1, 0, 3, 1, 1, 5}));
  EXPECT_EQ(State().topic, (ContextHelpTopic{"hidc_pref", 85}));
  // What the browser shows now does not change.
  EXPECT_EQ(State().naming.recorderType, kAlto);
  EXPECT_EQ(State().displayTrill, 1);
  EXPECT_EQ(State().largeTextPanel, 0);
  EXPECT_EQ(State().naming.enharmonicMode, kModeFull);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(PreferencesDialogTest, CancelChangesNothingAndOkAlwaysRewrites) {
  // A ninth line is added to see whether the file is rewritten or kept as it was.
  Write("holvinde.ini", Ini(1, 0, 1, 2, 0, 0, 4) + "ninth line\r\n");
  Start();
  // The first script answers the first Preferences command and the second answers the second one.
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_TRUE(w.IsChecked(kTypeRadios[1]));
    EXPECT_TRUE(w.IsChecked(kEnharmonicsRadios[2]));
    EXPECT_TRUE(w.IsChecked(kFileRadios[4]));
    w.Click(kTypeRadios[2]);
    w.Click(kExpand);
    w.Click(kCancel);
  });
  services.modalScripts.push_back([](HeadlessWindow& w) {
    // Reopening shows the file's values, not the choices that were cancelled.
    EXPECT_TRUE(w.IsChecked(kTypeRadios[1]));  // the Cancel'd click is gone
    EXPECT_FALSE(w.IsChecked(kExpand));
    w.Click(kOk);
  });
  window.MenuCommand(kCmdPreferences);
  EXPECT_EQ(Read("holvinde.ini"), Ini(1, 0, 1, 2, 0, 0, 4) + "ninth line\r\n");
  EXPECT_EQ(dialog->Preferences(), (StartupPreferences{1, 0, 1, 2, 0, 0, 4}));
  window.MenuCommand(kCmdPreferences);
  // Ok writes the eight lines even though nothing changed, which drops the extra ninth line.
  EXPECT_EQ(Read("holvinde.ini"), Ini(1, 0, 1, 2, 0, 0, 4));
}

TEST_F(PreferencesDialogTest, FailedSaveWarnsAndKeepsTheNewValues) {
  // A directory under the settings name makes every save fail, and it also makes start-up report
  // the file as unusable.
  std::filesystem::create_directories(dir / "holvinde.ini");  // cannot be replaced by a file
  Start();
  services.messages.clear();  // start-up's box about the unusable file
  services.modalScripts.push_back([](HeadlessWindow& w) {
    w.Click(kOctaveRadios[2]);
    w.Click(kOk);
  });
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_TRUE(w.IsChecked(kOctaveRadios[2]));
    w.Click(kCancel);
  });
  window.MenuCommand(kCmdPreferences);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text,
            "Unable to save preferences - cannot create holvinde.ini file");
  EXPECT_EQ(services.messages[0].title, "Holvinde - INI file error");
  EXPECT_EQ(services.messages[0].icon, MessageBoxIcon::Warning);
  // The chosen octave is kept in memory after the failed save, and the next opening shows it.
  EXPECT_EQ(dialog->Preferences().octave, 2);
  window.MenuCommand(kCmdPreferences);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "holvinde.ini"));
  // The directory must be the only entry left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // no stray files
}

TEST_F(PreferencesDialogTest, HelpButtonAndF1OpenThePreferencesPage) {
  Start();
  // F1 and the Help button each open the preferences page once, and neither closes the dialog.
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_TRUE(w.KeyDown(keys::kF1));
    w.Click(kHelp);
    EXPECT_FALSE(w.Ended());
    w.Click(kCancel);
  });
  window.MenuCommand(kCmdPreferences);
  EXPECT_EQ(services.openedUrls,
            (std::vector<std::string>{PageUrl("hidc_pref"), PageUrl("hidc_pref")}));
}

// ---- Help menu, F1 and About ----

using HelpTest = BrowserWithDialogsTest;

// F1 in the browser opens the page of the topic the last command set; the
// Help menu's pages change only the topic number.
TEST_F(HelpTest, F1OpensThePageOfTheLastCommand) {
  Start();
  struct Step {
    const char* name;
    std::function<void()> act;
    std::string opened;  // by the command itself, if anything
    ContextHelpTopic topic;
  };
  // Each step gives the help page its action opens by itself, if any, and the topic it leaves
  // behind. Help Index and Help Contents open their own pages but change only the topic number to
  // 70, keeping the page of the note button. Commands whose dialogs are cancelled still set their
  // topic.
  const Step steps[] = {
      {"start-up", [] {}, "", {"hidc_introduction", 10}},
      {"note button", [&] { window.Click(kNoteButtons[3]); }, "", {"hidc_notef", 120}},
      {"Help Index", [&] { window.MenuCommand(kCmdHelpIndex); }, "idx", {"hidc_notef", 70}},
      {"Help Contents",
       [&] { window.MenuCommand(kCmdHelpContents); },
       "holvinde",
       {"hidc_notef", 70}},
      {"File > Report, cancelled",
       [&] { window.MenuCommand(kCmdReport); },
       "",
       {"hidc_report", 80}},
      {"File > Preferences, cancelled",
       [&] { window.MenuCommand(kCmdPreferences); },
       "",
       {"hidc_pref", 85}},
      {"Help > About", [&] { window.MenuCommand(kCmdAbout); }, "", {"menu", 70}},
      {"type button", [&] { window.Click(kTypeBass); }, "", {"hidc_alto", 90}},
      {"octave button", [&] { window.Click(kOctave2); }, "", {"hidc_octave1", 110}},
      {"octave key", [&] { window.KeyDown('1'); }, "", {"hidc_octave1", 110}},
      {"note key", [&] { window.KeyDown('G'); }, "", {"hidc_notef", 120}},
      {"Display Trill Fingers",
       [&] { window.Click(ids::kDisplayTrill); },
       "",
       {"hidc_displaytrill", 130}},
      {"large text panel key", [&] { window.KeyDown('X'); }, "", {"hidc_largetext", 132}},
      {"Enharmonics > Flat",
       [&] { window.MenuCommand(kCmdEnharmonicFlat); },
       "",
       {"hidc_enhar", 135}},
      {"View > Refresh", [&] { window.MenuCommand(kCmdRefresh); }, "", {"menu", 70}},
      {"Info button",
       [&] {
         // Among the pane info buttons, the first one visible after painting is clicked.
         window.Click(kNoteButtons[5]);  // A#/Bb: alternates with info texts
         window.Paint();
         for (int id : kPaneInfoButton)
           if (window.IsVisible(id)) {
             window.Click(id);
             break;
           }
       },
       "",
       {"hidc_info0", 170}},
      {"pane text box",
       [&] {
         window.Click(kNoteButtons[0]);  // F: "No Alternates" in pane 1
         window.Paint();
         window.ClickInto(kPaneTextBox[1]);
       },
       "",
       {"fingerings", 160}},
      {"message field", [&] { window.ClickInto(kMessageField); }, "", {"messagefield", 540}},
      {"Load External, cancelled",
       [&] { window.MenuCommand(kCmdLoadExternal); },
       "",
       {"extloading", 190}},
      {"Save Built-in, cancelled",
       [&] { window.MenuCommand(kCmdSaveBuiltIn); },
       "",
       {"extsavebuiltin", 270}},
  };
  // The URL list is cleared before each step, so its contents come from that step alone.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    services.openedUrls.clear();
    step.act();
    std::vector<std::string> expected;
    if (!step.opened.empty()) expected.push_back(PageUrl(step.opened));
    EXPECT_EQ(services.openedUrls, expected);
    EXPECT_EQ(State().topic, step.topic);
    EXPECT_TRUE(window.KeyDown(keys::kF1));
    // F1 always adds the topic's page, after any page the command itself opened.
    expected.push_back(PageUrl(step.topic.page));
    EXPECT_EQ(services.openedUrls, expected);
  }
}

TEST_F(HelpTest, F1InTheInfoBoxOpensTheInfoPage) {
  Start();
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_EQ(w.Template().id, kInfoBoxTemplate);
    EXPECT_TRUE(w.KeyDown(keys::kF1));
    EXPECT_FALSE(w.Ended());
    w.Close();
  });
  // A#/Bb is chosen because its alternates carry info texts, so at least one pane info button
  // shows.
  window.Click(kNoteButtons[5]);  // A#/Bb: alternates with info texts
  window.Paint();
  const auto* button = std::find_if(kPaneInfoButton.begin(), kPaneInfoButton.end(),
                                    [&](int id) { return window.IsVisible(id); });
  ASSERT_NE(button, kPaneInfoButton.end());
  // The double-click opens the info box modally; inside it, F1 opens hidc_info0 without ending the
  // box, and Close ends it.
  EXPECT_TRUE(window.DoubleClick(*button));
  EXPECT_EQ(services.modalTemplates, std::vector<int>{kInfoBoxTemplate});
  EXPECT_EQ(services.openedUrls, std::vector<std::string>{PageUrl("hidc_info0")});
}

TEST_F(HelpTest, AboutBoxShowsTheLicenceAndClosesWithOk) {
  Start();
  // The About box has no help page, so F1 is not handled there. Its License button shows the
  // licence in a message box without ending the dialog; Ok ends it with kResultOk.
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_EQ(w.Template().id, kAboutTemplate);
    EXPECT_FALSE(w.KeyDown(keys::kF1));  // no page of its own
    EXPECT_TRUE(w.Click(about::kLicense));
    EXPECT_FALSE(w.Ended());
    w.Click(kOk);
    EXPECT_TRUE(w.Ended());
    EXPECT_EQ(w.Result(), kResultOk);
  });
  window.MenuCommand(kCmdAbout);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, LicenseText());
  EXPECT_TRUE(services.messages[0].text.starts_with("MIT License"));
  EXPECT_EQ(services.messages[0].title, "Holvinde License");
  EXPECT_EQ(services.messages[0].icon, MessageBoxIcon::None);
  EXPECT_TRUE(services.openedUrls.empty());
  // The template's lines are the About box's texts.
  std::vector<std::string> lines;
  // The template's static texts must be exactly the version, name and maker lines, in that order.
  for (const auto& c : AboutTemplate().controls)
    if (c.kind == ControlKind::StaticText) lines.push_back(c.text);
  EXPECT_EQ(lines,
            (std::vector<std::string>{std::string(kAboutVersionLine), std::string(kAboutNameLine),
                                      std::string(kAboutMakerLine)}));
}

}  // namespace
}  // namespace holvinde
