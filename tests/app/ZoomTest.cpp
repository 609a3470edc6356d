// View > Zoom and its keys on the headless window: the window's zoom, the
// check marks, the settings line that keeps it and the dialogs that follow.

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "core/resources/ResourceIds.h"

namespace holvinde {
namespace {

using namespace ids;
using ZoomTest = holvinde::testing::BrowserWithDialogsTest;

const std::string kEightLines =
    "[Settings]\r\nType=1\r\nOctave=2\r\nDisplayTrill=0\r\nEnharmonics=3\r\nOneClk=0\r\n"
    "Expand=0\r\nFile=5\r\n";

void ExpectZoom(const HeadlessWindow& window, const CFingeringDlg& dialog, int percent) {
  EXPECT_EQ(dialog.Zoom(), percent);
  EXPECT_EQ(window.Zoom(), percent);
  const int levels[] = {100, 125, 150, 200};
  for (size_t i = 0; i < kZoomCommands.size(); ++i)
    EXPECT_EQ(window.IsMenuItemChecked(kZoomCommands[i]), levels[i] == percent) << levels[i];
}

TEST_F(ZoomTest, MenuLevelIsStoredAtOnceAfterTheEightLinesAndSurvivesARestart) {
  Write("holvinde.ini", kEightLines);
  Start();
  ExpectZoom(window, *dialog, 100);
  EXPECT_TRUE(window.MenuCommand(kCmdZoom150));
  ExpectZoom(window, *dialog, 150);
  EXPECT_TRUE(window.IsInvalid());
  EXPECT_EQ(Read("holvinde.ini"), kEightLines + "Zoom=150\r\n");
  // Layout pixels stay those of zoom 100 whatever the zoom.
  EXPECT_EQ(window.ControlRect(kTextPanel).width, State().panelWidth);

  HeadlessWindow again{BrowserTemplate(), services};
  CFingeringDlg restarted(services, StartupEnvironment{programDirectory});
  again.Open(restarted);
  ExpectZoom(again, restarted, 150);
  EXPECT_EQ(restarted.Preferences().octave, 2);
  again.Close();
}

TEST_F(ZoomTest, AStoredValueThatIsNoLevelIsIgnored) {
  for (const std::string value : {"175", "abc", "", "99", "1500", "150x"}) {
    SCOPED_TRACE(value);
    Write("holvinde.ini", kEightLines + "Zoom=" + value + "\r\n");
    HeadlessWindow w{BrowserTemplate(), services};
    CFingeringDlg d(services, StartupEnvironment{programDirectory});
    w.Open(d);
    ExpectZoom(w, d, 100);
    // The eight lines still read as they are: no warning.
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(d.Preferences().octave, 2);
    w.Close();
  }
}

TEST_F(ZoomTest, ControlKeysStepThroughTheLevels) {
  struct Step {
    const char* name;
    KeyEvent key;
    int zoom;
  };
  const KeyEvent plus{keys::kPlus, false, true};
  const KeyEvent minus{keys::kMinus, false, true};
  const Step steps[] = {
      {"Ctrl+Minus at 100 stays", minus, 100},
      {"Ctrl+Plus", plus, 125},
      {"Ctrl+= (the same key)", plus, 150},
      {"Ctrl+keypad plus", {keys::kAdd, false, true}, 200},
      {"Ctrl+Plus at 200 stays", plus, 200},
      {"Ctrl+Minus", minus, 150},
      {"Ctrl+keypad minus", {keys::kSubtract, false, true}, 125},
      {"Ctrl+0", {'0', false, true}, 100},
  };
  Start();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    EXPECT_TRUE(window.KeyDown(step.key));
    ExpectZoom(window, *dialog, step.zoom);
  }
  // Without Ctrl the keypad plus still steps a semitone.
  const int note = State().note;
  window.KeyDown(keys::kAdd);
  EXPECT_EQ(State().note, note + 1);
  ExpectZoom(window, *dialog, 100);
}

TEST_F(ZoomTest, MenuStepsAndActualSize) {
  Start();
  window.MenuCommand(kCmdZoomOut);
  ExpectZoom(window, *dialog, 100);
  window.MenuCommand(kCmdZoomIn);
  window.MenuCommand(kCmdZoomIn);
  ExpectZoom(window, *dialog, 150);
  window.MenuCommand(kCmdZoomReset);
  ExpectZoom(window, *dialog, 100);
  EXPECT_EQ(Read("holvinde.ini").substr(Read("holvinde.ini").size() - 10), "Zoom=100\r\n");
}

TEST_F(ZoomTest, AnUnwritableSettingsFileIsReportedInTheMessageField) {
  // A folder in the file's place cannot be replaced.
  std::filesystem::create_directories(dir / "holvinde.ini");
  Start();
  window.MenuCommand(kCmdZoom200);
  ExpectZoom(window, *dialog, 200);
  window.Paint();
  EXPECT_EQ(window.Text(kMessageField), "Unable to save zoom - cannot create holvinde.ini file");
}

TEST_F(ZoomTest, DialogsOpenAtTheWindowsZoom) {
  Start();
  window.MenuCommand(kCmdZoom125);
  window.MenuCommand(kCmdPreferences);
  window.MenuCommand(kCmdReport);
  window.MenuCommand(kCmdAbout);
  ASSERT_EQ(services.modalZooms.size(), 3u);
  for (int zoom : services.modalZooms) EXPECT_EQ(zoom, 125);
}

TEST_F(ZoomTest, EachPanePictureIsDescribedInWordsAndNotation) {
  Start();
  // The built-in standard F of the alto: everything closed.
  EXPECT_EQ(window.State(kPanePicture[0]).description,
            "thumb closed, holes 1 to 3 closed, 4 to 7 closed: 0 123 4567");
  // A pane without a fingering says nothing.
  EXPECT_EQ(window.State(kPanePicture[8]).description, "");
}

}  // namespace
}  // namespace holvinde
