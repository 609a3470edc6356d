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

// The "Key=value" lines among the first 64 lines after the eighth of a
// settings text (lines end at LF, CR LF or a lone CR; the eight positional
// lines end as SettingsFile.h says). Lines that do not have that form (a key
// of letters, digits or '_', then '=', a value of printable characters) or
// are longer than 200 bytes are ignored, as is a last line that `whole` says
// was cut off by the read limit. The first value of a repeated key counts.
ExtraSettings ReadExtraSettingsText(std::string_view text, bool whole);

// The same on the first kSettingsReadLimit bytes of a stream.
ExtraSettings ReadExtraSettingsFrom(std::istream& in);

// The extra lines of "holvinde.ini" in the program directory; none when the
// file is missing or cannot be read.
ExtraSettings ReadExtraSettingsFile(const std::string& programDirectory);

// The extra lines, each "Key=value" ended by CR LF.
std::string FormatExtraSettings(const ExtraSettings& extras);

// The new start of a settings file whose first bytes are `head` (the whole
// file when `whole`) with `change` written: the eight lines of preferences,
// then every byte that followed the old eight lines, unchanged, except for
// the line of `change`'s key: the line the reader takes for that key gets
// the new value (its line end kept), or, when there is none, "Key=value"
// CR LF is added at the end, where the reader sees it, or else as the first
// line after the eight (a file with 64 extra lines, or one reaching the
// read limit).
std::string RewriteSettingsText(std::string_view head, bool whole,
                                const StartupPreferences& preferences, const ExtraSetting& change);

// Stores one extra setting at once, keeping everything the user put in the
// file: "holvinde.ini" becomes RewriteSettingsText of its present content,
// followed by whatever lay beyond the read limit, copied unchanged (a file
// whose eight lines do not end within the limit is replaced whole). Used by
// commands that keep a choice without the Preferences dialog (View > Zoom,
// the instrument size, the pitch of A). Ok when the new file is in place;
// Unusable when it could not be written, or the old file could not be read
// to keep its lines, leaving any earlier file untouched; a folder, FIFO or
// device at the path is never written.
SettingsFileResult WriteExtraSetting(const std::string& programDirectory,
                                     const StartupPreferences& preferences, std::string_view key,
                                     std::string_view value);

}  // namespace holvinde
