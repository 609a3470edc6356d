/*
 * Creates a uniquely named temporary file beside the target, writes bytes into it, then fsyncs,
 * closes and renames it over the target. Open must come first: Write and Commit refuse while fd_
 * is -1 or failed_ is set. Discard runs from Open, from a failed Commit and from the destructor;
 * it closes the descriptor and unlinks the temporary file, so the target changes only through a
 * successful rename.
 */
#include "io/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace holvinde {

namespace {

constexpr int kNameAttempts = 100;

std::string TempNameFor(const std::string& path) {
  // The name joins the target, the process id and a counter shared by the whole process, e.g.
  // "/a/b.txt.tmp-1234-0". The counter is atomic, so two writers in one process never draw the
  // same number.
  static std::atomic<unsigned> counter{0};
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() {
  Discard();
}

bool AtomicFileWriter::Open() {
  Discard();
  // Open first drops any earlier temporary file and clears an earlier failure, so a writer can be
  // opened again.
  failed_ = path_.empty();  // no name: nothing to create beside
  if (failed_) return false;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string candidate = TempNameFor(path_);
    // With O_EXCL the open fails with EEXIST when the name already exists; the loop then tries the
    // next counter value, up to kNameAttempts times.
    fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      tempPath_ = std::move(candidate);
      return true;
    }
    // Any error other than a taken name ends the attempts at once.
    if (errno != EEXIST) break;
  }
  failed_ = true;
  return false;
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  if (fd_ < 0 || failed_) return false;
  while (!bytes.empty()) {
    // A write may take fewer bytes than asked; the loop drops what was written and sends the rest.
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      failed_ = true;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (fd_ < 0 || failed_) {
    Discard();
    return false;
  }
  // fsync comes before the rename, so the data is on disk before the target's name points at it.
  const bool synced = ::fsync(fd_) == 0;
  const bool closed = ::close(fd_) == 0;
  // fd_ is reset here, so the Discard below does not close the descriptor a second time.
  fd_ = -1;
  if (!synced || !closed || ::rename(tempPath_.c_str(), path_.c_str()) != 0) {
    failed_ = true;
    Discard();
    return false;
  }
  // After the rename the temporary name no longer holds the file; clearing it keeps the
  // destructor's Discard from unlinking it.
  tempPath_.clear();
  return true;
}

void AtomicFileWriter::Discard() {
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
