#include "core/settings/SettingsFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/io/RegularFileReader.h"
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

constexpr int kPositionalLineCount = 8;

constexpr LineRule kLineRules[kPositionalLineCount] = {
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

// The line of `text` that starts at `at`, without its line end; `at` moves
// past the line end. A line ends at an LF, or at a CR together with the one
// character after it; the last line needs no line end.
std::string_view NextSettingsLine(std::string_view text, std::size_t& at) {
  std::size_t end = text.find_first_of("\r\n", at);
  if (end == std::string_view::npos) end = text.size();
  const std::string_view line = text.substr(at, end - at);
  at = std::min(text.size(), end < text.size() && text[end] == '\r' ? end + 2 : end + 1);
  return line;
}

}  // namespace

std::string SettingsFilePath(const std::string& programDirectory) {
  return programDirectory + kSettingsFileName;
}

SettingsBytes ReadSettingsBytes(const std::string& path) {
  SettingsBytes bytes;
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::status(path, error))) return bytes;
  bytes.result = SettingsFileResult::Unusable;
  // A folder, FIFO or device at the path is no settings file; a FIFO is not
  // even opened in a way that would wait for a writer.
  RegularFileReader reader;
  if (!reader.Open(path)) return bytes;
  bytes.head.resize(kSettingsReadLimit + 1);
  std::size_t got = 0;
  // One byte more than is kept tells whether there is more.
  while (got < bytes.head.size()) {
    const long n = reader.Read(bytes.head.data() + got, bytes.head.size() - got);
    if (n < 0) return bytes;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.whole = got <= kSettingsReadLimit;
  bytes.head.resize(std::min(got, kSettingsReadLimit));
  bytes.result = SettingsFileResult::Ok;
  return bytes;
}

std::size_t PositionalLinesEnd(std::string_view text) {
  std::size_t at = 0;
  for (int line = 0; line < kPositionalLineCount && at < text.size(); ++line)
    NextSettingsLine(text, at);
  return at;
}

SettingsFileResult ParseSettingsText(std::string_view text, StartupPreferences& preferences) {
  preferences = StartupPreferences{};
  bool valid = true;
  int lineNumber = 0;
  std::size_t at = 0;
  while (lineNumber < kPositionalLineCount && at < text.size()) {
    const std::string_view line = NextSettingsLine(text, at);
    ++lineNumber;
    const char first = line.empty() ? '\0' : line.front();
    const char last = line.empty() ? '\0' : line.back();
    if (!AcceptLine(lineNumber, line.size(), first, last, preferences)) valid = false;
  }
  if (!valid) {
    preferences = StartupPreferences{};
    return SettingsFileResult::Unusable;
  }
  return SettingsFileResult::Ok;
}

SettingsFileResult ReadSettingsFrom(std::istream& in, StartupPreferences& preferences) {
  std::string text(kSettingsReadLimit, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  const SettingsFileResult result = ParseSettingsText(text, preferences);
  if (in.bad()) {
    preferences = StartupPreferences{};
    return SettingsFileResult::Unusable;
  }
  return result;
}

SettingsFileResult ReadSettingsFile(const std::string& programDirectory,
                                    StartupPreferences& preferences) {
  preferences = StartupPreferences{};
  const SettingsBytes bytes = ReadSettingsBytes(SettingsFilePath(programDirectory));
  if (bytes.result != SettingsFileResult::Ok) return bytes.result;
  return ParseSettingsText(bytes.head, preferences);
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

}  // namespace holvinde
