/*
 * Defines the Preferences dialog. MakePreferencesTemplate pushes its controls, mostly radio sets
 * that each open with kStyleGroup and are indexed through arrays such as kTypeRadios.
 * PreferencesTemplate builds the dialog once and returns it thereafter. Group boxes are pushed
 * after the radios they frame, so the push order does not follow the visual layout.
 */
#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"

namespace holvinde {

namespace {

using ids::kCancel;
using ids::kOk;
using ids::kStatic;
using namespace ids::prefs;
using ids::kPreferencesTemplate;

DialogTemplate MakePreferencesTemplate() {
  // OK, Cancel and Help form a column at x 219, right of the upper group boxes that stop at 186.
  // The wider boxes below start at y 117, under the Help button's bottom at 80.
  DialogTemplate t{kPreferencesTemplate, "Preferences", 265, 316, 8, "MS Sans Serif", {}};
  auto& c = t.controls;
  c.push_back({kOk, ControlKind::DefaultPushButton, "OK", 219, 18, 32, 14});
  c.push_back({kCancel, ControlKind::PushButton, "Cancel", 219, 42, 32, 14});
  c.push_back({kHelp, ControlKind::PushButton, "Help", 219, 66, 32, 14});
  // The Type box spans y 14 to 42 and holds its three radios at y 23. The Octave and Enharmonic
  // Names boxes below hold their radios the same way.
  c.push_back({kTypeRadios[0], ControlKind::RadioButton, "F (Alto)", 13, 23, 44, 10, kStyleGroup});
  c.push_back({kTypeRadios[1], ControlKind::RadioButton, "C (Soprano/Tenor)", 61, 23, 78, 10});
  c.push_back({kTypeRadios[2], ControlKind::RadioButton, "F (Bass)", 143, 23, 40, 10});
  c.push_back(
      {kOctaveRadios[0], ControlKind::RadioButton, "Octave 1", 13, 60, 50, 10, kStyleGroup});
  c.push_back({kOctaveRadios[1], ControlKind::RadioButton, "Octave 2", 69, 60, 50, 10});
  c.push_back({kOctaveRadios[2], ControlKind::RadioButton, "Octave 3", 123, 60, 50, 10});
  c.push_back({kDisplayTrill, ControlKind::CheckBox, "Display Trill Fingers", 13, 227, 95, 10});
  c.push_back({kStatic, ControlKind::GroupBox, "Type", 7, 14, 179, 28});
  c.push_back({kStatic, ControlKind::GroupBox, "Octave", 7, 49, 179, 28});
  c.push_back(
      {kEnharmonicsRadios[0], ControlKind::RadioButton, "Full", 13, 94, 36, 10, kStyleGroup});
  c.push_back({kEnharmonicsRadios[1], ControlKind::RadioButton, "Normal", 53, 94, 46, 10});
  c.push_back({kEnharmonicsRadios[2], ControlKind::RadioButton, "Flat", 103, 94, 38, 10});
  c.push_back({kEnharmonicsRadios[3], ControlKind::RadioButton, "Sharp", 145, 94, 38, 10});
  c.push_back({kStatic, ControlKind::GroupBox, "Enharmonic Names", 7, 82, 179, 28});
  c.push_back({kOneClk, ControlKind::CheckBox, "SingleClick InfoBox", 114, 244, 95, 10});
  c.push_back({kExpand, ControlKind::CheckBox, "Show Large Text Panel", 13, 244, 98, 10});
  c.push_back({kStatic, ControlKind::StaticText,
               "(Large Text Panel and SingleClick usually not set together)", 11, 260, 202, 8});
  c.push_back({kStatic, ControlKind::GroupBox, "Initial File Display", 7, 117, 242, 95});
  // The six file choices are stacked 13 apart, from y 130 to 195, inside the Initial File Display
  // box that spans 117 to 212.
  c.push_back({kFileRadios[0], ControlKind::RadioButton,
               "HVDAUTO.TXT if present; else show Built-in Fingerings (Alternates)", 13, 130, 232,
               10, kStyleGroup});
  // This heading sits at the very top, y 1, though it is pushed among the file radios.
  c.push_back({kStatic, ControlKind::StaticText, "STARTUP OPTIONS", 7, 1, 99, 11, kStyleWrap});
  c.push_back(
      {kFileRadios[1], ControlKind::RadioButton, "NORMTRIL.TXT (Trills)", 13, 143, 232, 10});
  c.push_back(
      {kFileRadios[2], ControlKind::RadioButton, "TURNTRIL.TXT (Turned Trills)", 13, 156, 232, 10});
  c.push_back({kFileRadios[3], ControlKind::RadioButton, "LEARN.TXT (Beginner)", 13, 169, 232, 10});
  c.push_back(
      {kFileRadios[4], ControlKind::RadioButton, "TAMSKET.TXT (Beginner 2)", 13, 182, 232, 10});
  c.push_back({kFileRadios[5], ControlKind::RadioButton,
               "Do not load a file - i.e. show Built-in Fingerings (Alternates)", 13, 195, 232,
               10});
  // The Miscellaneous box, y 217 to 277, frames the three check boxes and the note under them.
  c.push_back({kStatic, ControlKind::GroupBox, "Miscellaneous", 7, 217, 209, 60});
  // Below the startup options: the pitch of A that Play Note and the tuner use.
  c.push_back({kStatic, ControlKind::GroupBox, "Pitch of A (Play Note, Tuner)", 7, 282, 242, 28});
  // kPitchRadios[0] to [4] are labelled 440, 442, 415, 466 and 430 in that order, so the index
  // does not rise with the pitch.
  c.push_back({kPitchRadios[0], ControlKind::RadioButton, "440", 13, 294, 34, 10, kStyleGroup});
  c.push_back({kPitchRadios[1], ControlKind::RadioButton, "442", 51, 294, 34, 10});
  c.push_back({kPitchRadios[2], ControlKind::RadioButton, "415 (baroque)", 89, 294, 62, 10});
  c.push_back({kPitchRadios[3], ControlKind::RadioButton, "466", 155, 294, 34, 10});
  c.push_back({kPitchRadios[4], ControlKind::RadioButton, "430", 193, 294, 34, 10});
  return t;
}

}  // namespace

// Built once on the first call and shared by every later call.
const DialogTemplate& PreferencesTemplate() {
  static const DialogTemplate kTemplate = MakePreferencesTemplate();
  return kTemplate;
}

}  // namespace holvinde
