/*
 * Writes a report through a temporary sibling file. Create opens a fresh temporary, Write appends
 * to it, and Commit syncs, closes and renames it over the target. Abandon, also run by the
 * destructor and at the start of each Create, closes and deletes an uncommitted temporary.
 */
#include "reports/ReportFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace holvinde {

ReportFile::~ReportFile() {
  Abandon();
}

bool ReportFile::Create(const std::string& path) {
  Abandon();
  std::error_code error;
  if (path.empty() || std::filesystem::is_directory(path, error)) return false;

  // The counter is shared by all instances, and with the process id it gives names like
  // "r.txt.tmp1234-0". O_EXCL plus up to 100 tries skip names that already exist.
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate =
        path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // Mode 0666 lets the umask decide, as for any newly created file.
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      fd_ = fd;
      path_ = path;
      tempPath_ = candidate;
      failed_ = false;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool ReportFile::Write(std::string_view bytes) {
  if (fd_ < 0 || failed_) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    // Interrupted writes are retried. A write of zero bytes counts as failure, so the loop cannot
    // spin.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failed_ = true;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool ReportFile::Commit() {
  if (fd_ < 0) return false;
  bool ok = !failed_ && ::fsync(fd_) == 0;
  // The descriptor is closed even after a failed write or sync.
  ok = (::close(fd_) == 0) && ok;
  fd_ = -1;
  if (ok) ok = std::rename(tempPath_.c_str(), path_.c_str()) == 0;
  // On any failure the temporary is deleted and the target is left as it was.
  if (!ok) ::unlink(tempPath_.c_str());
  tempPath_.clear();
  return ok;
}

void ReportFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
  tempPath_.clear();
}

}  // namespace holvinde
