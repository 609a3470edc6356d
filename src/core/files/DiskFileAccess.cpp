/*
 * Implements file access on the real disk: existence is checked with stat, and reading goes
 * through a RegularFileReader wrapped as an InputFile.
 */
#include "core/files/DiskFileAccess.h"

#include <sys/stat.h>

#include "core/io/RegularFileReader.h"

namespace holvinde {

namespace {

class DiskInputFile : public InputFile {
 public:
  explicit DiskInputFile(std::unique_ptr<RegularFileReader> reader) : reader_(std::move(reader)) {}

  long Read(char* buffer, std::size_t size) override { return reader_->Read(buffer, size); }
  std::error_code Error() const override { return reader_->Error(); }

 private:
  std::unique_ptr<RegularFileReader> reader_;
};

}  // namespace

bool DiskFileAccess::Exists(const std::string& path) const {
  struct stat info {};
  // An empty path is reported missing without calling stat; any entry that stat finds, a folder
  // included, counts as existing.
  return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

std::unique_ptr<InputFile> DiskFileAccess::OpenForReading(const std::string& path,
                                                          std::error_code& error) const {
  auto reader = std::make_unique<RegularFileReader>();
  if (!reader->Open(path)) {
    error = reader->Error();
    return nullptr;
  }
  // Success clears any earlier error the caller passed in.
  error.clear();
  return std::make_unique<DiskInputFile>(std::move(reader));
}

}  // namespace holvinde
