#pragma once

#include <string>

#include "core/settings/StartupPreferences.h"
#include "core/settings/UrlOpener.h"

namespace holvinde {

// What the Preferences dialog (template 172) does, without the window: it
// holds the seven values, takes clicks on its radio buttons and check boxes,
// and tells which of them are checked. The window sets its controls from
// IsChecked after every click, so controls and values always agree and OK
// leaves with what the controls show. Every combination is accepted.
class PreferencesDialogModel {
 public:
  // Opening: the dialog shows these values; its Help opens pages from the
  // program directory's help folder.
  void Open(const StartupPreferences& values, std::string programDirectory);

  const StartupPreferences& Values() const { return values_; }

  // A click on a radio button stores the index of that button in its group's
  // value. False for an id that is no radio button of the dialog.
  bool ClickRadio(int controlId);
  // A click on a check box flips its value. False for an id that is no check
  // box of the dialog.
  bool ClickCheckBox(int controlId);
  // Whether the radio button or check box shows as checked.
  bool IsChecked(int controlId) const;

  // The Help button and F1: open "hidc_pref".
  void RequestHelp(UrlOpener& opener) const;

 private:
  StartupPreferences values_;
  std::string programDirectory_;
};

}  // namespace holvinde
