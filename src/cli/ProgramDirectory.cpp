/*
 * Finds the running executable's folder by reading the Linux /proc/self/exe link, ending the
 * result in '/' so file names can be appended directly.
 */
#include "cli/ProgramDirectory.h"

#include <filesystem>

namespace holvinde::cli {

std::string ProgramDirectory() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !exe.has_parent_path()) return {};
  std::string dir = exe.parent_path().string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace holvinde::cli
