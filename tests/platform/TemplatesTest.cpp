#include <gtest/gtest.h>

#include <set>

#include "core/resources/DialogTemplate.h"
#include "core/resources/MenuTemplate.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StringResources.h"
#include "platform/Geometry.h"
#include "platform/RadioGroups.h"

namespace holvinde {
namespace {

using namespace ids;

const ControlTemplate& Control(int id) {
  const ControlTemplate* control = BrowserTemplate().Find(id);
  EXPECT_NE(control, nullptr) << id;
  static const ControlTemplate kMissing{0, ControlKind::StaticText, "", 0, 0, 0, 0};
  return control ? *control : kMissing;
}

TEST(DialogUnits, ConvertWithBaseUnitsSixAndThirteen) {
  struct Case {
    int x, y, w, h;
    Rect expected;
  };
  const Case cases[] = {
      {102, 9, 15, 13, {153, 15, 23, 21}},      // the staff picture's corner at client x 153
      {105, 68, 67, 83, {158, 111, 100, 134}},  // a pane text box, about 100 x 135
      {-3, -3, 6, 6, {-5, -5, 10, 10}},
      {0, 0, 521, 283, {0, 0, 782, 460}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DialogRectToPixels(c.x, c.y, c.w, c.h), c.expected) << c.x << "," << c.y;
}

TEST(BrowserTemplate, HasTheWindowCaptionSizeAndMenu) {
  const DialogTemplate& t = BrowserTemplate();
  EXPECT_EQ(t.id, kBrowserTemplate);
  EXPECT_EQ(t.caption, "Holvinde - Fingerings For Recorder");
  EXPECT_EQ(t.width, 521);
  EXPECT_EQ(t.height, 283);
  EXPECT_EQ(t.menuId, kBrowserMenu);
  EXPECT_EQ(FindDialogTemplate(kBrowserTemplate), &t);
  std::set<int> seen;
  for (const auto& control : t.controls) {
    if (control.id != kStatic) {
      EXPECT_TRUE(seen.insert(control.id).second) << control.id;
    }
  }
}

TEST(BrowserTemplate, PlacesTheNamedControls) {
  struct Case {
    int id;
    ControlKind kind;
    const char* text;
    int x, y;
  };
  const Case cases[] = {
      {kTypeGroup, ControlKind::GroupBox, "Type", 3, 0},
      {kTypeAlto, ControlKind::RadioButton, "F (Alto)", 8, 10},
      {kTypeBass, ControlKind::RadioButton, "F (Bass)", 52, 10},
      {kTypeSoprano, ControlKind::RadioButton, "C (Soprano/Tenor)", 8, 21},
      {kOctave2, ControlKind::RadioButton, "2", 37, 44},
      {kNoteButtons[0], ControlKind::RadioButton, "F", 102, 44},
      {kNoteButtons[11], ControlKind::RadioButton, "E", 373, 44},
      {kStaffPicture, ControlKind::Picture, "", 102, 9},
      {kStandardGroup, ControlKind::GroupBox, "Standard", 3, 56},
      {kAlternatesGroup, ControlKind::GroupBox, "Alternates", 99, 56},
      {kNoteCaption, ControlKind::StaticText, "", 5, 164},
      {kDisplayTrill, ControlKind::CheckBox, "Display Trill Fingers", 18, 183},
      {kLargeTextPanelCheck, ControlKind::CheckBox, "Show large text panel", 6, 195},
      {kBack, ControlKind::PushButton, "<<BACK", 3, 209},
      {kForward, ControlKind::PushButton, "FWRD>>", 52, 209},
      {kReadMeButton, ControlKind::PushButton, "External ReadMe - View", 3, 226},
      {kMessageField, ControlKind::EditBox, "", 3, 248},
      {kTextPanel, ControlKind::EditBox, "", 403, 4},
      {kQuickLoadButtons[0], ControlKind::PushButton, "Alternates", 4, 263},
      {kQuickLoadButtons[4], ControlKind::PushButton, "Beginner 2", 344, 263},
  };
  for (const auto& c : cases) {
    const ControlTemplate& control = Control(c.id);
    EXPECT_EQ(control.kind, c.kind) << c.id;
    EXPECT_EQ(control.text, c.text) << c.id;
    EXPECT_EQ(control.x, c.x) << c.id;
    EXPECT_EQ(control.y, c.y) << c.id;
  }
}

TEST(BrowserTemplate, EveryPaneHasItsSixControlsAroundItsTextBox) {
  const int boxX[kPaneCount] = {16, 105, 179, 253, 327, 105, 179, 253, 327};
  const int boxY[kPaneCount] = {68, 68, 68, 68, 68, 158, 158, 158, 158};
  for (int pane = 0; pane < kPaneCount; ++pane) {
    const ControlTemplate& box = Control(kPaneTextBox[pane]);
    EXPECT_EQ(box.x, boxX[pane]);
    EXPECT_EQ(box.y, boxY[pane]);
    EXPECT_EQ(box.width, 67);
    EXPECT_EQ(box.height, 83);
    EXPECT_NE(box.style & kStyleMultiLine, 0u);
    EXPECT_NE(box.style & kStyleReadOnly, 0u);
    const ControlTemplate& label = Control(kPaneLabel[pane]);
    EXPECT_EQ(label.x - box.x, 0);
    EXPECT_EQ(label.y - box.y, 30);
    const ControlTemplate& info = Control(kPaneInfoButton[pane]);
    EXPECT_EQ(info.text, "Info");
    EXPECT_EQ(info.x - box.x, 41);
    EXPECT_EQ(info.y - box.y, 17);
    EXPECT_NE(info.style & kStyleNotify, 0u);
    const ControlTemplate& caret = Control(kPaneCaret[pane]);
    EXPECT_EQ(caret.text, "^");
    EXPECT_EQ(caret.x - box.x, 47);
    EXPECT_EQ(caret.y - box.y, 29);
    const ControlTemplate& shade = Control(kPaneShade[pane]);
    EXPECT_EQ(shade.text, "shade windway");
    EXPECT_EQ(shade.x - box.x, 39);
    EXPECT_EQ(shade.y - box.y, 0);
    const ControlTemplate& picture = Control(kPanePicture[pane]);
    EXPECT_EQ(picture.x - box.x, pane == 0 ? -4 : -3);
    EXPECT_EQ(picture.y - box.y, -3);
  }
}

TEST(BrowserTemplate, RadioGroupsFollowTheMembersTheyFill) {
  const DialogTemplate& t = BrowserTemplate();
  EXPECT_EQ(RadioGroupOf(t, kTypeBass), (std::vector<int>{kTypeAlto, kTypeSoprano, kTypeBass}));
  EXPECT_EQ(RadioGroupOf(t, kOctave1), (std::vector<int>{kOctave1, kOctave2, kOctave3}));
  EXPECT_EQ(RadioGroupOf(t, kNoteButtons[5]),
            std::vector<int>(kNoteButtons.begin(), kNoteButtons.end()));
  EXPECT_TRUE(RadioGroupOf(t, kBack).empty());
}

TEST(BrowserMenu, HoldsEveryCommandWithItsStartState) {
  struct Case {
    int command;
    const char* text;
    bool checked, greyed;
  };
  const Case cases[] = {
      {kCmdLoadExternal, "&Load External...", false, false},
      {kCmdLoadNormtril, "Load &Normtril.txt (Trills)", false, false},
      {kCmdLoadTurntril, "Load &Turntril.txt (Turned Trills)", false, false},
      {kCmdLoadLearn, "Load L&earn.txt (Beginner)", false, false},
      {kCmdLoadTamsket, "Load &Tamsket.txt (Beginner2)", false, false},
      {kCmdLoadGerman, "Load &German.txt (German fingering)", false, false},
      {kCmdSaveBuiltIn, "&Save Built-in...", false, false},
      {kCmdReport, "&Report...", false, false},
      {kCmdExportChart, "Export &Chart...", false, false},
      {kCmdPreferences, "&Preferences...", false, false},
      {kCmdExit, "E&xit", false, false},
      {kCmdTrillFingers, "&Trill Fingers", true, false},
      {kCmdSingleClickInfoBox, "&SingleClick InfoBox", false, false},
      {kCmdLargeTextPanel, "&Large text panel", false, false},
      {kCmdRefresh, "&Refresh (F5)", false, false},
      {kCmdFindFingering, "&Find Fingering...\tCtrl+F", false, false},
      {kCmdBuiltInView, "&Built-in Fingerings (Alternates)", true, true},
      {kCmdEnharmonicFull, "&Full", false, false},
      {kCmdEnharmonicSharp, "&Sharp", false, false},
      {kCmdHelpContents, "&Help Contents", false, false},
      {kCmdHelpIndex, "Help &Index", false, false},
      {kCmdAbout, "&About", false, false},
      {kCmdZoom100, "&100 %", true, false},
      {kCmdZoom125, "1&25 %", false, false},
      {kCmdZoom150, "1&50 %", false, false},
      {kCmdZoom200, "&200 %", false, false},
      {kCmdZoomIn, "Zoom &In\tCtrl++", false, false},
      {kCmdZoomOut, "Zoom &Out\tCtrl+-", false, false},
      {kCmdZoomReset, "&Actual Size\tCtrl+0", false, false},
      {kInstrumentCommands[0], "Sop&ranino", false, false},
      {kInstrumentCommands[3], "&Tenor", false, false},
      {kCmdPlayNote, "&Play Note (P)", false, false},
      {kCmdTuner, "T&uner...", false, false},
  };
  int commands = 0;
  ForEachCommand(BrowserMenu(), [&](const MenuItem&) { ++commands; });
  EXPECT_EQ(commands, 38);
  for (const auto& c : cases) {
    bool found = false;
    ForEachCommand(BrowserMenu(), [&](const MenuItem& item) {
      if (item.command != c.command) return;
      found = true;
      EXPECT_EQ(item.text, c.text);
      EXPECT_EQ(item.checked, c.checked) << c.text;
      EXPECT_EQ(item.greyed, c.greyed) << c.text;
    });
    EXPECT_TRUE(found) << c.command;
  }
}

TEST(StringResources, AboutItemTextAndUnknownIds) {
  EXPECT_EQ(LoadStringResource(kAboutMenuString), "&About holvinde...");
  EXPECT_EQ(LoadStringResource(9999), "");
}

}  // namespace
}  // namespace holvinde
