#pragma once

#include <string>

#include "core/settings/HelpTopics.h"
#include "core/settings/PreferencesDialogModel.h"
#include "core/settings/StartupPreferences.h"

namespace holvinde {

// What the Preferences command needs from the window.
class PreferencesUi {
 public:
  virtual ~PreferencesUi() = default;
  // Runs the Preferences dialog modally over the model; true when it closed
  // with OK, false for Cancel or the close box.
  virtual bool RunPreferencesDialog(PreferencesDialogModel& dialog) = 0;
  // A message box with the warning icon and an OK button.
  virtual void ShowWarning(const std::string& text, const std::string& caption) = 0;
};

enum class PreferencesOutcome { Cancelled, Saved, SaveFailed };

// File > Preferences...: sets the topic "hidc_pref", opens the dialog on the
// current preferences and, on OK, keeps the dialog's values in preferences
// and rewrites all eight lines of "holvinde.ini". A failed save shows the
// INI warning; the new values stay in memory either way. On Cancel nothing
// changes. The browser's current display is never touched here.
PreferencesOutcome RunPreferencesCommand(ContextHelpTopic& topic, StartupPreferences& preferences,
                                         PreferencesDialogModel& dialog,
                                         const std::string& programDirectory, PreferencesUi& ui);

}  // namespace holvinde
