#pragma once

#include "core/files/FileAccess.h"

namespace holvinde {

// The real file system. Only regular files are opened: a folder, a device, a
// FIFO or a socket exists but is refused without waiting.
class DiskFileAccess : public FileAccess {
 public:
  bool Exists(const std::string& path) const override;
  std::unique_ptr<InputFile> OpenForReading(const std::string& path,
                                            std::error_code& error) const override;
};

}  // namespace holvinde
