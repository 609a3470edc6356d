#include "core/data/NoteNames.h"
#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StaffPictureChoice.h"
#include "core/sound/InstrumentSize.h"

namespace holvinde {

namespace {

using namespace ids;

constexpr int kPaneWidthDu = 67;
constexpr int kPaneHeightDu = 83;

struct PanePlace {
  int x, y;
};
constexpr PanePlace kPanePlaces[kPaneCount] = {{16, 68},   {105, 68},  {179, 68},
                                               {253, 68},  {327, 68},  {105, 158},
                                               {179, 158}, {253, 158}, {327, 158}};

// The staff picture's corner, and the row of note buttons under it.
constexpr int kStaffX = 102;
constexpr int kStaffY = 9;
constexpr int kNoteRowY = 44;

// Note buttons stand under the staff's twelve measures, which begin at the
// staff's left edge (1.5 pixels per unit).
int NoteButtonX(int note) {
  return kStaffX + (note * kStaffMeasureWidth * 2 + 1) / 3;
}

void AddPane(std::vector<ControlTemplate>& out, int pane) {
  const PanePlace at = kPanePlaces[pane];
  const int pictureDx = pane == 0 ? -4 : -3;
  out.push_back({kPanePicture[pane], ControlKind::Picture, "", at.x + pictureDx, at.y - 3, 15, 13});
  out.push_back({kPaneTextBox[pane], ControlKind::EditBox, "", at.x, at.y, kPaneWidthDu,
                 kPaneHeightDu, kStyleMultiLine | kStyleReadOnly | kStyleVScroll});
  out.push_back({kPaneShade[pane], ControlKind::StaticText, "shade windway", at.x + 39, at.y, 28,
                 16, kStyleWrap});
  out.push_back({kPaneInfoButton[pane], ControlKind::PushButton, "Info", at.x + 41, at.y + 17, 18,
                 10, kStyleNotify});
  out.push_back(
      {kPaneCaret[pane], ControlKind::StaticText, "^", at.x + 47, at.y + 29, 8, 10, kStyleCentred});
  out.push_back({kPaneLabel[pane], ControlKind::StaticText, "", at.x, at.y + 30, kPaneWidthDu, 13,
                 kStyleWrap});
}

DialogTemplate MakeBrowserTemplate() {
  DialogTemplate t{
      kBrowserTemplate, "Holvinde - Fingerings For Recorder", 521, 283, 8, "MS Sans Serif", {},
      kBrowserMenu};
  auto& c = t.controls;
  c.push_back({kTypeGroup, ControlKind::GroupBox, "Type", 3, 0, 92, 33});
  // Tab order Alto, C, Bass: the radio group's index is the recorder type.
  c.push_back({kTypeAlto, ControlKind::RadioButton, "F (Alto)", 8, 10, 42, 10, kStyleGroup});
  c.push_back({kTypeSoprano, ControlKind::RadioButton, "C (Soprano/Tenor)", 8, 21, 84, 10});
  c.push_back({kTypeBass, ControlKind::RadioButton, "F (Bass)", 52, 10, 40, 10});
  c.push_back({kStatic, ControlKind::GroupBox, "Octave", 3, 33, 92, 22});
  c.push_back({kOctave1, ControlKind::RadioButton, "1", 8, 44, 26, 10, kStyleGroup});
  c.push_back({kOctave2, ControlKind::RadioButton, "2", 37, 44, 26, 10});
  c.push_back({kOctave3, ControlKind::RadioButton, "3", 66, 44, 26, 10});
  c.push_back({kStatic, ControlKind::GroupBox, "Note", 99, 0, 301, 55});
  static const char* const kInitialNoteCaptions[12] = {
      "F", "F#/Gb", "G", "G#/Ab", "A", "A#/Bb", "B", "C", "C#/Db", "D", "D#/Eb", "E"};
  // Each note button takes the room up to the next measure, and its font
  // holds "F#/Gb" whichever name a button shows, so the row keeps one font
  // (a wider name, such as a file's own, is set smaller). The window's
  // layout is large enough for every full name at the window's text size.
  for (int note = 0; note < 12; ++note) {
    c.push_back({kNoteButtons[note], ControlKind::RadioButton, kInitialNoteCaptions[note],
                 NoteButtonX(note), kNoteRowY, 24, 10,
                 kStyleCompact | (note == 0 ? kStyleGroup : kStyleNone)});
    c.back().reach = kStaffMeasureWidth;
    c.back().widestCaption = "F#/Gb";
    c.back().fullSizeCaptions.assign(kFullNamesFromF.begin(), kFullNamesFromF.end());
  }
  // The staff's caption: a custom staff text too long for its line is set
  // across the staff above the note buttons.
  c.push_back({kReadMeBanner, ControlKind::StaticText, "", 195, 10, 110, 9, kStyleCentred});
  c.back().overflow = {kStaffX, kStaffY, kStaffWidth, kNoteRowY};
  c.push_back(
      {kStaffText, ControlKind::StaticText, "", 195, 21, 110, 18, kStyleCentred | kStyleWrap});
  c.push_back({kStaffPicture, ControlKind::Picture, "", kStaffX, kStaffY, 15, 13});
  c.push_back({kStandardGroup, ControlKind::GroupBox, "Standard", 3, 56, 92, 101});
  c.push_back({kAlternatesGroup, ControlKind::GroupBox, "Alternates", 99, 56, 301, 191});
  for (int pane = 0; pane < kPaneCount; ++pane) AddPane(c, pane);
  c.push_back({kNoteCaption, ControlKind::StaticText, "", 5, 164, 88, 8, kStyleCentred});
  // Under the note caption: which recorder sounds, and the speaker button
  // that plays the note.
  c.push_back({kInstrumentCaption, ControlKind::StaticText, "", 3, 173, 78, 8, kStyleCentred});
  // It names the size as large as the note caption above it, whichever size.
  for (InstrumentSize size : {kSopranino, kAltoSize, kSopranoSize, kTenor, kBassSize})
    c.back().fullSizeCaptions.push_back(SizeTitle(size));
  c.push_back({kPlayButton, ControlKind::PushButton, "\xE2\x99\xAA", 82, 171, 13, 11});
  c.push_back({kDisplayTrill, ControlKind::CheckBox, "Display Trill Fingers", 18, 183, 74, 8});
  c.push_back(
      {kLargeTextPanelCheck, ControlKind::CheckBox, "Show large text panel", 6, 195, 86, 9});
  c.push_back({kBack, ControlKind::PushButton, "<<BACK", 3, 209, 43, 14});
  c.push_back({kForward, ControlKind::PushButton, "FWRD>>", 52, 209, 43, 14});
  c.push_back({kReadMeButton, ControlKind::PushButton, "External ReadMe - View", 3, 226, 92, 12});
  c.push_back({kStatic, ControlKind::StaticText, "Messages && Info:", 4, 239, 72, 8});
  c.push_back(
      {kMessageField, ControlKind::EditBox, "", 3, 248, 397, 12, kStyleReadOnly | kStyleHScroll});
  c.push_back({kTextPanel, ControlKind::EditBox, "", 403, 4, 116, 242,
               kStyleMultiLine | kStyleReadOnly | kStyleVScroll});
  c.push_back({kStatic, ControlKind::StaticText,
               "Click any text or info button to see it enlarged above", 418, 251, 87, 19,
               kStyleCentred | kStyleWrap});
  static const char* const kQuickLoadCaptions[5] = {"Alternates", "Trills", "Turned Trills",
                                                    "Beginner", "Beginner 2"};
  for (int i = 0; i < 5; ++i)
    c.push_back({kQuickLoadButtons[i], ControlKind::PushButton, kQuickLoadCaptions[i], 4 + 85 * i,
                 263, 55, 18});
  return t;
}

}  // namespace

const DialogTemplate& BrowserTemplate() {
  static const DialogTemplate kTemplate = MakeBrowserTemplate();
  return kTemplate;
}

}  // namespace holvinde
