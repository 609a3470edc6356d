// Reference resolution, trill display, marker and text notation on random
// codes against a table of random codes.
#include <cstdlib>

#include "FuzzInput.h"
#include "core/data/FingeringCode.h"
#include "core/data/FingeringNotation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  holvinde::fuzz::FuzzInput in(data, size);
  static holvinde::FingeringTable table;
  table.Clear();
  // A handful of slots near the shown note and its neighbours get codes.
  const int noteBase = in.Number(0, 41) * 100;
  for (int i = 0, n = in.Number(0, 12); i < n; ++i) {
    const int slot = (in.Number(0, 40) * 100 + in.Number(0, 99)) % holvinde::kSlotCount;
    table.SetCode(slot, in.Line());
  }
  const std::string code = in.Line();
  const bool displayTrill = in.Number(0, 1) == 1;
  const auto resolved = holvinde::ResolveFingeringCode(table, code, noteBase);
  const std::string drawn =
      holvinde::ApplyTrillDisplay(resolved.code, resolved.direction, displayTrill);
  if (drawn.size() != resolved.code.size()) std::abort();
  const std::string marker = holvinde::DirectionMarker(drawn, resolved.direction);
  if (!displayTrill && !marker.empty()) std::abort();  // hidden trill fingers never get a marker
  (void)holvinde::FingeringTextNotation(drawn);
  return 0;
}
