/*
 * Opens a path the user named for reading only when it is a regular file, and then reads it in
 * chunks. Open tries the path without blocking and checks what it opened with fstat. It refuses
 * folders with EISDIR and anything else with NotRegularFileError, then turns blocking back on.
 * Read pulls bytes from that descriptor, and every failure is kept in error_ for Error().
 */
#include "core/io/RegularFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace holvinde {

namespace {

class NotRegularFileCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "holvinde-file"; }
  std::string message(int) const override {
    return "not a regular file (a device, pipe or socket)";
  }
};

std::error_code SystemError(int errorNumber) {
  return {errorNumber, std::generic_category()};
}

}  // namespace

std::error_code NotRegularFileError() {
  // One static category object, so codes from separate calls compare equal; the message ignores
  // the value.
  static const NotRegularFileCategory category;
  return {1, category};
}

RegularFileReader::~RegularFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool RegularFileReader::Open(const std::string& path) {
  // A reader may be opened again: the previous descriptor is closed first.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  error_.clear();
  if (path.empty()) {
    error_ = SystemError(ENOENT);
    return false;
  }
  // O_NONBLOCK: opening a FIFO must not wait for a writer before it can be
  // looked at and refused.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    error_ = SystemError(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error_ = S_ISDIR(info.st_mode) ? SystemError(EISDIR) : NotRegularFileError();
    ::close(fd);
    return false;
  }
  // Reads of a regular file should block as usual.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
  size_ = static_cast<long long>(info.st_size);
  return true;
}

long RegularFileReader::Read(char* buffer, std::size_t size) {
  if (fd_ < 0) {
    error_ = SystemError(EBADF);
    return -1;
  }
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, size);
    if (got >= 0) return static_cast<long>(got);
    if (errno != EINTR) {
      error_ = SystemError(errno);
      return -1;
    }
  }
}

}  // namespace holvinde
