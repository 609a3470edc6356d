#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace holvinde::cli {

// holvinde-cli show [--type alto|soprano|bass] [--names full|normal|flat|sharp]
//                   [--hide-trills] NOTE OCTAVE
// Returns the exit code: 0, or 2 for bad arguments (one line on err).
int RunShowCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace holvinde::cli
