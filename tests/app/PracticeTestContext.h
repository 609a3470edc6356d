#pragma once

#include <cstdint>
#include <string>

#include "core/data/BuiltInFingerings.h"
#include "ui/dialogs/CPracticeDlg.h"

namespace holvinde::test {

// A Practice dialog's context over the built-in chart, keeping its progress
// in `folder`, at a fixed moment so that due dates do not depend on the
// clock of the machine that runs the test.
inline PracticeContext BuiltInPracticeContext(const std::string& folder) {
  PracticeContext context;
  FillBuiltIn(context.table);
  context.programDirectory = folder;
  context.clock = [] { return std::int64_t{1797319800}; };
  return context;
}

}  // namespace holvinde::test
