#pragma once

#include <string>
#include <string_view>

namespace holvinde {

// A file written whole or not at all: the contents go to a temporary file in
// the same folder, which Commit renames over the target. A file that is not
// committed is removed when the object goes.
class ReportFile {
 public:
  ReportFile() = default;
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  ~ReportFile();

  // Creates the temporary file beside `path`. False when the folder cannot
  // take it or `path` names a folder.
  bool Create(const std::string& path);

  // Appends bytes; false (and the file is spoilt) when the system refuses.
  bool Write(std::string_view bytes);

  // Flushes, closes and renames the temporary file to the target. False when
  // any write, the close or the rename failed; the temporary file is gone then.
  bool Commit();

  // Removes the temporary file.
  void Abandon();

 private:
  std::string path_;
  std::string tempPath_;
  int fd_ = -1;
  bool failed_ = false;
};

}  // namespace holvinde
