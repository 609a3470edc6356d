#pragma once

#include <cstddef>

namespace holvinde {

// An open input file, read as plain bytes.
class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to size bytes into buffer. Returns the number read, 0 at the end
  // of the file, or -1 on a read error.
  virtual long Read(char* buffer, std::size_t size) = 0;
};

}  // namespace holvinde
