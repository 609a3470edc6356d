#include "core/settings/ExtraSettings.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/io/AtomicFileWriter.h"

namespace holvinde {
namespace {

constexpr int kPositionalLines = 8;
// Far more than the program writes; a file with more is damaged or foreign.
constexpr size_t kMaxExtraLines = 64;
constexpr size_t kMaxLineLength = 200;

bool IsKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsValidKey(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key)
    if (!IsKeyCharacter(c)) return false;
  return true;
}

bool IsValidValue(std::string_view value) {
  for (char c : value)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

// Splits "Key=value" into its parts; nothing when the line has another form.
std::optional<ExtraSetting> ParseLine(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const auto key = line.substr(0, equals);
  const auto value = line.substr(equals + 1);
  if (!IsValidKey(key) || !IsValidValue(value)) return std::nullopt;
  return ExtraSetting{std::string(key), std::string(value)};
}

}  // namespace

std::optional<std::string> ExtraSettings::Find(std::string_view key) const {
  for (const auto& entry : entries_)
    if (entry.key == key) return entry.value;
  return std::nullopt;
}

std::optional<int> ExtraSettings::FindInt(std::string_view key, int lowest, int highest) const {
  const auto text = Find(key);
  if (!text || text->empty()) return std::nullopt;
  int value = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

void ExtraSettings::Set(std::string_view key, std::string_view value) {
  for (auto& entry : entries_) {
    if (entry.key == key) {
      entry.value = std::string(value);
      return;
    }
  }
  entries_.push_back({std::string(key), std::string(value)});
}

ExtraSettings ReadExtraSettingsFrom(std::istream& in) {
  ExtraSettings extras;
  int lineNumber = 0;
  size_t extraLines = 0;
  std::string line;
  bool tooLong = false;
  auto endLine = [&] {
    ++lineNumber;
    if (lineNumber > kPositionalLines && !tooLong) {
      ++extraLines;
      if (const auto setting = ParseLine(line); setting && !extras.Find(setting->key))
        extras.Set(setting->key, setting->value);
    }
    line.clear();
    tooLong = false;
  };
  // The eight positional lines end at CR or LF with one character after a CR
  // swallowed; the extra lines accept CR LF and LF alike.
  for (int c = in.get(); c != std::char_traits<char>::eof() && extraLines < kMaxExtraLines;
       c = in.get()) {
    if (c == '\n') {
      endLine();
    } else if (c == '\r') {
      endLine();
      if (lineNumber <= kPositionalLines || in.peek() == '\n') in.get();
    } else if (line.size() < kMaxLineLength) {
      line.push_back(static_cast<char>(c));
    } else {
      tooLong = true;
    }
  }
  if (!line.empty() && extraLines < kMaxExtraLines) endLine();
  return extras;
}

ExtraSettings ReadExtraSettingsFile(const std::string& programDirectory) {
  const std::string path = SettingsFilePath(programDirectory);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return {};
  return ReadExtraSettingsFrom(in);
}

std::string FormatExtraSettings(const ExtraSettings& extras) {
  std::string text;
  for (const auto& entry : extras.Entries()) text += entry.key + "=" + entry.value + "\r\n";
  return text;
}

SettingsFileResult WriteSettingsFile(const std::string& programDirectory,
                                     const StartupPreferences& preferences,
                                     const ExtraSettings& extras) {
  AtomicFileWriter file(SettingsFilePath(programDirectory));
  const bool written = file.Open() &&
                       file.Write(FormatSettingsText(preferences) + FormatExtraSettings(extras)) &&
                       file.Commit();
  return written ? SettingsFileResult::Ok : SettingsFileResult::Unusable;
}

SettingsFileResult WriteExtraSetting(const std::string& programDirectory,
                                     const StartupPreferences& preferences, std::string_view key,
                                     std::string_view value) {
  ExtraSettings extras = ReadExtraSettingsFile(programDirectory);
  extras.Set(key, value);
  return WriteSettingsFile(programDirectory, preferences, extras);
}

}  // namespace holvinde
