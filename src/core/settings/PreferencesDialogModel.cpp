/*
 * Keeps a copy of the preferences while the Preferences dialog is open and maps control ids to
 * fields of that copy through member pointers. Radio groups store the clicked button's position as
 * the field's value; check boxes toggle a field between 0 and 1. Clicks change only the copy,
 * IsChecked reads it back, and Values() gives the result after OK.
 */
#include "core/settings/PreferencesDialogModel.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "core/settings/HelpLauncher.h"
#include "core/settings/PreferencesControls.h"

namespace holvinde {
namespace {

using namespace preferences_ids;

// buttons lists the group's control ids in index order; field is the StartupPreferences member
// holding the selected index.
struct RadioGroup {
  std::span<const int> buttons;
  int StartupPreferences::*field;
};

const std::array<RadioGroup, 4>& RadioGroups() {
  static const std::array<RadioGroup, 4> kGroups = {{
      {kTypeRadios, &StartupPreferences::type},
      {kOctaveRadios, &StartupPreferences::octave},
      {kEnharmonicsRadios, &StartupPreferences::enharmonics},
      {kFileRadios, &StartupPreferences::file},
  }};
  return kGroups;
}

// The group of a radio button and the button's index in it, or {nullptr, -1}.
std::pair<const RadioGroup*, int> FindRadio(int controlId) {
  // The four groups share no id, so at most one group matches.
  for (const RadioGroup& group : RadioGroups()) {
    const auto it = std::find(group.buttons.begin(), group.buttons.end(), controlId);
    if (it != group.buttons.end()) {
      return {&group, static_cast<int>(it - group.buttons.begin())};
    }
  }
  return {nullptr, -1};
}

// The value behind a check box, or nullptr.
int StartupPreferences::*CheckBoxField(int controlId) {
  switch (controlId) {
    case kDisplayTrill:
      return &StartupPreferences::displayTrill;
    case kOneClk:
      return &StartupPreferences::oneClk;
    case kExpand:
      return &StartupPreferences::expand;
    default:
      return nullptr;
  }
}

}  // namespace

void PreferencesDialogModel::Open(const StartupPreferences& values, std::string programDirectory) {
  values_ = values;
  programDirectory_ = std::move(programDirectory);
}

bool PreferencesDialogModel::ClickRadio(int controlId) {
  const auto [group, index] = FindRadio(controlId);
  if (group == nullptr) return false;
  // Clicking 1009, the second octave button, sets octave to 1.
  values_.*group->field = index;
  return true;
}

bool PreferencesDialogModel::ClickCheckBox(int controlId) {
  const auto field = CheckBoxField(controlId);
  if (field == nullptr) return false;
  // Any nonzero value counts as checked and becomes 0; only 0 becomes 1.
  values_.*field = values_.*field != 0 ? 0 : 1;
  return true;
}

bool PreferencesDialogModel::IsChecked(int controlId) const {
  // A radio button is checked when its group's value equals its index; a value outside the group's
  // range leaves every button of that group unchecked.
  if (const auto [group, index] = FindRadio(controlId); group != nullptr) {
    return values_.*group->field == index;
  }
  const auto field = CheckBoxField(controlId);
  return field != nullptr && values_.*field != 0;
}

void PreferencesDialogModel::RequestHelp(UrlOpener& opener) const {
  // A default topic is enough because HelpPageForF1 ignores it for the Preferences window and
  // opens kTopicPreferences' page.
  OpenHelpForF1(opener, programDirectory_, HelpWindow::Preferences, ContextHelpTopic{});
}

}  // namespace holvinde
