#pragma once

#include "files/FileAccess.h"

namespace holvinde {

// The real file system. A folder exists but cannot be opened as a file.
class DiskFileAccess : public FileAccess {
 public:
  bool Exists(const std::string& path) const override;
  std::unique_ptr<InputFile> OpenForReading(const std::string& path) const override;
};

}  // namespace holvinde
