// The "Key=value" lines after the eighth line of holvinde.ini on random
// bytes: whatever is read has the documented form (a key of letters, digits
// and '_', a value of printable characters), no key twice, within the count
// and length limits, and writes back as lines that read the same.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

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
  return 0;
}
