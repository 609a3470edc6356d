#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace holvinde::cli {

// holvinde-cli dump-builtin OUT
// Writes the built-in chart to OUT as File > Save Built-in does (a link is
// followed, a FIFO or device written into, the file's mode kept); OUT "-"
// writes the same bytes to `out`. Returns 0, 1 when the file cannot be
// written (its path, message and reason on err), or 2 when the arguments are
// bad.
int RunDumpBuiltInCommand(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err);

// The command's entry in holvinde-cli's command table.
CliCommand DumpBuiltInCommand();

}  // namespace holvinde::cli
