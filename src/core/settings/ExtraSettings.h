#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/SettingsFile.h"
#include "core/settings/StartupPreferences.h"

namespace holvinde {

// Preferences that came after the eight positional lines of the settings
// file: one "Key=value" line each (zoom, instrument size, reference pitch ...).
// Older readers stop after the eighth line, so these lines never disturb them.
struct ExtraSetting {
  std::string key;
  std::string value;
  bool operator==(const ExtraSetting&) const = default;
};

class ExtraSettings {
 public:
  // The value stored for key, or nothing.
  std::optional<std::string> Find(std::string_view key) const;
  // The value of key as a whole number within [lowest, highest]; nothing when
  // the key is absent or its value is not such a number.
  std::optional<int> FindInt(std::string_view key, int lowest, int highest) const;
  // Sets key to value, replacing an earlier value; a new key goes last.
  void Set(std::string_view key, std::string_view value);
  const std::vector<ExtraSetting>& Entries() const { return entries_; }
  bool operator==(const ExtraSettings&) const = default;

 private:
  std::vector<ExtraSetting> entries_;
};

// The "Key=value" lines after the eighth line of a settings text. Lines that
// do not have that form (a key of letters, digits or '_', then '=', a value
// of printable characters) are ignored, as are lines beyond a sane limit of
// count and length, so a damaged file costs no memory. The first value of a
// repeated key counts.
ExtraSettings ReadExtraSettingsFrom(std::istream& in);

// The extra lines of "holvinde.ini" in the program directory; none when the
// file is missing or cannot be read.
ExtraSettings ReadExtraSettingsFile(const std::string& programDirectory);

// The extra lines, each "Key=value" ended by CR LF.
std::string FormatExtraSettings(const ExtraSettings& extras);

// Replaces "holvinde.ini" whole with the eight lines of preferences followed
// by the extra lines. Ok when the new file is in place; Unusable when it could
// not be written, leaving any earlier file untouched.
SettingsFileResult WriteSettingsFile(const std::string& programDirectory,
                                     const StartupPreferences& preferences,
                                     const ExtraSettings& extras);

// Stores one extra setting at once: the file gets the given eight lines and
// its own extra lines with key set to value. Used by commands that keep a
// choice without the Preferences dialog (View > Zoom).
SettingsFileResult WriteExtraSetting(const std::string& programDirectory,
                                     const StartupPreferences& preferences, std::string_view key,
                                     std::string_view value);

}  // namespace holvinde
