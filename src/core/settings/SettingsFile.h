#pragma once

#include <istream>
#include <string>

#include "core/settings/StartupPreferences.h"

namespace holvinde {

enum class SettingsFileResult : int {
  Ok = 0,
  Missing = 1,   // no settings file
  Unusable = 2,  // present but unreadable or a line fails its check; when writing: not saved
};

inline constexpr const char* kSettingsFileName = "holvinde.ini";

// The settings file's path: the program directory (ending in its separator)
// followed by "holvinde.ini".
std::string SettingsFilePath(const std::string& programDirectory);

// Reads settings lines from a stream. Lines are taken by position and
// checked by length, first and last character only; lines after the eighth
// are ignored. Returns Ok with the stream's values (missing lines keep their
// defaults), or Unusable with every field at its default when any of lines
// 1 to 8 fails its check or the stream fails while reading.
SettingsFileResult ReadSettingsFrom(std::istream& in, StartupPreferences& preferences);

// Reads "holvinde.ini" from the program directory into preferences: Ok with
// the file's values, Missing (no file) or Unusable (cannot be opened, or a
// line fails its check) with every field at its default.
SettingsFileResult ReadSettingsFile(const std::string& programDirectory,
                                    StartupPreferences& preferences);

// The eight lines of the settings file, each ended by CR LF.
std::string FormatSettingsText(const StartupPreferences& preferences);

// Replaces "holvinde.ini" in the program directory whole with the eight
// lines of preferences, keeping the file's extra "Key=value" lines after
// them (see ExtraSettings.h). Ok when the new file is in place; Unusable when it
// could not be written, in which case any earlier file is left untouched.
SettingsFileResult WriteSettingsFile(const std::string& programDirectory,
                                     const StartupPreferences& preferences);

}  // namespace holvinde
