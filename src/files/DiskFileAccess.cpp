/*
 * Implements FileAccess with POSIX calls. Exists asks stat, and OpenForReading opens the file
 * read-only, refuses folders, and hands the descriptor to a DiskInputFile that closes it when
 * destroyed.
 */
#include "files/DiskFileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace holvinde {

namespace {

class DiskInputFile : public InputFile {
 public:
  explicit DiskInputFile(int fd) : fd_(fd) {}
  ~DiskInputFile() override { ::close(fd_); }
  DiskInputFile(const DiskInputFile&) = delete;
  DiskInputFile& operator=(const DiskInputFile&) = delete;

  long Read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, size);
      // A read interrupted by a signal is retried; otherwise 0 means the end and -1 means an
      // error.
      if (got >= 0 || errno != EINTR) return static_cast<long>(got);
    }
  }

 private:
  int fd_;
};

}  // namespace

bool DiskFileAccess::Exists(const std::string& path) const {
  struct stat info {};
  // An empty path gives false without calling stat.
  return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

std::unique_ptr<InputFile> DiskFileAccess::OpenForReading(const std::string& path) const {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // A folder opens on this system but is no file to read.
  struct stat info {};
  // No object owns the descriptor yet, so it is closed here.
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<DiskInputFile>(fd);
}

}  // namespace holvinde
