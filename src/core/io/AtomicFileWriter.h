#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace holvinde {

// Writes a file whole or not at all, the way a careful desktop program saves:
//   - a symbolic link is followed to the real file, which is the one written;
//   - a regular file is written as a temporary file beside it (a short
//     mkstemp name, so any target name that fits the folder works) and
//     renamed over it by Commit; the old file's permission bits, and its
//     owner and group when running as root, carry over; a new file gets
//     0666 less the umask, as any other program's would;
//   - a target that is no regular file (device, FIFO, socket) or a regular
//     file with more than one hard link is written directly, so the device
//     keeps being a device and every link sees the new content;
//   - when the folder refuses the temporary file but the file itself may be
//     written, it is written directly as well.
// A direct write into a regular file keeps its bytes in memory until Commit,
// which takes an exclusive flock on the file (so writers in other processes
// wait their turn instead of splicing their bytes into these), reserves the
// blocks of the new size with posix_fallocate (so a full disk or a file size
// limit fails before the old content is touched), and only then writes,
// cuts the file to its new size and syncs it. Where the space cannot be
// reserved the write fails with the reason and the file stays as it was.
// A writer given up before Commit leaves the target exactly as it was; one
// destroyed before a successful Commit removes its temporary file. Every
// failure keeps the system's reason.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::string path);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Prepares the writing: the temporary file, or the target opened for a
  // direct write. False (with Error() set) when neither can be done; a folder
  // at the path gives "Is a directory".
  bool Open();
  // Appends bytes. False on a write error (or when not open); the writer then
  // stays failed and Commit refuses.
  bool Write(std::string_view bytes);
  // Flushes the data to disk and puts the file in place. False on any
  // failure; the temporary file is then removed and the target is as it was
  // (after a direct write that failed once the space was reserved, an I/O
  // error of the disk, it holds what reached it).
  bool Commit();
  // Gives the writing up: the temporary file goes, a target not yet written
  // to directly is untouched.
  void Discard();

  const std::string& Path() const { return path_; }
  // Why the last step failed; empty while nothing failed.
  std::error_code Error() const { return error_; }
  // True when the target is written directly rather than replaced.
  bool WritesDirectly() const { return direct_; }

 private:
  bool Fail(int errorNumber);
  bool OpenDirect(const std::string& target, bool regular);
  bool OpenTemporary(const std::string& target, bool exists, unsigned mode, unsigned owner,
                     unsigned group);
  bool CommitDirectRegular();

  std::string path_;
  std::string target_;    // the real file behind the path, symbolic links followed
  std::string tempPath_;  // empty for a direct write
  int fd_ = -1;
  bool direct_ = false;
  bool directRegular_ = false;  // a direct write to a regular file, kept for Commit
  std::string pending_;         // the bytes of such a write
  bool failed_ = false;
  std::error_code error_;
};

}  // namespace holvinde
