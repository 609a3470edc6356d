/*
 * Headless tests of the browser window's commands. The table test runs each row on a fresh window
 * loaded with TestChart. It sets a known help topic, performs one action, then checks the topic
 * the action set and the state it changed. The other tests cover the topic after Exit, the page
 * kept across type and enharmonic changes, entering and leaving ReadMe mode, repeated large-panel
 * toggling, custom note names, and the trill lock. The fixture writes its files before Start, so
 * loading finds them.
 */
#include <functional>

#include "BrowserWindowFixture.h"

namespace holvinde::testing {
namespace {

// A chart for the command tests: a caption, an External ReadMe that is not
// shown at load, and F of octave 1 with an info text, a shade flag and ten
// alternates (two pages).
std::string TestChart() {
  std::string text = "CTest chart\r\nNrm0\r\nF00dmRead me first\r\nNfn1\r\n";
  text += "F00dc-c-c-c-c-c-c-c-c-c-o-00\r\nIStandard %%+00\r\nIshade\r\n";
  // The alternate numbers are zero-padded to two digits: i=3 writes "F03…" and i=10 writes "F10…".
  for (int i = 1; i <= 10; ++i) {
    text += "F" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
            "dc-c-c-c-c-c-c-o-o-o-o-00\r\nIAlternate " + std::to_string(i) + "\r\n";
  }
  return text;
}

// Starts with the test chart as the autoload file and the four supplied
// files beside the program.
class BrowserCommandsTest : public BrowserWindowTest {
 public:
  void StartWithChart() {
    // Each quick-load and File > Load row reads its caption from one of these files.
    Write("hvdauto.txt", TestChart());
    Write("normtril.txt", "CTrills\r\nNfn1\r\nF00dmTrill chart\r\n");
    Write("turntril.txt", "CTurned\r\nNfn1\r\nF00dmTurned chart\r\n");
    Write("learn.txt", "CLearn\r\nNfn1\r\nF00dmLearn chart\r\n");
    Write("tamsket.txt", "CTamsket\r\nNfn1\r\nF00dmTamsket chart\r\n");
    Write("german.txt", "CGerman\r\nNfn1\r\nF00dmGerman chart\r\n");
    Start();
  }
  // Returns the index of the one framed quick-load button, or −1 when none is framed. It also
  // fails the test when more than one is framed.
  int FramedQuickLoad() {
    int framed = -1;
    for (size_t i = 0; i < kQuickLoadButtons.size(); ++i)
      if (W().HasFrame(kQuickLoadButtons[i])) {
        EXPECT_EQ(framed, -1) << "two buttons raised";
        framed = static_cast<int>(i);
      }
    return framed;
  }
};

// One table row: prepare sets up, act must return true, topic is the expected help topic, and
// check verifies the state.
struct CommandCase {
  const char* name;
  std::function<void(HeadlessWindow&)> prepare;  // brings the window where the command applies
  std::function<bool(HeadlessWindow&)> act;      // the user's action; true when it took effect
  ContextHelpTopic topic;
  std::function<void(BrowserCommandsTest&)> check;  // the command's state change
};

bool Menu(HeadlessWindow& w, int command) {
  return w.MenuCommand(command);
}

// The prepare step for rows that act on the freshly loaded chart.
void Nothing(HeadlessWindow&) {}

// Every command, button, key and focus change of the browser: the topic it
// sets and what it changes. Each row starts from a fresh window showing the
// test chart's F of octave 1.
TEST_F(BrowserCommandsTest, EveryCommandSetsItsTopicAndChangesItsState) {
  // Each factory captures an id or key and returns an action in the shape CommandCase.act expects.
  auto click = [](int id) { return [id](HeadlessWindow& w) { return w.Click(id); }; };
  auto menu = [](int id) { return [id](HeadlessWindow& w) { return Menu(w, id); }; };
  auto key = [](int k, bool shift = false) {
    return [k, shift](HeadlessWindow& w) { return w.KeyDown(k, shift); };
  };
  auto focus = [](int id) { return [id](HeadlessWindow& w) { return w.ClickInto(id); }; };
  // Asserts that the setup step took effect, then paints only if the window was invalidated, so
  // the setup is settled before the action.
  auto paintAfter = [](std::function<bool(HeadlessWindow&)> step) {
    return [step](HeadlessWindow& w) {
      ASSERT_TRUE(step(w));
      w.PaintIfInvalid();
    };
  };
  // noteBase is octave·1200 + note·100: octave 2, note 0 gives 2400, and octave 0, note 9 gives
  // 900. Selecting a note returns to page 1. A focused value of 0 skips the focus check.
  auto selects = [](int octave, int note, int focused) {
    return [=](BrowserCommandsTest& t) {
      EXPECT_EQ(t.S().octave, octave);
      EXPECT_EQ(t.S().note, note);
      EXPECT_EQ(t.S().noteBase, octave * 1200 + note * 100);
      EXPECT_EQ(t.S().pageNumber, 1);
      EXPECT_TRUE(t.W().IsChecked(kNoteButtons[static_cast<size_t>(note)]));
      if (focused != 0) {
        EXPECT_EQ(t.W().Focus(), focused);
      }
    };
  };
  auto wide = [](BrowserCommandsTest& t) {
    EXPECT_EQ(t.S().largeTextPanel, 1);
    EXPECT_EQ(t.W().WindowSize().width, t.S().fullWidth);
    EXPECT_TRUE(t.W().IsChecked(kLargeTextPanelCheck));
    EXPECT_TRUE(t.W().IsMenuItemChecked(kCmdLargeTextPanel));
  };
  auto trillOff = [](BrowserCommandsTest& t) {
    EXPECT_EQ(t.S().displayTrill, 0);
    EXPECT_FALSE(t.W().IsChecked(kDisplayTrill));
    EXPECT_FALSE(t.W().IsMenuItemChecked(kCmdTrillFingers));
  };
  // Paints before reading the message field and the first note button, whose text depends on the
  // type: C for soprano, F for alto and bass.
  auto typeShown = [](int type, const char* message, const char* firstNote) {
    return [=](BrowserCommandsTest& t) {
      EXPECT_EQ(t.S().naming.recorderType, type);
      EXPECT_EQ(t.S().pageNumber, 1);
      t.W().Paint();
      EXPECT_EQ(t.W().Text(kMessageField), message);
      EXPECT_EQ(t.W().Text(kNoteButtons[0]), firstNote);
      EXPECT_EQ(t.S().panelText, std::string(firstNote) + ", octave 1");
    };
  };
  // Exactly one of the four enharmonic menu items may be checked. Button 1, the semitone above F,
  // shows the mode's spelling, while the panel still names F.
  auto enharmonic = [](int mode, const char* secondName) {
    return [=](BrowserCommandsTest& t) {
      EXPECT_EQ(t.S().naming.enharmonicMode, mode);
      for (int m = 0; m < 4; ++m)
        EXPECT_EQ(t.W().IsMenuItemChecked(kEnharmonicCommands[static_cast<size_t>(m)]), m == mode);
      t.W().Paint();
      EXPECT_EQ(t.W().Text(kNoteButtons[1]), secondName);
      EXPECT_EQ(t.S().panelText, "F, octave 1");
    };
  };
  auto page = [](int number, int focused) {
    return [=](BrowserCommandsTest& t) {
      EXPECT_EQ(t.S().pageNumber, number);
      EXPECT_EQ(t.S().panelText, "F, octave 1");
      if (focused != 0) {
        EXPECT_EQ(t.W().Focus(), focused);
      }
    };
  };
  // ReadMe mode moves noteBase to kReadMeBase and focuses the ReadMe button. It disables the note
  // buttons (button 3 stands for them) and the Built-in menu item.
  auto readMe = [](BrowserCommandsTest& t) {
    EXPECT_TRUE(t.S().readMeMode);
    EXPECT_EQ(t.S().noteBase, kReadMeBase);
    EXPECT_EQ(t.W().Focus(), kReadMeButton);
    EXPECT_EQ(t.W().Text(kReadMeButton), "External ReadMe - Hide");
    EXPECT_FALSE(t.W().IsEnabled(kNoteButtons[3]));
    EXPECT_FALSE(t.W().IsMenuItemEnabled(kCmdBuiltInView));
  };
  // A supplied file becomes an external source. Its quick-load index is stored and framed, its
  // caption comes from the file, and focus returns to the first note button.
  auto supplied = [](int quickLoad, const char* caption) {
    return [=](BrowserCommandsTest& t) {
      EXPECT_EQ(t.S().source, kSourceExternal);
      EXPECT_EQ(t.S().quickLoad, quickLoad);
      EXPECT_EQ(t.FramedQuickLoad(), quickLoad);
      EXPECT_EQ(t.S().fileCaption, caption);
      EXPECT_EQ(t.W().Focus(), kNoteButtons[0]);
    };
  };
  // The Alternates quick-load and the View menu both reach the built-in set, which frames button
  // 0.
  auto builtIn = [](BrowserCommandsTest& t) {
    EXPECT_EQ(t.S().builtInView, 1);
    EXPECT_EQ(t.S().quickLoad, 0);
    EXPECT_EQ(t.FramedQuickLoad(), 0);
    EXPECT_TRUE(t.W().IsMenuItemChecked(kCmdBuiltInView));
    EXPECT_EQ(t.S().table.Code(30), "dmNo Alternates");
  };
  auto infoShown = [](BrowserCommandsTest& t) {
    EXPECT_EQ(t.W().Text(kMessageField), "Standard F");
    EXPECT_EQ(t.W().Text(kTextPanel), "Standard F");
    EXPECT_EQ(t.S().panelText, "Standard F");
    EXPECT_EQ(t.S().lastInfoPane, 0);
  };
  // A cancelled file dialog leaves the autoload chart in place.
  auto unchangedChart = [](BrowserCommandsTest& t) {
    EXPECT_EQ(t.S().fileCaption, "Test chart");
    EXPECT_EQ(t.S().source, kSourceAutoload);
  };
  auto invalidated = [](BrowserCommandsTest& t) { EXPECT_TRUE(t.W().IsInvalid()); };

  // Rows that prepare by clicking first move the window away from the start state, so the action
  // under test has something to change.
  const CommandCase cases[] = {
      {"type C", Nothing, click(kTypeSoprano), MakeTopic("hidc_alto", 90),
       typeShown(kSoprano, "Soprano/Tenor Fingerings", "C")},
      {"type bass", Nothing, click(kTypeBass), MakeTopic("hidc_alto", 90),
       typeShown(kBass, "Bass Fingerings", "F")},
      {"type alto", paintAfter(click(kTypeSoprano)), click(kTypeAlto), MakeTopic("hidc_alto", 90),
       typeShown(kAlto, "Alto Fingerings", "F")},
      {"octave button 2", Nothing, click(kOctave2), MakeTopic("hidc_octave1", 110),
       selects(1, 0, kOctave2)},
      {"octave button 3", Nothing, click(kOctave3), MakeTopic("hidc_octave1", 110),
       selects(2, 0, kOctave3)},
      {"octave button 1", paintAfter(click(kOctave3)), click(kOctave1),
       MakeTopic("hidc_octave1", 110), selects(0, 0, kOctave1)},
      {"key 3", Nothing, key('3'), MakeTopic("hidc_octave1", 110), selects(2, 0, kOctave3)},
      {"keypad 2", Nothing, key(keys::kNumpad0 + 2), MakeTopic("hidc_octave1", 110),
       selects(1, 0, kOctave2)},
      {"note button", Nothing, click(kNoteButtons[9]), MakeTopic("hidc_notef", 120),
       selects(0, 9, kNoteButtons[9])},
      {"letter key", Nothing, key('D'), MakeTopic("hidc_notef", 120),
       selects(0, 9, kNoteButtons[9])},
      {"keypad plus", Nothing, key(keys::kAdd), MakeTopic("hidc_notef", 120),
       selects(0, 1, kNoteButtons[1])},
      {"staff click", Nothing, [](HeadlessWindow& w) { return w.MouseDown(310, 30); },
       MakeTopic("hidc_notef", 120), selects(0, 4, kNoteButtons[4])},
      {"Display Trill Fingers", Nothing, click(kDisplayTrill), MakeTopic("hidc_displaytrill", 130),
       trillOff},
      {"View > Trill Fingers", Nothing, menu(kCmdTrillFingers), MakeTopic("hidc_displaytrill", 130),
       trillOff},
      {"View > Large text panel", Nothing, menu(kCmdLargeTextPanel),
       MakeTopic("hidc_largetext", 132), wide},
      {"Show large text panel", Nothing, click(kLargeTextPanelCheck),
       MakeTopic("hidc_largetext", 132), wide},
      {"key X", Nothing, key('X'), MakeTopic("hidc_largetext", 132), wide},
      {"text panel focus", Nothing, focus(kTextPanel), MakeTopic("hidc_largetext", 132),
       [](BrowserCommandsTest& t) { EXPECT_EQ(t.S().panelText, "F, octave 1"); }},
      {"Enharmonics > Full", paintAfter(menu(kCmdEnharmonicFlat)), menu(kCmdEnharmonicFull),
       MakeTopic("hidc_enhar", 135), enharmonic(kModeFull, "F#/Gb")},
      {"Enharmonics > Normal", Nothing, menu(kCmdEnharmonicNormal), MakeTopic("hidc_enhar", 135),
       enharmonic(kModeNormal, "F#")},
      {"Enharmonics > Flat", Nothing, menu(kCmdEnharmonicFlat), MakeTopic("hidc_enhar", 135),
       enharmonic(kModeFlat, "Gb")},
      {"Enharmonics > Sharp", Nothing, menu(kCmdEnharmonicSharp), MakeTopic("hidc_enhar", 135),
       enharmonic(kModeSharp, "F#")},
      {"FWRD>>", Nothing, click(kForward), MakeTopic("hidc_back", 140), page(2, 0)},
      {"<<BACK", paintAfter(click(kForward)), click(kBack), MakeTopic("hidc_back", 140),
       page(1, 0)},
      {"Page Down", Nothing, key(keys::kPageDown), MakeTopic("hidc_back", 140), page(2, kForward)},
      {"Page Up", paintAfter(key(keys::kPageDown)), key(keys::kPageUp), MakeTopic("hidc_back", 140),
       page(1, kBack)},
      {"External ReadMe - View", Nothing, click(kReadMeButton), MakeTopic("hidc_extreadme", 150),
       readMe},
      {"key R", Nothing, key('R'), MakeTopic("hidc_extreadme", 150), readMe},
      {"quick-load Alternates", Nothing, click(kQuickLoadButtons[0]),
       MakeTopic("hidc_quickload", 155), builtIn},
      {"quick-load Trills", Nothing, click(kQuickLoadButtons[1]), MakeTopic("hidc_quickload", 155),
       supplied(1, "Trills")},
      {"quick-load Turned Trills", Nothing, click(kQuickLoadButtons[2]),
       MakeTopic("hidc_quickload", 155), supplied(2, "Turned")},
      {"quick-load Beginner", Nothing, click(kQuickLoadButtons[3]),
       MakeTopic("hidc_quickload", 155), supplied(3, "Learn")},
      {"quick-load Beginner 2", Nothing, click(kQuickLoadButtons[4]),
       MakeTopic("hidc_quickload", 155), supplied(4, "Tamsket")},
      {"pane text focus", paintAfter(click(kReadMeButton)), focus(kPaneTextBox[0]),
       MakeTopic("fingerings", 160),
       [](BrowserCommandsTest& t) {
         EXPECT_EQ(t.S().panelText, "Read me first");
         EXPECT_EQ(t.W().Text(kTextPanel), "Read me first");
       }},
      {"Info click", Nothing, click(kPaneInfoButton[0]), MakeTopic("hidc_info0", 170), infoShown},
      {"Info double click", Nothing,
       [](HeadlessWindow& w) { return w.DoubleClick(kPaneInfoButton[0]); },
       MakeTopic("hidc_info0", 170), infoShown},
      {"File > Load External (cancelled)", Nothing, menu(kCmdLoadExternal),
       MakeTopic("extloading", 190), unchangedChart},
      {"View > Built-in Fingerings", Nothing, menu(kCmdBuiltInView),
       MakeTopic("extviewbuiltin", 230), builtIn},
      {"File > Load Normtril.txt", Nothing, menu(kCmdLoadNormtril), MakeTopic("flnormtril", 240),
       supplied(1, "Trills")},
      {"File > Load Turntril.txt", Nothing, menu(kCmdLoadTurntril), MakeTopic("flturntril", 250),
       supplied(2, "Turned")},
      {"File > Load Learn.txt", Nothing, menu(kCmdLoadLearn), MakeTopic("fllearn", 260),
       supplied(3, "Learn")},
      {"File > Load Tamsket.txt", Nothing, menu(kCmdLoadTamsket), MakeTopic("fltamsket", 265),
       supplied(4, "Tamsket")},
      // German.txt has no quick-load button: none is framed after it.
      {"File > Load German.txt", Nothing, menu(kCmdLoadGerman), MakeTopic("flgerman", 266),
       supplied(kNoQuickLoad, "German")},
      {"File > Save Built-in (cancelled)", Nothing, menu(kCmdSaveBuiltIn),
       MakeTopic("extsavebuiltin", 270), unchangedChart},
      {"message field focus", Nothing, focus(kMessageField), MakeTopic("messagefield", 540),
       [](BrowserCommandsTest& t) {
         EXPECT_EQ(t.S().panelText, "F, octave 1 - Autoload: Test chart");
         EXPECT_EQ(t.W().Text(kTextPanel), t.S().panelText);
       }},
      {"View > SingleClick InfoBox", Nothing, menu(kCmdSingleClickInfoBox), MakeTopic("menu", 70),
       [](BrowserCommandsTest& t) {
         EXPECT_EQ(t.S().singleClickInfoBox, 1);
         EXPECT_TRUE(t.W().IsMenuItemChecked(kCmdSingleClickInfoBox));
         EXPECT_FALSE(t.W().IsInvalid());  // no repaint
       }},
      {"View > Refresh", Nothing, menu(kCmdRefresh), MakeTopic("menu", 70), invalidated},
      {"F5", Nothing, key(keys::kF5), MakeTopic("menu", 70), invalidated},
  };
  // SCOPED_TRACE names the failing row. An ASSERT failure inside the loop ends the whole test, not
  // just that row.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartWithChart();
    W().Paint();  // the load message is shown once
    c.prepare(W());
    // The topic is reset to a value no row expects, so a match proves the action itself set it.
    SetTopic(dialog->MutableState(), "hidc_introduction", 10);
    ASSERT_TRUE(c.act(W()));
    EXPECT_EQ(Topic(), c.topic);
    c.check(*this);
    // TearDown then SetUp gives the next row a brand-new window and state.
    TearDown();
    SetUp();
  }
}

// Exit sets no topic of its own: the note button's topic from the click before it remains.
TEST_F(BrowserCommandsTest, ExitSetsNoTopic) {
  StartWithChart();
  W().Click(kNoteButtons[2]);
  W().MenuCommand(kCmdExit);
  EXPECT_TRUE(W().Ended());
  EXPECT_EQ(Topic(), MakeTopic("hidc_notef", 120));
}

// Type and enharmonic changes keep page 2, while an octave button starts again at page 1.
TEST_F(BrowserCommandsTest, TypeAndEnharmonicsKeepThePageOctaveAndNoteStartPageOne) {
  StartWithChart();
  W().Click(kForward);
  W().Paint();
  ASSERT_EQ(S().pageNumber, 2);
  W().Click(kTypeBass);
  W().MenuCommand(kCmdEnharmonicSharp);
  W().Paint();
  EXPECT_EQ(S().pageNumber, 2);
  EXPECT_EQ(W().Text(kAlternatesGroup), "Alternates - Page 2");
  W().Click(kOctave1);
  EXPECT_EQ(S().pageNumber, 1);
}

TEST_F(BrowserCommandsTest, ReadMeButtonEntersAndLeavesReadMeMode) {
  StartWithChart();
  ASSERT_TRUE(W().IsVisible(kReadMeButton));
  W().Click(kReadMeButton);
  W().Paint();
  EXPECT_EQ(W().Text(kPaneTextBox[0]), "Read me first");
  EXPECT_EQ(W().Text(kStandardGroup), "Read Me");
  EXPECT_EQ(W().Text(kReadMeBanner), "External ReadMe Mode");
  EXPECT_EQ(W().Text(kStaffText), "Click 'External ReadMe - Hide' Button For Normal Display");
  EXPECT_TRUE(W().IsVisible(kReadMeBanner));
  for (int id : {kBack, kTypeAlto, kTypeBass, kTypeSoprano, kOctave1, kOctave2, kOctave3})
    EXPECT_FALSE(W().IsEnabled(id)) << id;
  // In ReadMe mode no paint operation is anchored on the staff picture.
  for (const auto& op : W().LastPaint()) EXPECT_NE(op.anchorId, kStaffPicture);

  W().Click(kReadMeButton);
  W().Paint();
  EXPECT_FALSE(S().readMeMode);
  // Leaving ReadMe mode returns to octave 0, note 0, which is noteBase 0.
  EXPECT_EQ(S().noteBase, 0);
  EXPECT_EQ(W().Text(kReadMeButton), "External ReadMe - View");
  EXPECT_EQ(W().Focus(), kNoteButtons[0]);
  EXPECT_FALSE(W().IsVisible(kReadMeBanner));
  EXPECT_TRUE(W().IsEnabled(kOctave2));
  EXPECT_TRUE(W().IsMenuItemEnabled(kCmdBuiltInView));
  EXPECT_EQ(W().Text(kStandardGroup), "Standard");
}

TEST_F(BrowserCommandsTest, LargeTextPanelTogglesBackToTheNarrowWindow) {
  StartWithChart();
  // Two rounds show that the toggle can be repeated. The window height never changes, only the
  // width.
  for (int round = 0; round < 2; ++round) {
    W().MenuCommand(kCmdLargeTextPanel);
    EXPECT_EQ(W().WindowSize().width, S().fullWidth);
    W().KeyDown('X');
    EXPECT_EQ(W().WindowSize().width, S().narrowWidth);
    EXPECT_FALSE(W().IsChecked(kLargeTextPanelCheck));
    EXPECT_FALSE(W().IsMenuItemChecked(kCmdLargeTextPanel));
    EXPECT_EQ(W().WindowSize().height, S().windowHeight);
  }
}

TEST_F(BrowserCommandsTest, CustomNamesHideTheTypeButtonsAndGreyTheEnharmonics) {
  Write("hvdauto.txt", "Nfn1;Do\r\nNgf1;Di\r\nNfn2;Do2\r\nF00dmOne\r\nNfn3\r\nF00dmThree\r\n");
  Start();
  EXPECT_EQ(S().naming.customNames, 1);
  for (int id : {kTypeAlto, kTypeBass, kTypeSoprano}) EXPECT_FALSE(W().IsVisible(id));
  EXPECT_EQ(W().Text(kTypeGroup), "Custom Type");
  for (int command : kEnharmonicCommands) EXPECT_FALSE(W().IsMenuItemEnabled(command));
  EXPECT_EQ(W().Text(kNoteButtons[0]), "Do");

  // Octave 2 has its own name for F; octave 3 takes the octave-1 names.
  W().Click(kOctave2);
  EXPECT_EQ(W().Text(kNoteButtons[0]), "Do2");
  EXPECT_EQ(S().panelText, "Do2, octave 2");
  W().KeyDown('3');
  EXPECT_EQ(W().Text(kNoteButtons[0]), "Do");
  EXPECT_EQ(W().Text(kNoteButtons[1]), "Di");
  // A semitone key into another octave selects that octave's names too.
  W().KeyDown(keys::kSubtract);
  EXPECT_EQ(S().octave, 1);
  EXPECT_EQ(S().note, 11);
  EXPECT_EQ(W().Text(kNoteButtons[0]), "Do2");

  // The built-in set shows the standard names and the type buttons.
  W().MenuCommand(kCmdBuiltInView);
  for (int id : {kTypeAlto, kTypeBass, kTypeSoprano}) EXPECT_TRUE(W().IsVisible(id));
  EXPECT_EQ(W().Text(kTypeGroup), "Type");
  for (int command : kEnharmonicCommands) EXPECT_TRUE(W().IsMenuItemEnabled(command));
  EXPECT_EQ(W().Text(kNoteButtons[0]), "F");
}

TEST_F(BrowserCommandsTest, TrillLockGreysTheSwitchUntilAFileWithoutTheMark) {
  // The two F lines differ only in their last field, and only the autoload file's version locks
  // the trill switch.
  Write("hvdauto.txt", "Nfn1\r\nF00dc-c-c-c-c-c-c-c-c-c-o-20\r\n");
  Write("learn.txt", "Nfn1\r\nF00dc-c-c-c-c-c-c-c-c-c-o-00\r\n");
  Start();
  EXPECT_TRUE(S().trillLocked);
  EXPECT_FALSE(W().IsMenuItemEnabled(kCmdTrillFingers));
  EXPECT_FALSE(W().IsEnabled(kDisplayTrill));
  // Clicking a greyed control returns false and changes nothing.
  EXPECT_FALSE(W().Click(kDisplayTrill));
  // The built-in set may show or hide trill fingers ...
  W().MenuCommand(kCmdBuiltInView);
  EXPECT_TRUE(W().IsMenuItemEnabled(kCmdTrillFingers));
  W().MenuCommand(kCmdTrillFingers);
  EXPECT_EQ(S().displayTrill, 0);
  // ... and back on the locked file they are forced on again.
  W().MenuCommand(kCmdBuiltInView);
  EXPECT_EQ(S().displayTrill, 1);
  EXPECT_TRUE(W().IsMenuItemChecked(kCmdTrillFingers));
  EXPECT_FALSE(W().IsMenuItemEnabled(kCmdTrillFingers));

  // Loading a file without the mark removes the lock and enables both controls again.
  W().MenuCommand(kCmdLoadLearn);
  EXPECT_FALSE(S().trillLocked);
  EXPECT_TRUE(W().IsMenuItemEnabled(kCmdTrillFingers));
  EXPECT_TRUE(W().IsEnabled(kDisplayTrill));
}

}  // namespace
}  // namespace holvinde::testing
