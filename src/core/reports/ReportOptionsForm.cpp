/*
 * Maps dialog control ids onto ReportOptions fields. Each radio group is a run of consecutive ids
 * bound by a member pointer to an int field that holds the offset of the selected button, and each
 * check box maps to one bool field. IsChecked, IsEnabled and Click all read or write the
 * referenced options directly.
 */
#include "core/reports/ReportOptionsForm.h"

namespace holvinde {

namespace {

namespace rd = report_dialog;

struct RadioGroup {
  int first;
  int count;
  int ReportOptions::*field;
};

// Example: id 1116 falls in the colour group starting at 1114, so it stands for recorderColor 2.
constexpr std::array<RadioGroup, 3> kRadioGroups = {{
    {rd::kCurrentNote, 3, &ReportOptions::scope},
    {rd::kTextReport, 2, &ReportOptions::kind},
    {rd::kCyanRed, 5, &ReportOptions::recorderColor},
}};

const RadioGroup* GroupOf(int controlId) {
  for (const RadioGroup& group : kRadioGroups)
    if (controlId >= group.first && controlId < group.first + group.count) return &group;
  return nullptr;
}

bool ReportOptions::*CheckBoxField(int controlId) {
  switch (controlId) {
    case rd::kIncludeText:
      return &ReportOptions::includeText;
    case rd::kReformatLongLines:
      return &ReportOptions::reformatLongLines;
    case rd::kTrillWording:
      return &ReportOptions::trillWording;
    case rd::kOpenAfterWriting:
      return &ReportOptions::openAfterWriting;
    case rd::kSharpPictures:
      return &ReportOptions::sharpPictures;
    default:
      return nullptr;
  }
}

}  // namespace

bool ReportOptionsForm::IsChecked(int controlId) const {
  if (const RadioGroup* group = GroupOf(controlId))
    return options_.*(group->field) == controlId - group->first;
  if (auto field = CheckBoxField(controlId)) return options_.*field;
  return false;
}

bool ReportOptionsForm::IsEnabled(int controlId) const {
  if (controlId == rd::kReformatLongLines)
    return options_.kind == kTextReport && options_.includeText;
  // kSharpPictures (1074) lies outside the colour id range, so it is tested on its own.
  if ((controlId >= rd::kCyanRed && controlId <= rd::kBlackWhite) ||
      controlId == rd::kSharpPictures)
    return options_.kind == kWordprocessorReport;
  return true;
}

bool ReportOptionsForm::Click(int controlId) {
  if (const RadioGroup* group = GroupOf(controlId)) {
    const int value = controlId - group->first;
    // Clicking the radio that is already selected reports no change, while a check box click
    // always does.
    if (options_.*(group->field) == value) return false;
    options_.*(group->field) = value;
    return true;
  }
  if (auto field = CheckBoxField(controlId)) {
    options_.*field = !(options_.*field);
    return true;
  }
  return false;
}

}  // namespace holvinde
