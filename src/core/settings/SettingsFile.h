#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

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

// The most of a settings file that is read: the program's own lines take a
// few hundred bytes, and a huge or endless file must not hold up the start.
// What lies beyond is ignored (and kept when the file is rewritten).
inline constexpr std::size_t kSettingsReadLimit = 64 * 1024;

// The first bytes of a settings file, read in large pieces.
struct SettingsBytes {
  // Ok when read; Missing (no file); Unusable (no regular file, or it
  // cannot be opened or read).
  SettingsFileResult result = SettingsFileResult::Missing;
  std::string head;    // at most kSettingsReadLimit bytes
  bool whole = false;  // head is the whole file
};
SettingsBytes ReadSettingsBytes(const std::string& path);

// Where the eight positional lines of a settings text end: the offset after
// the eighth line's end, or the text's size when it has fewer lines. A line
// ends at an LF, or at a CR together with the one character after it.
std::size_t PositionalLinesEnd(std::string_view text);

// Checks the eight positional lines of a settings text. Lines are taken by
// position and checked by length, first and last character only; lines
// after the eighth are ignored. Returns Ok with the text's values (missing
// lines keep their defaults), or Unusable with every field at its default
// when any of lines 1 to 8 fails its check.
SettingsFileResult ParseSettingsText(std::string_view text, StartupPreferences& preferences);

// The same on the first kSettingsReadLimit bytes of a stream (Unusable too
// when the stream fails while reading).
SettingsFileResult ReadSettingsFrom(std::istream& in, StartupPreferences& preferences);

// Reads "holvinde.ini" from the program directory into preferences: Ok with
// the file's values, Missing (no file) or Unusable (cannot be opened, or a
// line fails its check) with every field at its default.
SettingsFileResult ReadSettingsFile(const std::string& programDirectory,
                                    StartupPreferences& preferences);

// The eight lines of the settings file, each ended by CR LF.
std::string FormatSettingsText(const StartupPreferences& preferences);

// Replaces "holvinde.ini" in the program directory whole, as the
// Preferences dialog's OK does: its eight lines of preferences, then the
// extra settings the file held, one "Key=value" line each (see
// ExtraSettings.h); any other line goes, so OK clears a damaged file. Ok
// when the new file is in place; Unusable when it could not be written (or
// a folder, FIFO or device is at the path), in which case any earlier file
// is left untouched.
SettingsFileResult WriteSettingsFile(const std::string& programDirectory,
                                     const StartupPreferences& preferences);

}  // namespace holvinde
