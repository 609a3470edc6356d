#pragma once

// Writing the built-in chart as a fingering file (File > Save Built-in...).

#include <string>
#include <system_error>
#include <vector>

#include "core/data/FingeringTable.h"
#include "core/files/FileMessage.h"

namespace holvinde {

// The whole dump of a table that holds the built-in chart: 26 lines of
// caption, headings, type and ReadMe records, then per note a separator, a
// note comment, its N record and its F, "* Referenced by: " and I lines. Every
// line ends in CR LF. Reads slots 0..3599 and the headings.
std::string BuiltInDumpText(const FingeringTable& table);

struct SaveBuiltInResult {
  bool written = false;
  // Message boxes to show when the file could not be written.
  std::vector<FileMessage> messages;
  // Why it could not be written, in the system's words.
  std::error_code error;
  // Shown once in the message field at the next repaint; empty unless written.
  std::string loadMessage;
};

// Writes the built-in chart to `path`, whole or not at all. When `builtInView`
// is false (a file's set is on view), the built-in chart is put in place in
// `live` for the writing (live copied into `saved`, cleared, filled) and the
// live set is then restored exactly; `saved` is left holding that copy. When
// `builtInView` is true, `live` already holds the chart and `saved` (the
// file's set kept aside) is not touched. The External ReadMe button keeps its
// state either way.
SaveBuiltInResult SaveBuiltIn(const std::string& path, FingeringTable& live, FingeringTable& saved,
                              bool builtInView);

}  // namespace holvinde
