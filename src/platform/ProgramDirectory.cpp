/*
 * Finds the executable's folder by reading the /proc/self/exe link and cutting after the last
 * slash.
 */
#include "platform/ProgramDirectory.h"

#include <filesystem>
#include <system_error>

namespace holvinde {

std::string GetExecutableDirectory() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::string path = exe.string();
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  // For example, "/opt/app/bin/prog" gives "/opt/app/bin/".
  return path.substr(0, slash + 1);
}

}  // namespace holvinde
