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

  CFingeringDlg restarted(services, StartupEnvironment{programDirectory});
  HeadlessWindow again{BrowserTemplate(), services};  // goes before the dialog it shows
  again.Open(restarted);
  ExpectZoom(again, restarted, 150);
  EXPECT_EQ(restarted.Preferences().octave, 2);
  again.Close();
}

TEST_F(ZoomTest, AStoredValueOutsideTheZoomRangeIsIgnored) {
  for (const std::string value : {"abc", "", "49", "401", "1500", "150x", "-150", "1e2"}) {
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

// Every zoom in the range opens as it was kept, the levels (the top one
// too) and the zooms of a resized window, each laid out once.
TEST_F(ZoomTest, AStoredZoomOpensAtThatZoomAfterARestart) {
  for (const int zoom : {50, 100, 125, 137, 175, 200, 400}) {
    SCOPED_TRACE(zoom);
    Write("holvinde.ini", kEightLines + "Zoom=" + std::to_string(zoom) + "\r\n");
    HeadlessWindow w{BrowserTemplate(), services};
    CFingeringDlg d(services, StartupEnvironment{programDirectory});
    w.Open(d);
    ExpectZoom(w, d, zoom);
    EXPECT_EQ(w.LayoutCount(), 1);
    EXPECT_TRUE(services.messages.empty());
    // Reading the zoom writes nothing.
    EXPECT_EQ(Read("holvinde.ini"), kEightLines + "Zoom=" + std::to_string(zoom) + "\r\n");
    w.Close();
  }
}

TEST_F(ZoomTest, TheTopLevelChosenFromTheMenuSurvivesARestart) {
  Write("holvinde.ini", kEightLines);
  Start();
  window.MenuCommand(kCmdZoom200);
  EXPECT_EQ(Read("holvinde.ini"), kEightLines + "Zoom=200\r\n");
  CFingeringDlg restarted(services, StartupEnvironment{programDirectory});
  HeadlessWindow again{BrowserTemplate(), services};  // goes before the dialog it shows
  again.Open(restarted);
  ExpectZoom(again, restarted, 200);
  EXPECT_EQ(again.LayoutCount(), 1);
  again.Close();
}

// The user drags the window larger: the zoom follows the smaller of the two
// proportions, is kept like a chosen one and comes back after a restart.
TEST_F(ZoomTest, AResizedWindowKeepsItsZoomAcrossARestart) {
  Write("holvinde.ini", kEightLines);
  Start();
  const Size base = window.WindowSize();
  window.ResizeByUser(base.width * 137 / 100 + 1, base.height * 150 / 100);
  ExpectZoom(window, *dialog, 137);
  EXPECT_EQ(window.LayoutCount(), 2);
  EXPECT_EQ(Read("holvinde.ini"), kEightLines + "Zoom=137\r\n");
  // The steps go on from there to the levels around it.
  EXPECT_TRUE(window.KeyDown(KeyEvent{keys::kPlus, false, true}));
  ExpectZoom(window, *dialog, 150);
  EXPECT_TRUE(window.KeyDown(KeyEvent{keys::kMinus, false, true}));
  ExpectZoom(window, *dialog, 125);
  window.ResizeByUser(base.width * 2, base.height * 137 / 100 + 1);
  ExpectZoom(window, *dialog, 137);

  CFingeringDlg restarted(services, StartupEnvironment{programDirectory});
  HeadlessWindow again{BrowserTemplate(), services};  // goes before the dialog it shows
  again.Open(restarted);
  ExpectZoom(again, restarted, 137);
  again.Close();
}

// On a screen too small for a zoom the window takes the largest zoom that
// fits, and after every step it lies inside the screen's available area.
TEST_F(ZoomTest, TheWindowStaysInsideASmallScreenAtEveryStep) {
  const Rect screen{100, 30, 1000, 640};
  window.SetScreenArea(screen);
  Start();
  // The largest whole percent at which the window fits the screen, with the
  // large text panel shown or not.
  const Size base{State().fullWidth, State().windowHeight};
  int largest = 100;
  while ((base.width * (largest + 1) + 50) / 100 <= screen.width &&
         (base.height * (largest + 1) + 50) / 100 <= screen.height)
    ++largest;
  ASSERT_LT(largest, 150);
  // Near the screen's bottom right corner, where a larger window runs off.
  window.MoveTo(screen.x + screen.width - window.WindowSize().width,
                screen.y + screen.height - window.WindowSize().height);
  const auto inside = [&] {
    const Rect r = window.ScreenRect();
    EXPECT_GE(r.x, screen.x);
    EXPECT_GE(r.y, screen.y);
    EXPECT_LE(r.x + r.width, screen.x + screen.width);
    EXPECT_LE(r.y + r.height, screen.y + screen.height);
  };
  const KeyEvent plus{keys::kPlus, false, true};
  const int expected[] = {125, largest, largest};
  for (const int zoom : expected) {
    SCOPED_TRACE(zoom);
    window.KeyDown(plus);
    EXPECT_EQ(window.Zoom(), zoom);
    EXPECT_EQ(dialog->Zoom(), zoom);
    inside();
  }
  EXPECT_EQ(Read("holvinde.ini").substr(Read("holvinde.ini").find("Zoom=")),
            "Zoom=" + std::to_string(largest) + "\r\n");
  window.MenuCommand(kCmdZoom200);
  EXPECT_EQ(window.Zoom(), largest);
  inside();

  // A start at a kept zoom too large for the screen: the largest that fits,
  // laid out once, inside the screen.
  Write("holvinde.ini", kEightLines + "Zoom=200\r\n");
  HeadlessWindow again{BrowserTemplate(), services};
  again.SetScreenArea(screen);
  again.MoveTo(screen.x + 500, screen.y + 400);
  CFingeringDlg restarted(services, StartupEnvironment{programDirectory});
  again.Open(restarted);
  ExpectZoom(again, restarted, largest);
  EXPECT_EQ(again.LayoutCount(), 1);
  const Rect r = again.ScreenRect();
  EXPECT_TRUE(r.x >= screen.x && r.y >= screen.y && r.x + r.width <= screen.x + screen.width &&
              r.y + r.height <= screen.y + screen.height);
  again.Close();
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

// A window made smaller than 100 % by hand steps down from its own zoom in
// tens of percent to the smallest zoom, and up again the same way; 100 %
// itself steps no lower.
TEST_F(ZoomTest, AWindowShrunkBelowTheFirstLevelStepsDownFromItsZoom) {
  Write("holvinde.ini", kEightLines);
  Start();
  const Size base = window.WindowSize();
  window.ResizeByUser(base.width * 83 / 100 + 1, base.height * 90 / 100);
  ExpectZoom(window, *dialog, 83);
  const KeyEvent plus{keys::kPlus, false, true};
  const KeyEvent minus{keys::kMinus, false, true};
  struct Step {
    KeyEvent key;
    int zoom;
  };
  const Step steps[] = {{minus, 80}, {minus, 70}, {minus, 60}, {minus, 50}, {minus, 50}, {plus, 60},
                        {plus, 70},  {plus, 80},  {plus, 90},  {plus, 100}, {minus, 100}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.zoom);
    EXPECT_TRUE(window.KeyDown(step.key));
    ExpectZoom(window, *dialog, step.zoom);
  }
  // The menu's Zoom Out steps as the key does.
  window.ResizeByUser(base.width * 57 / 100 + 1, base.height);
  ExpectZoom(window, *dialog, 57);
  window.MenuCommand(kCmdZoomOut);
  ExpectZoom(window, *dialog, 50);
  EXPECT_EQ(Read("holvinde.ini"), kEightLines + "Zoom=50\r\n");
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
