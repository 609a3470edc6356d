#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace holvinde::cli {

// holvinde-cli show [--file FILE] [--type alto|soprano|bass]
//                   [--names full|normal|flat|sharp] [--hide-trills] NOTE OCTAVE
// With --file, the file's set is shown in place of the built-in chart, loaded
// as Load External does (its R record sets the type unless --type is given;
// refused records are counted on err). Returns the exit code: 0, or 2 for bad
// arguments or a file that cannot be read (one line on err).
int RunShowCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The command's entry in holvinde-cli's command table.
CliCommand ShowCommand();

}  // namespace holvinde::cli
