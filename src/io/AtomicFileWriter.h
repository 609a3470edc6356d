#pragma once

#include <string>
#include <string_view>

namespace holvinde {

// Writes a file whole or not at all: the bytes go to a temporary file in the
// target's folder, which Commit renames over the target. A writer destroyed
// before a successful Commit removes its temporary file and leaves the target
// as it was.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::string path);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Creates the temporary file. False when it cannot be created.
  bool Open();
  // Appends bytes. False on a write error (or when not open); the writer then
  // stays failed and Commit refuses.
  bool Write(std::string_view bytes);
  // Flushes the data to disk and renames the temporary file over the target.
  // False on any failure; the temporary file is then removed.
  bool Commit();

  const std::string& Path() const { return path_; }

 private:
  void Discard();

  std::string path_;
  std::string tempPath_;
  int fd_ = -1;
  bool failed_ = false;
};

}  // namespace holvinde
