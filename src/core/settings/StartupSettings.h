#pragma once

#include <string>

#include "core/settings/ExtraSettings.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/StartupPreferences.h"

namespace holvinde {

// What start-up takes from the settings file: the browser's first options,
// the initial file to show, and whether to warn of an unusable file once the
// window is up.
struct StartupSettings {
  StartupPreferences preferences;  // the file's values, or the defaults
  SettingsFileResult result = SettingsFileResult::Missing;
  // The lines after the eighth; read even when the eight lines are unusable,
  // since each is checked on its own.
  ExtraSettings extras;

  int recorderType() const { return preferences.type; }
  int octave() const { return preferences.octave; }
  bool displayTrill() const { return preferences.displayTrill != 0; }
  bool largeTextPanel() const { return preferences.expand != 0; }
  int enharmonicMode() const { return preferences.enharmonics; }
  bool singleClickInfoBox() const { return preferences.oneClk != 0; }
  InitialFileDisplay initialFile() const {
    return static_cast<InitialFileDisplay>(preferences.file);
  }
  // A missing file is a normal first start and gives no message.
  bool warnUnusable() const { return result == SettingsFileResult::Unusable; }
};

// Reads "holvinde.ini" from the program directory for start-up.
StartupSettings ReadStartupSettings(const std::string& programDirectory);

}  // namespace holvinde
