#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace holvinde::cli {

// holvinde-cli check FILE...
// Loads each file as Load External does and prints its log as it is made, as
// "hvdlog.txt" would hold it, followed by a newline; no log file is written.
// Returns 0 when no file has a refused record, 1 when any has, 2 when a file
// cannot be used (missing, unreadable, no regular file, UTF-16 or UTF-32; its path,
// message and reason on err) or the arguments are bad.
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The command's entry in holvinde-cli's command table.
CliCommand CheckCommand();

}  // namespace holvinde::cli
