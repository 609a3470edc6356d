/*
 * Defines the Create Report dialog: the report's scope, three miscellaneous check boxes, and the
 * choice between a text and a word-processor report with each one's options. It also holds five
 * recorder colour schemes, each shown beside its radio by a sample picture. MakeReportTemplate
 * pushes the controls in tab order, and ReportTemplate builds them once and returns the same
 * template afterwards.
 */
#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"

namespace holvinde {

namespace {

using ids::kCancel;
using ids::kOk;
using ids::kStatic;
using namespace ids::report;
using ids::kReportTemplate;
using ids::kSampleBlackWhite;
using ids::kSampleCyanMaroon;
using ids::kSampleCyanRed;
using ids::kSampleGrayMaroon;
using ids::kSampleGrayRed;

DialogTemplate MakeReportTemplate() {
  DialogTemplate t{kReportTemplate, "Create Report", 274, 228, 8, "MS Sans Serif", {}};
  auto& c = t.controls;
  // The buttons sit in a column at x 224, right of the scope and settings boxes, which end at 215.
  c.push_back({kOk, ControlKind::DefaultPushButton, "OK", 224, 9, 40, 14});
  c.push_back({kCancel, ControlKind::PushButton, "Cancel", 224, 28, 40, 14});
  c.push_back({kHelp, ControlKind::PushButton, "Help", 224, 47, 40, 14});
  // The scope radios share the row y 15 inside the box spanning 5 to 29; kStyleGroup starts their
  // set.
  c.push_back(
      {kCurrentNote, ControlKind::RadioButton, "Current Note", 16, 15, 56, 10, kStyleGroup});
  c.push_back({kCurrentOctave, ControlKind::RadioButton, "Current Octave", 86, 15, 64, 10});
  c.push_back({kAllNotes, ControlKind::RadioButton, "All Notes", 164, 15, 44, 10});
  c.push_back({kStatic, ControlKind::GroupBox, "Create Report For:", 10, 5, 205, 24});
  c.push_back({kIncludeText, ControlKind::CheckBox, "Include Textual Data (Info Buttons, etc)", 16,
               45, 140, 10});
  c.push_back({kTrillWording, ControlKind::CheckBox,
               "Use \"note obtained with trill fingers UP/DOWN\" wording", 16, 60, 194, 10});
  c.push_back({kOpenAfterWriting, ControlKind::CheckBox, "Open Report in Associated Application",
               16, 75, 137, 10});
  // A new kStyleGroup starts the report-type set, separate from the scope set above.
  c.push_back(
      {kTextReport, ControlKind::RadioButton, "Text Report (.txt)", 15, 107, 69, 10, kStyleGroup});
  c.push_back({kWordprocessorReport, ControlKind::RadioButton, "Wordprocessor Report (.rtf)", 119,
               107, 101, 10});
  c.push_back({kReformatLongLines, ControlKind::CheckBox, "Reformat Long Lines", 23, 130, 81, 10});
  c.push_back({kStatic, ControlKind::GroupBox, "Misc Settings", 10, 33, 205, 58});
  c.push_back({kStatic, ControlKind::GroupBox, "Report Type", 10, 96, 255, 123});
  c.push_back({kStatic, ControlKind::GroupBox, "Text Report Options", 19, 119, 87, 28});
  c.push_back({kStatic, ControlKind::GroupBox, "Wordprocessor Report Options", 123, 119, 136, 94});
  // The colour radios step 14 apart, from y 142 to 198, inside the options box spanning 119 to
  // 213.
  c.push_back({kCyanRed, ControlKind::RadioButton, "Cyan/Red", 127, 142, 49, 10, kStyleGroup});
  c.push_back({kCyanMaroon, ControlKind::RadioButton, "Cyan/Maroon", 127, 156, 59, 10});
  c.push_back({kGrayRed, ControlKind::RadioButton, "Gray/Red", 127, 170, 47, 10});
  c.push_back({kGrayMaroon, ControlKind::RadioButton, "Gray/Maroon", 127, 184, 58, 10});
  // "&&" shows one ampersand; it marks no access key.
  c.push_back({kBlackWhite, ControlKind::RadioButton, "Black&&White", 127, 198, 57, 10});
  c.push_back({kStatic, ControlKind::StaticText, "Recorder color:", 126, 130, 50, 8});
  // Each sample picture shares its radio's row, 9 high, and names its image through the last
  // field.
  c.push_back({kStatic, ControlKind::Picture, "", 186, 142, 66, 9, kStyleNone, kSampleCyanRed});
  c.push_back({kStatic, ControlKind::Picture, "", 186, 156, 66, 9, kStyleNone, kSampleCyanMaroon});
  c.push_back({kStatic, ControlKind::Picture, "", 186, 170, 66, 9, kStyleNone, kSampleGrayRed});
  c.push_back({kStatic, ControlKind::Picture, "", 186, 184, 66, 9, kStyleNone, kSampleGrayMaroon});
  c.push_back({kStatic, ControlKind::Picture, "", 186, 198, 66, 9, kStyleNone, kSampleBlackWhite});
  // Word-processor reports for printing: pictures drawn sharp, notes that
  // run over a page continued, a key to the symbols. In the free space of
  // "Report Type" under the text report's options, last in tab order.
  c.push_back(
      {kSharpPictures, ControlKind::CheckBox, "Sharp Pictures && Key (.rtf)", 15, 156, 100, 10});
  return t;
}

}  // namespace

// Built once on the first call; every caller shares it.
const DialogTemplate& ReportTemplate() {
  static const DialogTemplate kTemplate = MakeReportTemplate();
  return kTemplate;
}

}  // namespace holvinde
