// The settings reader on random bytes, against a plain model of the format:
// lines end at LF, or at CR together with the one character after it; lines
// 1 to 8 are checked by length, first and last character; later lines are
// ignored. The result and the preferences must agree with the model, and the
// preferences read must write and read back unchanged.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings/SettingsFile.h"

namespace {

using namespace holvinde;

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\n' || c == '\r') {
      lines.push_back(line);
      line.clear();
      if (c == '\r') ++i;  // the character after a CR belongs to the line end
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

struct Rule {
  std::size_t length;
  char first;
  char highest;  // 0: the last character is not examined
  int StartupPreferences::*field;
};

constexpr Rule kRules[8] = {
    {10, '[', 0, nullptr},
    {6, 'T', '2', &StartupPreferences::type},
    {8, 'O', '2', &StartupPreferences::octave},
    {14, 'D', '1', &StartupPreferences::displayTrill},
    {13, 'E', '3', &StartupPreferences::enharmonics},
    {8, 'O', '1', &StartupPreferences::oneClk},
    {8, 'E', '1', &StartupPreferences::expand},
    {6, 'F', '5', &StartupPreferences::file},
};

SettingsFileResult Model(const std::string& bytes, StartupPreferences& prefs) {
  prefs = StartupPreferences{};
  const std::vector<std::string> lines = SplitLines(bytes);
  for (std::size_t i = 0; i < lines.size() && i < 8; ++i) {
    const Rule& rule = kRules[i];
    const std::string& line = lines[i];
    const bool ok = line.size() == rule.length && line.front() == rule.first &&
                    (rule.highest == 0 || (line.back() >= '0' && line.back() <= rule.highest));
    if (!ok) {
      prefs = StartupPreferences{};
      return SettingsFileResult::Unusable;
    }
    if (rule.field) prefs.*rule.field = line.back() - '0';
  }
  return SettingsFileResult::Ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::istringstream in(bytes);
  StartupPreferences read;
  const SettingsFileResult result = ReadSettingsFrom(in, read);
  StartupPreferences expected;
  if (result != Model(bytes, expected) || !(read == expected)) std::abort();

  // What was read writes back as a file that reads the same.
  std::istringstream again(FormatSettingsText(read));
  StartupPreferences reread;
  if (ReadSettingsFrom(again, reread) != SettingsFileResult::Ok || !(read == reread)) std::abort();
  return 0;
}
