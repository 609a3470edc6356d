#pragma once

// Writing the built-in chart as a fingering file (File > Save Built-in...).

#include <string>
#include <string_view>

#include "core/data/FingeringTable.h"
#include "core/files/FileMessage.h"
#include "core/io/Outcome.h"

namespace holvinde {

// The whole dump of a table that holds the built-in chart: 26 lines of
// caption, headings, type and ReadMe records, then per note a separator, a
// note comment, its N record and its F, "* Referenced by: " and I lines. Every
// line ends in CR LF. Reads slots 0..3599 and the headings.
std::string BuiltInDumpText(const FingeringTable& table);

// Shown once in the message field after the built-in chart was written.
inline constexpr std::string_view kBuiltInSavedMessage =
    "BuiltIn Fingerings written successfully to disk";

// Writes the built-in chart to `path`, whole or not at all. When `builtInView`
// is false (a file's set is on view), the built-in chart is put in place in
// `live` for the writing (live copied into `saved`, cleared, filled) and the
// live set is then restored exactly; `saved` is left holding that copy. When
// `builtInView` is true, `live` already holds the chart and `saved` (the
// file's set kept aside) is not touched. The External ReadMe button keeps its
// state either way. A failure says "Cannot open output file" or "Cannot
// write output file" (a message box titled kFileIoErrorTitle), with the path
// and the system's reason.
Outcome SaveBuiltIn(const std::string& path, FingeringTable& live, FingeringTable& saved,
                    bool builtInView);

}  // namespace holvinde
