#pragma once

#include <string>

namespace holvinde {

// The folder of the running executable with a trailing '/', or an empty
// string when it cannot be found.
std::string GetExecutableDirectory();

}  // namespace holvinde
