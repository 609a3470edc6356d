#pragma once

#include <cerrno>
#include <cstddef>
#include <system_error>

namespace holvinde {

// An open input file, read as plain bytes.
class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to size bytes into buffer. Returns the number read, 0 at the end
  // of the file, or -1 on a read error.
  virtual long Read(char* buffer, std::size_t size) = 0;
  // Why the last Read returned -1.
  virtual std::error_code Error() const { return {EIO, std::generic_category()}; }
};

}  // namespace holvinde
