// The fingering notation reader (Find Fingering's text field, `find` on the
// command line) on random text: it never crashes, a refusal always says why,
// and whatever it reads prints back in the notation as text that reads to
// the same fingering, and through a fingering code to the same pattern.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/data/FingeringPattern.h"
#include "core/data/NotationParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace holvinde;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const NotationReading reading = ReadFingeringNotation(text);
  if (!reading.ok) {
    if (reading.error.empty() || reading.error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (!reading.error.empty()) std::abort();

  const NotationReading again = ReadFingeringNotation(PatternNotation(reading.pattern));
  if (!again.ok || !(again.pattern == reading.pattern)) std::abort();

  const auto fromCode = PatternOfCode(CodeOfPattern(reading.pattern));
  if (!fromCode || !(*fromCode == reading.pattern)) std::abort();
  return 0;
}
