#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace holvinde::cli {

// holvinde-cli find [--file FILE] [--all-sets] [--type alto|soprano|bass]
//                   [--names full|normal|flat|sharp] NOTATION
// Lists every shown fingering of the built-in chart (or of FILE) that the
// fingering NOTATION matches, trill fingerings with their fingers up or down
// in a second group; --all-sets adds the built-in chart and the fingering
// files beside the program. The notation may also be given as several
// arguments, which are joined with blanks. Returns 0 with matches, 1 without,
// 2 for a notation that cannot be read (the reason on err) or bad arguments.
int RunFindCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The command's entry in holvinde-cli's command table.
CliCommand FindCommand();

}  // namespace holvinde::cli
