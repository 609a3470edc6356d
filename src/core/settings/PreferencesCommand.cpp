/*
 * Runs File > Preferences. It sets the help topic, runs the dialog through PreferencesUi, saves
 * the accepted values with WriteSettingsFile and reports one of three outcomes.
 */
#include "core/settings/PreferencesCommand.h"

#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsMessages.h"

namespace holvinde {

PreferencesOutcome RunPreferencesCommand(ContextHelpTopic& topic, StartupPreferences& preferences,
                                         PreferencesDialogModel& dialog,
                                         const std::string& programDirectory, PreferencesUi& ui) {
  topic.SetTopic(kTopicPreferences);
  dialog.Open(preferences, programDirectory);
  if (!ui.RunPreferencesDialog(dialog)) return PreferencesOutcome::Cancelled;
  // The values are adopted before the save is tried, so a failed write still leaves them in
  // memory.
  preferences = dialog.Values();
  if (WriteSettingsFile(programDirectory, preferences) != SettingsFileResult::Ok) {
    ui.ShowWarning(kSettingsSaveFailedText, kIniErrorCaption);
    return PreferencesOutcome::SaveFailed;
  }
  return PreferencesOutcome::Saved;
}

}  // namespace holvinde
