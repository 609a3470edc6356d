#pragma once

#include <memory>
#include <string>
#include <system_error>

#include "core/files/InputFile.h"

namespace holvinde {

// How the loader reaches the files it reads. The program uses DiskFileAccess;
// tests substitute inputs that fail part-way.
class FileAccess {
 public:
  virtual ~FileAccess() = default;
  // True when something (a file or a folder) exists at the path.
  virtual bool Exists(const std::string& path) const = 0;
  // The file opened for reading, or nullptr (with `error` saying why) when it
  // cannot be opened or is no regular file.
  virtual std::unique_ptr<InputFile> OpenForReading(const std::string& path,
                                                    std::error_code& error) const = 0;
};

}  // namespace holvinde
