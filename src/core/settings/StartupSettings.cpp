#include "core/settings/StartupSettings.h"

namespace holvinde {

StartupSettings ReadStartupSettings(const std::string& programDirectory) {
  StartupSettings settings;
  settings.result = ReadSettingsFile(programDirectory, settings.preferences);
  settings.extras = ReadExtraSettingsFile(programDirectory);
  return settings;
}

}  // namespace holvinde
