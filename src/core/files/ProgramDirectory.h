#pragma once

#include <string>
#include <string_view>

namespace holvinde {

// The folder part of an executable's full path, up to and including its last
// '/'; empty when the path has none.
std::string ProgramDirectoryOf(std::string_view executablePath);

// The folder of the running executable (from /proc/self/exe), ending in '/';
// empty when it cannot be found out.
std::string GetProgramDirectory();

}  // namespace holvinde
