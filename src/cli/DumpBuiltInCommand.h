#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace holvinde::cli {

// holvinde-cli dump-builtin OUT
// Writes the built-in chart to OUT as File > Save Built-in does. Returns 0,
// or 2 when the file cannot be written (its message on err) or the
// arguments are bad.
int RunDumpBuiltInCommand(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err);

}  // namespace holvinde::cli
