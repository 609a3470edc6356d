/*
 * Tests the fingering browser's start-up and its first inputs. A headless window opens the dialog
 * over a temporary program directory. Each check reads the dialog's state together with the
 * window's controls, menu marks, message boxes and paint operations. The fixture gives every test
 * its own folder, with or without an autoload file. Start builds, opens and paints the dialog
 * once, so checks made after it see the first paint. Later tests drive mouse clicks, keys and menu
 * commands, and the last one runs the application class through a scripted modal run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "core/resources/ResourceIds.h"
#include "headless/HeadlessServices.h"
#include "headless/HeadlessWindow.h"
#include "ui/app/CFingeringApp.h"
#include "ui/app/CFingeringDlg.h"

namespace holvinde {
namespace {

using namespace ids;

// A program directory of its own for each test, with or without an autoload
// file.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = folder.FsPath(); }

  void WriteAutoload(const std::string& text) {
    // Binary mode keeps the "\r\n" line ends exactly as the test writes them. The file goes into
    // the directory handed to the dialog as its program directory.
    std::ofstream(dir / "hvdauto.txt", std::ios::binary) << text;
  }

  CFingeringDlg& Start() {
    // The folder is passed with a "/" appended, so the dialog can join file names straight onto
    // it.
    dialog = std::make_unique<CFingeringDlg>(services, StartupEnvironment{dir.string() + "/"});
    window.Open(*dialog);
    // The first paint replaces whatever Open left in the message field. The autoload test paints
    // once more to see that second text.
    window.Paint();
    return *dialog;
  }

  test::TempFolder folder;
  std::filesystem::path dir;
  HeadlessServices services;
  // The window goes first, while the dialog it ends still exists.
  std::unique_ptr<CFingeringDlg> dialog;
  HeadlessWindow window{BrowserTemplate(), services};
};

TEST_F(StartupTest, WithoutSettingsOrAutoloadShowsTheBuiltInAltoF) {
  const BrowserState& s = Start().State();
  EXPECT_EQ(s.naming.recorderType, kAlto);
  EXPECT_EQ(s.octave, 0);
  EXPECT_EQ(s.note, 0);
  EXPECT_EQ(s.displayTrill, 1);
  EXPECT_EQ(s.largeTextPanel, 0);
  EXPECT_EQ(s.naming.enharmonicMode, kModeFull);
  EXPECT_EQ(s.source, kSourceNone);
  EXPECT_EQ(s.builtInView, 1);
  EXPECT_EQ(s.quickLoad, 0);
  EXPECT_EQ(s.programVersion, 285);
  EXPECT_EQ(s.topic, (ContextHelpTopic{"hidc_introduction", 10}));
  EXPECT_EQ(s.noteBase, 0);
  EXPECT_TRUE(s.standardVisible);

  // Radio buttons and check boxes show the members.
  EXPECT_TRUE(window.IsChecked(kTypeAlto));
  EXPECT_TRUE(window.IsChecked(kOctave1));
  EXPECT_TRUE(window.IsChecked(kNoteButtons[0]));
  EXPECT_TRUE(window.IsChecked(kDisplayTrill));
  EXPECT_FALSE(window.IsChecked(kLargeTextPanelCheck));
  // Narrow window: the text panel is cut off.
  EXPECT_EQ(s.narrowWidth, s.fullWidth - s.panelWidth - 4);
  EXPECT_EQ(window.WindowSize().width, s.narrowWidth);
  EXPECT_EQ(s.widePaneWidth, 2 * s.paneWidth + 10);
  EXPECT_EQ(window.State(kTextPanel).font.pixelHeight, 18);
  EXPECT_EQ(window.State(kTextPanel).font.weight, 700);
  EXPECT_EQ(window.IconId(), kMainIcon);
  // Menu: Trill Fingers and Full checked, Built-in Fingerings checked and greyed.
  EXPECT_TRUE(window.IsMenuItemChecked(kCmdTrillFingers));
  EXPECT_TRUE(window.IsMenuItemChecked(kCmdEnharmonicFull));
  EXPECT_FALSE(window.IsMenuItemChecked(kCmdEnharmonicSharp));
  EXPECT_FALSE(window.IsMenuItemChecked(kCmdLargeTextPanel));
  EXPECT_FALSE(window.IsMenuItemChecked(kCmdSingleClickInfoBox));
  EXPECT_TRUE(window.IsMenuItemChecked(kCmdBuiltInView));
  EXPECT_FALSE(window.IsMenuItemEnabled(kCmdBuiltInView));
  // Only the "Alternates" quick-load button is raised; no ReadMe button.
  for (size_t i = 0; i < kQuickLoadButtons.size(); ++i)
    EXPECT_EQ(window.HasFrame(kQuickLoadButtons[i]), i == 0);
  EXPECT_FALSE(window.IsVisible(kReadMeButton));
  EXPECT_FALSE(window.IsVisible(kReadMeBanner));
  // Without a settings or autoload file, start-up shows no message box.
  EXPECT_TRUE(services.messages.empty());

  // The first paint: F of octave 1 with its staff.
  EXPECT_EQ(window.Text(kMessageField), "F, octave 1");
  EXPECT_EQ(window.Text(kNoteCaption), "F, octave 1");
  EXPECT_EQ(window.Text(kStandardGroup), "Standard");
  bool staff = false, thumb = false;
  // Either flag only needs one matching paint operation anywhere in the last paint.
  for (const auto& op : window.LastPaint()) {
    staff = staff || (op.anchorId == kStaffPicture && op.bitmapId == 145);
    thumb = thumb || (op.anchorId == kPanePicture[0] && op.x == 23 && op.y == 5);
  }
  EXPECT_TRUE(staff);
  EXPECT_TRUE(thumb);
}

TEST_F(StartupTest, AutoloadFileBesideTheProgramIsLoaded) {
  WriteAutoload("CMy own chart\r\nNfn1\r\nF00dmOwn standard\r\nF01dc-c-c-c-c-c-c-c-c-c-o-00\r\n");
  const BrowserState& s = Start().State();
  // Loading an autoload file takes the dialog out of the built-in view and clears the quick-load
  // selection.
  EXPECT_EQ(s.source, kSourceAutoload);
  EXPECT_EQ(s.quickLoad, kNoQuickLoad);
  EXPECT_EQ(s.builtInView, 0);
  EXPECT_TRUE(window.IsMenuItemEnabled(kCmdBuiltInView));
  EXPECT_FALSE(window.IsMenuItemChecked(kCmdBuiltInView));
  for (int id : kQuickLoadButtons) EXPECT_FALSE(window.HasFrame(id));
  EXPECT_EQ(s.topic, (ContextHelpTopic{"hidc_introduction", 10}));
  EXPECT_EQ(window.Text(kPaneTextBox[0]), "Own standard");
  EXPECT_EQ(window.Text(kMessageField), "File loaded OK; no errors detected");
  // The caption names the autoload source, while the first paint's message field reports the load
  // result.
  EXPECT_EQ(window.Text(kNoteCaption), "F, octave 1 (Autoload)");
  window.Paint();
  // The next paint puts the chart's title into the message field.
  EXPECT_EQ(window.Text(kMessageField), "F, octave 1 - Autoload: My own chart");
}

TEST_F(StartupTest, AutoloadThatCannotBeOpenedLeavesTheBuiltInSet) {
  // A folder under the autoload file's name exists but cannot be opened as a file. Start-up warns
  // once and goes on with the built-in set.
  std::filesystem::create_directories(dir / "hvdauto.txt");  // exists, but no file
  const BrowserState& s = Start().State();
  EXPECT_EQ(s.source, kSourceNone);
  EXPECT_EQ(s.quickLoad, 0);
  EXPECT_EQ(s.builtInView, 1);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text,
            "Found HVDAUTO.TXT, but unable to open it (Used by another program?)");
  EXPECT_EQ(services.messages[0].title, "Holvinde file I/O error");
  EXPECT_EQ(services.messages[0].icon, MessageBoxIcon::Warning);
  EXPECT_EQ(window.Text(kMessageField), "F, octave 1");
}

TEST_F(StartupTest, StaffClickPicksTheNoteAndPagingFollows) {
  Start();
  const BrowserState& s = dialog->State();
  // MouseDown returns true because the staff handled the click, which selects the note and moves
  // focus to its button.
  EXPECT_TRUE(window.MouseDown(310, 30));  // the measure of A
  EXPECT_EQ(s.note, 4);
  EXPECT_TRUE(window.IsChecked(kNoteButtons[4]));
  EXPECT_EQ(window.Focus(), kNoteButtons[4]);
  EXPECT_EQ(s.topic, (ContextHelpTopic{"hidc_notef", 120}));
  EXPECT_EQ(s.noteBase, 400);
  // PaintIfInvalid returning true shows that the click invalidated the window.
  EXPECT_TRUE(window.PaintIfInvalid());
  EXPECT_EQ(window.Text(kMessageField), "A, octave 1");

  window.MouseDown(310, 66);  // below the staff
  // A click outside the staff changes nothing, so the window stays valid.
  EXPECT_FALSE(window.IsInvalid());
  window.Click(kNoteButtons[9]);
  EXPECT_EQ(s.note, 9);
  EXPECT_TRUE(window.PaintIfInvalid());
  EXPECT_EQ(window.Text(kMessageField), "D, octave 1");
}

TEST_F(StartupTest, ReadMeModeIgnoresStaffClicks) {
  WriteAutoload("Nrm1\r\nF00dmRead me first\r\n");
  const BrowserState& s = Start().State();
  EXPECT_TRUE(s.readMeMode);
  EXPECT_EQ(s.noteBase, kReadMeBase);
  // In ReadMe mode the note buttons are disabled and noteBase takes its read-me value.
  EXPECT_FALSE(window.IsEnabled(kNoteButtons[0]));
  EXPECT_EQ(window.Text(kPaneTextBox[0]), "Read me first");
  window.MouseDown(310, 30);
  EXPECT_EQ(s.note, 0);
  // The staff click is ignored here: the note stays 0 and nothing is invalidated.
  EXPECT_FALSE(window.IsInvalid());
}

TEST_F(StartupTest, EnterDoesNothingEscapeCloseAndExitEndTheWindow) {
  struct Case {
    const char* name;
    std::function<void(HeadlessWindow&)> act;
  };
  // Each case ends the window in a different way, and each must report kResultOk.
  const Case cases[] = {
      {"Escape", [](HeadlessWindow& w) { w.KeyDown(keys::kEscape); }},
      {"close box", [](HeadlessWindow& w) { w.Close(); }},
      {"File > Exit", [](HeadlessWindow& w) { w.MenuCommand(kCmdExit); }},
  };
  for (const auto& c : cases) {
    HeadlessWindow w(BrowserTemplate(), services);
    CFingeringDlg d(services, StartupEnvironment{dir.string() + "/"});
    w.Open(d);
    // Return is checked first because it must not end the window.
    w.KeyDown(keys::kReturn);
    EXPECT_FALSE(w.Ended()) << c.name;
    w.Click(kNoteButtons[2]);
    c.act(w);
    EXPECT_TRUE(w.Ended()) << c.name;
    EXPECT_EQ(w.Result(), kResultOk) << c.name;
    // Note 2 was clicked before the window ended, and the dialog's state still holds it.
    EXPECT_EQ(d.State().note, 2) << c.name;  // the controls were taken in
  }
  // The folder stays empty, so ending the window by any of these ways writes no settings file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 0);  // nothing written
}

TEST(CFingeringApp, RunsTheBrowserModallyAndEnds) {
  HeadlessServices services;
  // The script runs when the application shows the browser modally; it checks the template and
  // then exits through the menu.
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_EQ(w.Template().id, kBrowserTemplate);
    w.MenuCommand(kCmdExit);
  });
  // A directory that does not exist means no settings or autoload file can be found.
  CFingeringApp app(services, StartupEnvironment{"/nonexistent/"});
  // InitInstance returns false once the modal browser has ended, and no main window is left
  // behind.
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(app.BrowserResult(), kResultOk);
  EXPECT_EQ(services.modalTemplates, std::vector<int>{kBrowserTemplate});
  EXPECT_EQ(app.MainWindow(), nullptr);
}

}  // namespace
}  // namespace holvinde
