#pragma once

namespace holvinde {

// Caption of every message box about the settings file (warning icon).
inline constexpr const char* kIniErrorCaption = "Holvinde - INI file error";

// Shown once the window is up when the settings file was unusable at start.
inline constexpr const char* kUnusableSettingsText =
    "Invalid HOLVINDE.INI file. Cannot determine user preferences.\n"
    "\n"
    "Please use File->Preferences menu to reset preferences; then exit and restart program.\n"
    "\n"
    "If you continue to get this msg, please see Preferences section of Help for more "
    "detailed instruction.\n";

// Shown when OK in the Preferences dialog could not save the file.
inline constexpr const char* kSettingsSaveFailedText =
    "Unable to save preferences - cannot create holvinde.ini file";

}  // namespace holvinde
