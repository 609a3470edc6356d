#pragma once

#include <string>

namespace holvinde::cli {

// Folder of the running executable with a trailing '/', or "" (the current
// folder) when it cannot be found.
std::string ProgramDirectory();

}  // namespace holvinde::cli
