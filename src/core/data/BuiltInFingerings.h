#pragma once

#include "core/data/FingeringTable.h"

namespace holvinde {

// Writes the built-in chart into the table: clears every shade flag, sets the
// default headings, writes the chart's 175 codes and 84 info texts, and empties
// slot 4000 (the chart has no External ReadMe). It does not empty other slots,
// so callers Clear the table first. Hiding the window's External ReadMe button
// is the caller's part.
void FillBuiltIn(FingeringTable& table);

}  // namespace holvinde
