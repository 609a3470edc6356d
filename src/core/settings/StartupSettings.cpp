#include "core/settings/StartupSettings.h"

namespace holvinde {

StartupSettings ReadStartupSettings(const std::string& programDirectory) {
  StartupSettings settings;
  // The file is read once, in large pieces and up to the read limit.
  const SettingsBytes bytes = ReadSettingsBytes(SettingsFilePath(programDirectory));
  settings.result = bytes.result;
  if (bytes.result != SettingsFileResult::Ok) return settings;
  settings.result = ParseSettingsText(bytes.head, settings.preferences);
  settings.extras = ReadExtraSettingsText(bytes.head, bytes.whole);
  return settings;
}

}  // namespace holvinde
