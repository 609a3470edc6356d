#include "core/settings/SettingsFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/settings/ExtraSettings.h"

namespace holvinde {
namespace {

// The check of one of lines 1 to 8: exact length, first character, and for
// the key lines the highest digit allowed as the last character, which is
// the field's value.
struct LineRule {
  size_t length;
  char first;
  char highestDigit;  // 0 for line 1, whose last character is not examined
  int StartupPreferences::*field;
};

constexpr LineRule kLineRules[8] = {
    {10, '[', 0, nullptr},
    {6, 'T', '2', &StartupPreferences::type},
    {8, 'O', '2', &StartupPreferences::octave},
    {14, 'D', '1', &StartupPreferences::displayTrill},
    {13, 'E', '3', &StartupPreferences::enharmonics},
    {8, 'O', '1', &StartupPreferences::oneClk},
    {8, 'E', '1', &StartupPreferences::expand},
    {6, 'F', '5', &StartupPreferences::file},
};

// Checks line number (1-based) and stores an accepted key line's value.
bool AcceptLine(int number, size_t length, char first, char last, StartupPreferences& prefs) {
  const LineRule& rule = kLineRules[number - 1];
  if (length != rule.length || first != rule.first) return false;
  if (rule.field == nullptr) return true;
  if (last < '0' || last > rule.highestDigit) return false;
  prefs.*rule.field = last - '0';
  return true;
}

}  // namespace

std::string SettingsFilePath(const std::string& programDirectory) {
  return programDirectory + kSettingsFileName;
}

SettingsFileResult ReadSettingsFrom(std::istream& in, StartupPreferences& preferences) {
  preferences = StartupPreferences{};
  bool valid = true;
  int lineNumber = 0;
  size_t length = 0;
  char first = 0;
  char last = 0;
  auto endLine = [&] {
    ++lineNumber;
    if (!AcceptLine(lineNumber, length, first, last, preferences)) valid = false;
    length = 0;
  };
  // Only the length and the two end characters of a line matter, so the
  // lines are scanned rather than stored: a huge line costs no memory.
  constexpr int kLastCheckedLine = 8;
  for (int c = in.get(); c != std::char_traits<char>::eof() && lineNumber < kLastCheckedLine;
       c = in.get()) {
    if (c == '\n') {
      endLine();
    } else if (c == '\r') {
      endLine();
      in.get();  // the one character after a CR belongs to the line end
    } else {
      if (length == 0) first = static_cast<char>(c);
      last = static_cast<char>(c);
      ++length;
    }
  }
  if (length > 0 && lineNumber < kLastCheckedLine) endLine();  // last line without a line end
  if (in.bad()) valid = false;
  if (!valid) {
    preferences = StartupPreferences{};
    return SettingsFileResult::Unusable;
  }
  return SettingsFileResult::Ok;
}

SettingsFileResult ReadSettingsFile(const std::string& programDirectory,
                                    StartupPreferences& preferences) {
  preferences = StartupPreferences{};
  const std::string path = SettingsFilePath(programDirectory);
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return SettingsFileResult::Missing;
  // A folder or device at the path cannot be opened as a settings file (and
  // opening a pipe would wait for a writer).
  if (!std::filesystem::is_regular_file(status)) return SettingsFileResult::Unusable;
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return SettingsFileResult::Unusable;
  return ReadSettingsFrom(in, preferences);
}

std::string FormatSettingsText(const StartupPreferences& preferences) {
  auto flag = [](int value) { return value != 0 ? "1" : "0"; };
  std::string text = "[Settings]\r\n";
  text += "Type=" + std::to_string(preferences.type) + "\r\n";
  text += "Octave=" + std::to_string(preferences.octave) + "\r\n";
  text += std::string("DisplayTrill=") + flag(preferences.displayTrill) + "\r\n";
  text += "Enharmonics=" + std::to_string(preferences.enharmonics) + "\r\n";
  text += std::string("OneClk=") + flag(preferences.oneClk) + "\r\n";
  text += std::string("Expand=") + flag(preferences.expand) + "\r\n";
  text += "File=" + std::to_string(preferences.file) + "\r\n";
  return text;
}

SettingsFileResult WriteSettingsFile(const std::string& programDirectory,
                                     const StartupPreferences& preferences) {
  return WriteSettingsFile(programDirectory, preferences, ReadExtraSettingsFile(programDirectory));
}

}  // namespace holvinde
