/*
 * Finds the folder of the running executable by reading the /proc/self/exe link and keeping its
 * path up to the last '/'.
 */
#include "core/files/ProgramDirectory.h"

#include <unistd.h>

#include <array>

namespace holvinde {

std::string ProgramDirectoryOf(std::string_view executablePath) {
  const std::size_t slash = executablePath.rfind('/');
  if (slash == std::string_view::npos) return {};
  return std::string(executablePath.substr(0, slash + 1));
}

std::string GetProgramDirectory() {
  std::array<char, 4096> buffer{};
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  // A result that fills the whole buffer may be a cut-off path, so it is taken as unknown.
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return {};
  return ProgramDirectoryOf(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
}

}  // namespace holvinde
