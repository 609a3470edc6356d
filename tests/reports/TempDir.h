#pragma once

#include <string>
#include <string_view>

#include "TempFolder.h"

namespace holvinde::testing {

// The reports tests' names for the shared test folder and file helpers.
using TempDir = test::TempFolder;

inline std::string ReadWholeFile(const std::string& path) {
  return test::ReadBytes(path);
}
inline void WriteWholeFile(const std::string& path, std::string_view bytes) {
  test::WriteBytes(path, bytes);
}

}  // namespace holvinde::testing
