#pragma once

#include <vector>

#include "cli/CliCommand.h"

namespace holvinde::cli {

// Every command of holvinde-cli in the order its help lists them. A new
// command is one line here: its CliCommand (name, summary, run, help).
const std::vector<CliCommand>& CommandTable();

}  // namespace holvinde::cli
