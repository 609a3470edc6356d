#pragma once

#include <ostream>
#include <vector>

#include "cli/CliCommand.h"

namespace holvinde::cli {

// The paragraph on how options and operands are written, in the command
// list and in the man page.
extern const char* const kOptionSyntax;

// The manual page of holvinde-cli in roff (man(7) macros): every command of
// the table with its usage, description, options and exit statuses.
void PrintManPage(const std::vector<CliCommand>& commands, std::ostream& out);

// A bash completion script for holvinde-cli: the commands, each command's
// options, and the values of options that take one of a few words.
void PrintBashCompletion(const std::vector<CliCommand>& commands, std::ostream& out);

}  // namespace holvinde::cli
