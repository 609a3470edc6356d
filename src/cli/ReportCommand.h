#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace holvinde::cli {

// holvinde-cli report [the options of --help] OUT
// Writes the report that File > Report... writes, with the dialog's start
// values unless options say otherwise, for note F (note 0) of octave 1 of the
// built-in chart or of FILE; text or RTF by --format or OUT's extension, a
// text report to `out` when OUT is "-". Picture libraries come from the
// program directory. Returns 0, 1 when the report was not written (the
// messages on err), or 2 for bad arguments or a FILE that cannot be read.
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The same with the picture libraries taken from `programDirectory` (ending
// in '/').
int RunReportCommand(const std::vector<std::string>& args, const std::string& programDirectory,
                     std::ostream& out, std::ostream& err);

}  // namespace holvinde::cli

namespace holvinde::cli {

// The command's entry in holvinde-cli's command table.
CliCommand ReportCommand();

}  // namespace holvinde::cli
