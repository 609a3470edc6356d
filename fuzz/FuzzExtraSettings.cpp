// The "Key=value" lines after the eighth line of holvinde.ini on random
// bytes: whatever is read has the documented form (a key of letters, digits
// and '_', a value of printable characters), no key twice, within the count
// and length limits, and writes back as lines that read the same. Writing a
// value into the bytes changes only that key's line (or adds it) and keeps
// every other byte after the eight lines; the other keys read as before.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "core/settings/ExtraSettings.h"

namespace {

// Generous bounds: a reader that keeps more than this has lost its limits.
constexpr std::size_t kMostLines = 64;
constexpr std::size_t kLongestLine = 200;

bool IsKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsPrintable(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x20 && u != 0x7f;
}

bool HasLineEnd(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

// Rewrites `bytes` as holvinde.ini with Zoom set.
void CheckRewrite(std::string_view bytes, const holvinde::ExtraSettings& before) {
  using namespace holvinde;
  if (bytes.size() > kSettingsReadLimit) return;
  const StartupPreferences preferences{.type = 1, .file = 3};
  const std::string eight = FormatSettingsText(preferences);
  const std::string_view rest = bytes.substr(PositionalLinesEnd(bytes));

  const std::string written =
      RewriteSettingsText(bytes, true, preferences, ExtraSetting{"Zoom", "200"});
  if (!written.starts_with(eight)) std::abort();
  StartupPreferences read;
  if (ParseSettingsText(written, read) != SettingsFileResult::Ok || !(read == preferences))
    std::abort();
  const ExtraSettings after = ReadExtraSettingsText(written, written.size() <= kSettingsReadLimit);
  if (after.Find("Zoom") != "200") std::abort();

  // Between what the two share at their start and at their end, the old
  // bytes are part of one line at most, and the new ones the Zoom line.
  const std::string_view newRest = std::string_view(written).substr(eight.size());
  std::size_t prefix = 0;
  while (prefix < rest.size() && prefix < newRest.size() && rest[prefix] == newRest[prefix])
    ++prefix;
  std::size_t suffix = 0;
  while (suffix < rest.size() - prefix && suffix < newRest.size() - prefix &&
         rest[rest.size() - 1 - suffix] == newRest[newRest.size() - 1 - suffix])
    ++suffix;
  const std::string_view oldMiddle = rest.substr(prefix, rest.size() - prefix - suffix);
  const std::string_view newMiddle = newRest.substr(prefix, newRest.size() - prefix - suffix);
  if (HasLineEnd(oldMiddle)) std::abort();
  if (newMiddle.size() > std::string_view("\r\nZoom=200\r\n").size()) std::abort();
  for (char c : newMiddle)
    if (std::string_view("\r\nZoom=200").find(c) == std::string_view::npos) std::abort();

  // The other keys read as before, unless the new line had to go first in
  // a file whose extra lines fill what the reader reads.
  const bool wentFirst = !before.Find("Zoom") && newRest.starts_with("Zoom=200\r\n") &&
                         !rest.starts_with("Zoom=200\r\n");
  if (wentFirst) return;
  for (const ExtraSetting& entry : before.Entries())
    if (entry.key != "Zoom" && after.Find(entry.key) != entry.value) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace holvinde;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const ExtraSettings extras = ReadExtraSettingsFrom(in);

  if (extras.Entries().size() > kMostLines) std::abort();
  std::set<std::string> keys;
  for (const ExtraSetting& entry : extras.Entries()) {
    if (entry.key.empty() || entry.key.size() + 1 + entry.value.size() > kLongestLine) std::abort();
    for (char c : entry.key)
      if (!IsKeyChar(c)) std::abort();
    for (char c : entry.value)
      if (!IsPrintable(c)) std::abort();
    if (!keys.insert(entry.key).second) std::abort();
    if (extras.Find(entry.key) != entry.value) std::abort();
  }

  // Written after eight empty positional lines, the extra lines read back.
  std::istringstream again(std::string(8, '\n') + FormatExtraSettings(extras));
  if (!(ReadExtraSettingsFrom(again) == extras)) std::abort();

  CheckRewrite(std::string_view(reinterpret_cast<const char*>(data), size), extras);
  return 0;
}
