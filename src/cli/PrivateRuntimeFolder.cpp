/*
 * Gives the process an XDG_RUNTIME_DIR for its lifetime when none is set or it is empty. The
 * constructor makes a fresh folder with mkdtemp under the temp directory and sets the variable.
 * The destructor unsets the variable and removes the folder, but only when it made one.
 */
#include "cli/PrivateRuntimeFolder.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace holvinde::cli {

namespace {
constexpr const char* kRuntimeVariable = "XDG_RUNTIME_DIR";
}  // namespace

PrivateRuntimeFolder::PrivateRuntimeFolder() {
  const char* given = std::getenv(kRuntimeVariable);
  if (given != nullptr && *given != '\0') return;
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return;
  std::string folder = (temp / "holvinde-cli-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so the string holds the real folder name when it
  // succeeds.
  if (::mkdtemp(folder.data()) == nullptr) return;  // made with mode 0700
  folder_ = folder;
  ::setenv(kRuntimeVariable, folder_.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
  if (folder_.empty()) return;
  ::unsetenv(kRuntimeVariable);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace holvinde::cli
