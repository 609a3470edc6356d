#include "core/io/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace holvinde {

namespace {

// As many links as the kernel itself follows before it gives up (ELOOP).
constexpr int kMaxLinkHops = 40;
// Short enough that any folder that takes the target takes it too.
constexpr std::string_view kTempPattern = ".hvd-XXXXXX";

// The folder part of a path with its trailing '/', or "" for a bare name.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Follows symbolic links from `path` to the name they finally lead to, which
// need not exist: a dangling link names the file to create. Returns false
// with `error` set when the links go round in circles or cannot be read.
bool FollowLinks(const std::string& path, std::string& target, int& error) {
  target = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    // Anything lstat cannot see (nothing there, a folder on the way that may
    // not be searched) is left to the open that follows to report.
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::vector<char> link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
    if (length < 0) {
      error = errno;
      return false;
    }
    const std::string next(link.data(), static_cast<std::size_t>(length));
    target = !next.empty() && next[0] == '/' ? next : FolderOf(target) + next;
  }
  error = ELOOP;
  return false;
}

// The process's umask, read without changing it (other threads may be
// creating files at the same moment).
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "Umask:") {
      std::string value;
      status >> value;
      return static_cast<mode_t>(std::strtoul(value.c_str(), nullptr, 8));
    }
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() {
  Discard();
}

bool AtomicFileWriter::Fail(int errorNumber) {
  error_ = std::error_code(errorNumber, std::generic_category());
  failed_ = true;
  return false;
}

bool AtomicFileWriter::Open() {
  Discard();
  failed_ = false;
  error_.clear();
  direct_ = directRegular_ = false;
  pending_.clear();
  if (path_.empty()) return Fail(ENOENT);

  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0) {
    if (errno != ENOENT) return Fail(errno);
    // Nothing there yet, or a dangling link: the file to create is the one
    // the links finally name.
    int error = 0;
    if (!FollowLinks(path_, target_, error)) return Fail(error);
    return OpenTemporary(target_, false, 0, 0, 0);
  }
  if (S_ISDIR(info.st_mode)) return Fail(EISDIR);
  // A device, FIFO or socket must stay what it is: write into it, through
  // the path as given, so links such as /dev/stdout lead where the system
  // says.
  if (!S_ISREG(info.st_mode)) return OpenDirect(path_, false);
  // The real file behind any links gets the new content.
  char* real = ::realpath(path_.c_str(), nullptr);
  if (real == nullptr) return Fail(errno);
  target_ = real;
  std::free(real);
  // Every name of a hard-linked file must see the new content.
  if (info.st_nlink > 1) return OpenDirect(target_, true);
  return OpenTemporary(target_, true, info.st_mode & 07777, info.st_uid, info.st_gid);
}

bool AtomicFileWriter::OpenDirect(const std::string& target, bool regular) {
  // No O_TRUNC: the file is emptied only once there is something to put in
  // its place.
  fd_ = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) return Fail(errno);
  direct_ = true;
  directRegular_ = regular;
  return true;
}

bool AtomicFileWriter::OpenTemporary(const std::string& target, bool exists, unsigned mode,
                                     unsigned owner, unsigned group) {
  std::string pattern = FolderOf(target) + std::string(kTempPattern);
  fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) {
    const int refused = errno;
    // The folder takes no new file, but the file itself may still be
    // writable (a 666 file in a 555 folder): write into it then.
    if (exists && (refused == EACCES || refused == EPERM) && OpenDirect(target, true)) return true;
    return Fail(refused);
  }
  tempPath_ = std::move(pattern);
  if (exists) {
    // Owner first: changing it clears set-id bits that the mode then restores.
    if (::geteuid() == 0) (void)!::fchown(fd_, owner, group);
    (void)!::fchmod(fd_, static_cast<mode_t>(mode));
  } else {
    (void)!::fchmod(fd_, static_cast<mode_t>(0666 & ~CurrentUmask()));
  }
  return true;
}

bool AtomicFileWriter::CommitDirectRegular() {
  // One writer at a time: another holvinde writing the same file waits here
  // rather than mixing its bytes into these.
  while (::flock(fd_, LOCK_EX) != 0)
    if (errno != EINTR) return Fail(errno);
  struct stat before {};
  if (::fstat(fd_, &before) != 0) return Fail(errno);
  const auto size = static_cast<off_t>(pending_.size());
  // Every block the new content needs is claimed before a byte of the old
  // content changes: a full disk (or a file size limit) fails here and the
  // file stays as it was. A failed claim may have grown the file; it is cut
  // back to its old size, which leaves the old bytes alone.
  if (size > 0) {
    int reserved = 0;
    do {
      reserved = ::posix_fallocate(fd_, 0, size);
    } while (reserved == EINTR);
    if (reserved != 0) {
      struct stat after {};
      if (::fstat(fd_, &after) == 0 && after.st_size != before.st_size)
        (void)!::ftruncate(fd_, before.st_size);
      return Fail(reserved);
    }
  }
  std::string_view bytes = pending_;
  off_t offset = 0;
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd_, bytes.data(), bytes.size(), offset);
    if (written < 0) {
      if (errno == EINTR) continue;
      return Fail(errno);
    }
    if (written == 0) return Fail(ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(written));
    offset += written;
  }
  if (::ftruncate(fd_, size) != 0) return Fail(errno);
  if (::fsync(fd_) != 0) return Fail(errno);
  return true;
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  if (fd_ < 0 || failed_) {
    if (!failed_) Fail(EBADF);
    return false;
  }
  // A regular file written directly gets its bytes at Commit, all at once.
  if (directRegular_) {
    pending_.append(bytes);
    return true;
  }
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return Fail(errno);
    }
    if (written == 0) return Fail(ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (fd_ < 0 || failed_) {
    if (!failed_) Fail(EBADF);
    Discard();
    return false;
  }
  if (direct_) {
    // Devices and pipes have had their bytes and take no fsync.
    const bool written = !directRegular_ || CommitDirectRegular();
    pending_.clear();
    pending_.shrink_to_fit();
    // Closing also gives up the lock.
    const bool closed = ::close(fd_) == 0 || (written && Fail(errno));
    fd_ = -1;
    return written && closed;
  }
  const bool synced = ::fsync(fd_) == 0 || Fail(errno);
  const bool closed = ::close(fd_) == 0 || (synced && Fail(errno));
  fd_ = -1;
  if (!synced || !closed || (::rename(tempPath_.c_str(), target_.c_str()) != 0 && !Fail(errno))) {
    Discard();
    return false;
  }
  tempPath_.clear();
  return true;
}

void AtomicFileWriter::Discard() {
  pending_.clear();
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!tempPath_.empty()) {
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
  }
}

}  // namespace holvinde
