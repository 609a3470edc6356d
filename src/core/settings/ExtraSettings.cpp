#include "core/settings/ExtraSettings.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "core/io/AtomicFileWriter.h"
#include "core/io/RegularFileReader.h"

namespace holvinde {
namespace {

// Far more than the program writes; a file with more is damaged or foreign.
constexpr size_t kMaxExtraLines = 64;
constexpr size_t kMaxLineLength = 200;

// One line after the eight: where it starts, where its content ends and
// where its line end (LF, CR LF or a lone CR) ends.
struct ExtraLine {
  std::size_t start = 0;
  std::size_t contentEnd = 0;
  std::size_t end = 0;
  bool complete = true;
};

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

// The first lines after the eight, as many as are read.
std::vector<ExtraLine> ExtraLines(std::string_view text, bool whole) {
  std::vector<ExtraLine> lines;
  std::size_t at = PositionalLinesEnd(text);
  while (at < text.size() && lines.size() < kMaxExtraLines) {
    ExtraLine line;
    line.start = at;
    const std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) {
      line.contentEnd = line.end = text.size();
      // A line cut off by the read limit is not known whole.
      line.complete = whole;
    } else {
      line.contentEnd = end;
      line.end =
          end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    lines.push_back(line);
    at = line.end;
  }
  return lines;
}

// The setting a line holds, when the reader takes it.
std::optional<ExtraSetting> ReadExtraLine(std::string_view text, const ExtraLine& line) {
  if (!line.complete || line.contentEnd - line.start > kMaxLineLength) return std::nullopt;
  return ParseLine(text.substr(line.start, line.contentEnd - line.start));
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

ExtraSettings ReadExtraSettingsText(std::string_view text, bool whole) {
  ExtraSettings extras;
  for (const ExtraLine& line : ExtraLines(text, whole))
    if (const auto setting = ReadExtraLine(text, line); setting && !extras.Find(setting->key))
      extras.Set(setting->key, setting->value);
  return extras;
}

ExtraSettings ReadExtraSettingsFrom(std::istream& in) {
  std::string text(kSettingsReadLimit + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  const bool whole = text.size() <= kSettingsReadLimit;
  if (!whole) text.resize(kSettingsReadLimit);
  return ReadExtraSettingsText(text, whole);
}

ExtraSettings ReadExtraSettingsFile(const std::string& programDirectory) {
  const SettingsBytes bytes = ReadSettingsBytes(SettingsFilePath(programDirectory));
  if (bytes.result != SettingsFileResult::Ok) return {};
  return ReadExtraSettingsText(bytes.head, bytes.whole);
}

std::string FormatExtraSettings(const ExtraSettings& extras) {
  std::string text;
  for (const auto& entry : extras.Entries()) text += entry.key + "=" + entry.value + "\r\n";
  return text;
}

std::string RewriteSettingsText(std::string_view head, bool whole,
                                const StartupPreferences& preferences, const ExtraSetting& change) {
  std::string text = FormatSettingsText(preferences);
  const std::size_t kept = PositionalLinesEnd(head);
  const std::string_view rest = head.substr(kept);
  const std::string owned = change.key + "=" + change.value;
  // The line the reader takes for the key is the one that changes; its line
  // end stays as it was.
  const std::vector<ExtraLine> lines = ExtraLines(head, whole);
  for (const ExtraLine& line : lines) {
    const auto setting = ReadExtraLine(head, line);
    if (!setting || setting->key != change.key) continue;
    text.append(head.substr(kept, line.start - kept));
    text.append(owned);
    text.append(head.substr(line.contentEnd));
    return text;
  }
  // A new key goes last where the reader will see it there: the file ends
  // within what is read and within the count of lines. Otherwise it becomes
  // the first line after the eight, which the reader always sees.
  const bool endsUnterminated = !rest.empty() && rest.back() != '\n' && rest.back() != '\r';
  const std::size_t added = owned.size() + 2 + (endsUnterminated ? 2 : 0);
  if (whole && lines.size() < kMaxExtraLines && head.size() + added <= kSettingsReadLimit) {
    text.append(rest);
    if (endsUnterminated) text.append("\r\n");
    return text.append(owned).append("\r\n");
  }
  return text.append(owned).append("\r\n").append(rest);
}

SettingsFileResult WriteExtraSetting(const std::string& programDirectory,
                                     const StartupPreferences& preferences, std::string_view key,
                                     std::string_view value) {
  const ExtraSetting change{std::string(key), std::string(value)};
  const std::string path = SettingsFilePath(programDirectory);
  // The old file is read again here, as it is now, not as it was at start.
  SettingsBytes old = ReadSettingsBytes(path);
  if (old.result == SettingsFileResult::Unusable) return SettingsFileResult::Unusable;
  // Eight lines that do not end within what is read are no settings file's:
  // such a file is replaced whole.
  if (!old.whole && PositionalLinesEnd(old.head) >= old.head.size()) {
    old.head.clear();
    old.whole = true;
  }
  AtomicFileWriter file(path);
  if (!file.Open() || !file.Write(RewriteSettingsText(old.head, old.whole, preferences, change)))
    return SettingsFileResult::Unusable;
  if (!old.whole) {
    // What lies beyond the read limit is copied as it is, in pieces.
    RegularFileReader reader;
    if (!reader.Open(path)) return SettingsFileResult::Unusable;
    std::vector<char> buffer(kSettingsReadLimit);
    std::size_t skip = old.head.size();
    for (;;) {
      const long got = reader.Read(buffer.data(), buffer.size());
      if (got < 0) return SettingsFileResult::Unusable;
      if (got == 0) break;
      std::string_view piece(buffer.data(), static_cast<std::size_t>(got));
      const std::size_t skipped = std::min(skip, piece.size());
      piece.remove_prefix(skipped);
      skip -= skipped;
      if (!piece.empty() && !file.Write(piece)) return SettingsFileResult::Unusable;
    }
  }
  return file.Commit() ? SettingsFileResult::Ok : SettingsFileResult::Unusable;
}

SettingsFileResult WriteSettingsFile(const std::string& programDirectory,
                                     const StartupPreferences& preferences) {
  const std::string path = SettingsFilePath(programDirectory);
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return SettingsFileResult::Unusable;
  const std::string text = FormatSettingsText(preferences) +
                           FormatExtraSettings(ReadExtraSettingsFile(programDirectory));
  AtomicFileWriter file(path);
  const bool written = file.Open() && file.Write(text) && file.Commit();
  return written ? SettingsFileResult::Ok : SettingsFileResult::Unusable;
}

}  // namespace holvinde
