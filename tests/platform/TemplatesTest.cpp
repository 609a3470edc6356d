/*
 * Checks the browser dialog template, its menu and its string table as plain data, without opening
 * a window. Control looks a control up by id and feeds the table-driven cases. The geometry tests
 * convert dialog units to pixels with DialogRectToPixels, and they compare positions relative to a
 * pane's text box or to the staff picture. The menu tests walk the command items with
 * ForEachCommand, and the radio group test relies on RadioGroupOf listing members in template
 * order.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/data/NoteNames.h"
#include "core/resources/DialogTemplate.h"
#include "core/resources/MenuTemplate.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StaffPictureChoice.h"
#include "core/resources/StringResources.h"
#include "platform/Geometry.h"
#include "platform/RadioGroups.h"

namespace holvinde {
namespace {

using namespace ids;

const ControlTemplate& Control(int id) {
  const ControlTemplate* control = BrowserTemplate().Find(id);
  EXPECT_NE(control, nullptr) << id;
  // A missing id records a failure and returns this blank placeholder, so the caller's field
  // checks fail rather than read through a null pointer.
  static const ControlTemplate kMissing{0, ControlKind::StaticText, "", 0, 0, 0, 0};
  return control ? *control : kMissing;
}

TEST(DialogUnits, ConvertWithBaseUnitsSixAndThirteen) {
  struct Case {
    int x, y, w, h;
    Rect expected;
  };
  // The expected rects match converting each edge on its own, x by 6/4 and y by 13/8 with halves
  // rounded away from zero, and then taking width and height as differences. So 105 becomes 158,
  // the right edge 105+67=172 becomes 258, and the width is 100, where 67 alone would give 100.5.
  // Likewise -3 becomes -4.5 and rounds to -5.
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
  // The lookup by id returns the very same object, compared by address.
  EXPECT_EQ(FindDialogTemplate(kBrowserTemplate), &t);
  std::set<int> seen;
  for (const auto& control : t.controls) {
    // kStatic may repeat across many unnamed labels; every other id must appear exactly once.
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
  // Positions are top-left corners in dialog units, as stored in the template.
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
  // Text box corners in dialog units. Pane 0 stands alone at x 16, and the other eight form two
  // rows of four, 74 units apart across and 90 units down.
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
    // Offsets are taken from the text box, so one set of numbers checks the layout of all nine
    // panes.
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
    // Pane 0's picture sits one unit further left than the others.
    EXPECT_EQ(picture.x - box.x, pane == 0 ? -4 : -3);
    EXPECT_EQ(picture.y - box.y, -3);
  }
}

// The note buttons stand under the staff's measures and each may take the
// room up to the next one; the staff's caption, too long for its line, goes
// over the staff down to the note buttons.
TEST(BrowserTemplate, NoteButtonsFillTheirMeasuresAndTheStaffCaptionOverflowsTheStaff) {
  const ControlTemplate& staff = Control(kStaffPicture);
  // Compared in pixels relative to the staff's left edge, since the buttons must line up with the
  // staff's drawn measures. Rounding each edge separately can shift a button by one pixel, hence
  // the tolerance of 1.
  const int staffX = DialogRectToPixels(staff.x, staff.y, 0, 0).x;
  for (int note = 0; note < 12; ++note) {
    const ControlTemplate& button = Control(kNoteButtons[static_cast<size_t>(note)]);
    const int offset = DialogRectToPixels(button.x, button.y, 0, 0).x - staffX;
    EXPECT_LE(std::abs(offset - note * kStaffMeasureWidth), 1) << note;
    // Each button may grow to a full measure, and it is sized for the widest caption, F#/Gb.
    EXPECT_EQ(button.reach, kStaffMeasureWidth) << note;
    EXPECT_EQ(button.widestCaption, "F#/Gb") << note;
    EXPECT_NE(button.style & kStyleCompact, 0u) << note;
  }
  // The banner has no wrap style; its overflow area starts at the staff's corner, spans the
  // staff's width and ends where the note buttons begin.
  const OverflowArea& area = Control(kReadMeBanner).overflow;
  EXPECT_EQ(area.x, staff.x);
  EXPECT_EQ(area.y, staff.y);
  EXPECT_EQ(area.width, kStaffWidth);
  EXPECT_EQ(area.bottom, Control(kNoteButtons[0]).y);
  EXPECT_EQ(Control(kReadMeBanner).style & kStyleWrap, 0u);
}

// The note buttons make room for every full note name, the instrument
// caption for the name of every size; nothing else asks for room.
TEST(BrowserTemplate, FullSizeCaptionsAreTheNoteNamesAndTheSizeNames) {
  const std::vector<std::string> noteNames(kFullNamesFromF.begin(), kFullNamesFromF.end());
  const std::vector<std::string> sizeNames{"Sopranino recorder in F", "Alto recorder in F",
                                           "Soprano recorder in C", "Tenor recorder in C",
                                           "Bass recorder in F"};
  int asking = 0;
  for (const ControlTemplate& c : BrowserTemplate().controls) {
    if (c.fullSizeCaptions.empty()) continue;
    ++asking;
    const std::vector<std::string>& expected = c.id == kInstrumentCaption ? sizeNames : noteNames;
    EXPECT_EQ(c.fullSizeCaptions, expected) << c.id;
  }
  // The count is 13: the 12 note buttons plus the instrument caption. Any other control asking for
  // room would change it.
  EXPECT_EQ(asking, 13);
  for (const int note : kNoteButtons) EXPECT_FALSE(Control(note).fullSizeCaptions.empty()) << note;
}

TEST(BrowserTemplate, RadioGroupsFollowTheMembersTheyFill) {
  const DialogTemplate& t = BrowserTemplate();
  // Whichever member is asked about, the group comes back in template order. Alto, Soprano, Bass
  // is the order the dialog's radio exchange indexes.
  EXPECT_EQ(RadioGroupOf(t, kTypeBass), (std::vector<int>{kTypeAlto, kTypeSoprano, kTypeBass}));
  EXPECT_EQ(RadioGroupOf(t, kOctave1), (std::vector<int>{kOctave1, kOctave2, kOctave3}));
  EXPECT_EQ(RadioGroupOf(t, kNoteButtons[5]),
            std::vector<int>(kNoteButtons.begin(), kNoteButtons.end()));
  // A control outside any radio group gives an empty list.
  EXPECT_TRUE(RadioGroupOf(t, kBack).empty());
}

TEST(BrowserMenu, HoldsEveryCommandWithItsStartStateAndCheckMark) {
  constexpr MenuCheck kNo = MenuCheck::None;
  constexpr MenuCheck kBox = MenuCheck::Box;
  constexpr MenuCheck kRadio = MenuCheck::Radio;
  struct Case {
    int command;
    const char* text;
    bool checked, greyed;
    MenuCheck check;
  };
  // '&' marks the mnemonic letter, and text after a tab is the shortcut shown. checked and greyed
  // are the start states.
  const Case cases[] = {
      {kCmdLoadExternal, "&Load External...", false, false, kNo},
      {kCmdLoadNormtril, "Load &Normtril.txt (Trills)", false, false, kNo},
      {kCmdLoadTurntril, "Load &Turntril.txt (Turned Trills)", false, false, kNo},
      {kCmdLoadLearn, "Load L&earn.txt (Beginner)", false, false, kNo},
      {kCmdLoadTamsket, "Load &Tamsket.txt (Beginner2)", false, false, kNo},
      {kCmdLoadGerman, "Load &German.txt (German fingering)", false, false, kNo},
      {kCmdSaveBuiltIn, "&Save Built-in...", false, false, kNo},
      {kCmdReport, "&Report...", false, false, kNo},
      {kCmdExportChart, "Export &Chart...", false, false, kNo},
      {kCmdOpenPiece, "Open P&iece...", false, false, kNo},
      {kCmdRecentPieces[0], "&1", false, false, kNo},
      {kCmdRecentPieces[1], "&2", false, false, kNo},
      {kCmdRecentPieces[2], "&3", false, false, kNo},
      {kCmdRecentPieces[3], "&4", false, false, kNo},
      {kCmdPreferences, "&Preferences...", false, false, kNo},
      {kCmdExit, "E&xit", false, false, kNo},
      {kCmdTrillFingers, "&Trill Fingers", true, false, kBox},
      {kCmdSingleClickInfoBox, "&SingleClick InfoBox", false, false, kBox},
      {kCmdLargeTextPanel, "&Large text panel", false, false, kBox},
      {kCmdRefresh, "&Refresh (F5)", false, false, kNo},
      {kCmdFindFingering, "&Find Fingering...\tCtrl+F", false, false, kNo},
      {kCmdBuiltInView, "&Built-in Fingerings (Alternates)", true, true, kBox},
      {kCmdEnharmonicFull, "&Full", false, false, kBox},
      {kCmdEnharmonicNormal, "&Normal", false, false, kBox},
      {kCmdEnharmonicFlat, "F&lat", false, false, kBox},
      {kCmdEnharmonicSharp, "&Sharp", false, false, kBox},
      {kCmdHelpContents, "&Help Contents", false, false, kNo},
      {kCmdHelpIndex, "Help &Index", false, false, kNo},
      {kCmdAbout, "&About", false, false, kNo},
      {kCmdZoom100, "&100 %", true, false, kRadio},
      {kCmdZoom125, "1&25 %", false, false, kRadio},
      {kCmdZoom150, "1&50 %", false, false, kRadio},
      {kCmdZoom200, "&200 %", false, false, kRadio},
      {kCmdZoomIn, "Zoom &In\tCtrl++", false, false, kNo},
      {kCmdZoomOut, "Zoom &Out\tCtrl+-", false, false, kNo},
      {kCmdZoomReset, "&Actual Size\tCtrl+0", false, false, kNo},
      {kInstrumentCommands[0], "Sop&ranino", false, false, kRadio},
      {kInstrumentCommands[1], "&Alto", false, false, kRadio},
      {kInstrumentCommands[2], "&Soprano", false, false, kRadio},
      {kInstrumentCommands[3], "&Tenor", false, false, kRadio},
      {kInstrumentCommands[4], "&Bass", false, false, kRadio},
      {kCmdPlayNote, "&Play Note\tP", false, false, kNo},
      {kCmdTuner, "T&uner...", false, false, kNo},
      {kCmdPractice, "Pr&actice...\tCtrl+T", false, false, kNo},
  };
  // Counting first makes any unlisted extra item fail, and the lookups below catch any listed item
  // that is missing.
  int commands = 0;
  ForEachCommand(BrowserMenu(), [&](const MenuItem&) { ++commands; });
  EXPECT_EQ(commands, static_cast<int>(std::size(cases)));
  for (const auto& c : cases) {
    bool found = false;
    ForEachCommand(BrowserMenu(), [&](const MenuItem& item) {
      if (item.command != c.command) return;
      found = true;
      EXPECT_EQ(item.text, c.text);
      EXPECT_EQ(item.checked, c.checked) << c.text;
      EXPECT_EQ(item.greyed, c.greyed) << c.text;
      EXPECT_EQ(item.check, c.check) << c.text;
      // An item is checkable exactly when its check kind is Box or Radio.
      EXPECT_EQ(item.Checkable(), c.check != kNo) << c.text;
    });
    EXPECT_TRUE(found) << c.command;
  }
}

TEST(StringResources, AboutItemTextAndUnknownIds) {
  EXPECT_EQ(LoadStringResource(kAboutMenuString), "&About holvinde...");
  // An unknown id gives an empty string rather than an error.
  EXPECT_EQ(LoadStringResource(9999), "");
}

}  // namespace
}  // namespace holvinde
