/*
 * Replaces a file whole through a fresh temporary file beside it: create, write everything, sync,
 * close, then rename over the target.
 */
#include "settings/ReplaceFileWhole.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace holvinde {
namespace {

// Opens a temporary file that did not exist before, beside path.
int CreateTemporary(const std::string& path, std::string& tempPath) {
  // The process id plus a counter shared by all calls keeps temporary names apart. O_EXCL refuses
  // a name that already exists, and that case is retried up to 100 times; any other open error
  // fails at once.
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // A write interrupted by a signal is retried, and a partial write loops on the bytes that
      // remain.
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

bool ReplaceFileWhole(const std::string& path, std::string_view bytes) {
  std::string tempPath;
  const int fd = CreateTemporary(path, tempPath);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // close runs even after a failed write, and it is evaluated before ok so that the && cannot skip
  // it.
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(tempPath.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(tempPath.c_str());
  return ok;
}

}  // namespace holvinde
