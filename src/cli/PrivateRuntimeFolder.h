#pragma once

#include <string>

namespace holvinde::cli {

// Qt warns on stderr ("QStandardPaths: XDG_RUNTIME_DIR not set ...") when it
// starts without a runtime folder, as under cron, su or in a container. A
// chart run without one gets a private folder for the run instead: a fresh
// one only the user may enter, as Qt requires, removed again afterwards.
class PrivateRuntimeFolder {
 public:
  PrivateRuntimeFolder();
  ~PrivateRuntimeFolder();
  PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
  PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

 private:
  std::string folder_;
};

}  // namespace holvinde::cli
