#pragma once

#include <cstddef>
#include <string>
#include <system_error>

namespace holvinde {

// The reason given when a path names something other than a regular file:
// a device, a FIFO or a socket (a folder gives "Is a directory").
std::error_code NotRegularFileError();

// Reads a file that the user named. Only regular files are read: a FIFO
// without a writer would wait for ever and /dev/zero never ends, so both are
// refused at once, before anything is read.
class RegularFileReader {
 public:
  RegularFileReader() = default;
  ~RegularFileReader();
  RegularFileReader(const RegularFileReader&) = delete;
  RegularFileReader& operator=(const RegularFileReader&) = delete;

  // Opens `path` for reading. False (with Error() set) when it cannot be
  // opened or is no regular file; never waits.
  bool Open(const std::string& path);
  // Reads up to `size` bytes. Returns the number read, 0 at the end of the
  // file, or -1 on a read error (Error() set).
  long Read(char* buffer, std::size_t size);
  // The file's size in bytes when it was opened.
  long long Size() const { return size_; }
  std::error_code Error() const { return error_; }

 private:
  int fd_ = -1;
  long long size_ = 0;
  std::error_code error_;
};

}  // namespace holvinde
