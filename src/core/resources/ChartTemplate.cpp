/*
 * Builds the Export Chart dialog as data, once: OK, Cancel and Help on the right, then a radio
 * group for which notes to chart, two check boxes for the contents, radio groups for the recorder
 * colour and the paper, a hole-number check box and a one-line notes field. The push order is the
 * tab order, and each group box is pushed after the controls it frames, so it follows them in that
 * order.
 */
#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"

namespace holvinde {

namespace {

using ids::kCancel;
using ids::kChartTemplate;
using ids::kOk;
using ids::kStatic;
using namespace ids::chart;

DialogTemplate MakeChartTemplate() {
  // The empty braces start the control list, and menuId keeps its default 0, so the dialog has no
  // menu bar.
  DialogTemplate t{kChartTemplate, "Export Chart", 274, 232, 8, "MS Sans Serif", {}};
  auto& c = t.controls;
  c.push_back({kOk, ControlKind::DefaultPushButton, "OK", 224, 9, 40, 14});
  c.push_back({kCancel, ControlKind::PushButton, "Cancel", 224, 28, 40, 14});
  c.push_back({kHelp, ControlKind::PushButton, "Help", 224, 47, 40, 14});
  // kStyleGroup opens a radio group that runs until the next control carrying it, so the three
  // octave choices form one group and choosing one clears only the others of these three.
  c.push_back({kOctave, ControlKind::RadioButton, "Current Octave", 16, 16, 120, 10, kStyleGroup});
  c.push_back({kAllOctaves, ControlKind::RadioButton, "All three Octaves (each from a new page)",
               16, 29, 160, 10});
  c.push_back({kOverview, ControlKind::RadioButton,
               "Overview: standard fingerings of all notes (one page)", 16, 42, 196, 10});
  c.push_back({kStatic, ControlKind::GroupBox, "Chart For:", 10, 5, 205, 52});
  c.push_back(
      {kAlternates, ControlKind::CheckBox, "Include Alternate Fingerings", 16, 72, 120, 10});
  c.push_back(
      {kTexts, ControlKind::CheckBox, "Include Textual Data (Info Buttons, etc)", 16, 85, 160, 10});
  c.push_back({kStatic, ControlKind::GroupBox, "Contents", 10, 61, 205, 38});
  // A new group starts here, so a colour choice leaves the octave choice untouched; the five
  // colour buttons across two columns share this group.
  c.push_back(
      {kWindowColors, ControlKind::RadioButton, "Window colors", 16, 114, 70, 10, kStyleGroup});
  c.push_back({kCyanRed, ControlKind::RadioButton, "Cyan/Red", 16, 127, 60, 10});
  c.push_back({kCyanMaroon, ControlKind::RadioButton, "Cyan/Maroon", 16, 140, 60, 10});
  c.push_back({kGrayRed, ControlKind::RadioButton, "Gray/Red", 96, 114, 60, 10});
  c.push_back({kGrayMaroon, ControlKind::RadioButton, "Gray/Maroon", 96, 127, 60, 10});
  // "&&" shows one ampersand; it marks no access key.
  c.push_back({kBlackWhite, ControlKind::RadioButton, "Black&&White", 96, 140, 60, 10});
  c.push_back({kStatic, ControlKind::GroupBox, "Recorder color", 10, 103, 160, 52});
  // The paper choice is a third group of its own, A4 and Letter.
  c.push_back({kA4, ControlKind::RadioButton, "A4", 182, 114, 30, 10, kStyleGroup});
  c.push_back({kLetter, ControlKind::RadioButton, "Letter", 182, 127, 36, 10});
  c.push_back({kStatic, ControlKind::GroupBox, "Paper", 176, 103, 88, 52});
  c.push_back(
      {kHoleNumbers, ControlKind::CheckBox, "Number the holes on every picture", 16, 162, 150, 10});
  c.push_back({kStatic, ControlKind::StaticText, "Notes:", 10, 180, 26, 8});
  c.push_back({kNotes, ControlKind::EditBox, "", 38, 178, 226, 12});
  c.push_back({kStatic, ControlKind::StaticText,
               "Just these notes, for a piece: F4 G4 A4 Bb4 C5 or Bb/1 (empty: as above).", 10, 194,
               254, 10});
  c.push_back({kStatic, ControlKind::StaticText,
               "The file name chooses the format: .pdf for PDF, .svg for SVG.", 10, 212, 254, 10});
  return t;
}

}  // namespace

// The template is built on the first call only, and every later call returns that same object.
const DialogTemplate& ChartTemplate() {
  static const DialogTemplate kTemplate = MakeChartTemplate();
  return kTemplate;
}

}  // namespace holvinde
