#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace holvinde::test {

// A fresh folder for one test, made by mkdtemp under the system's temporary
// folder and named after the running test, so tests that run at the same
// time (ctest -j runs each as its own process) never share one. It is
// removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path, ending in '/' like a program directory.
  const std::string& Path() const { return path_; }
  // The folder as a filesystem path, without the trailing '/'.
  std::filesystem::path FsPath() const { return std::filesystem::path(path_).parent_path(); }
  // The path of `name` (which may hold folders) inside the folder.
  std::string PathOf(std::string_view name) const { return path_ + std::string(name); }
  std::string File(std::string_view name) const { return PathOf(name); }

  // Writes `bytes` to `name` inside the folder (making the folders on the
  // way) and returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  // The bytes of `name` inside the folder; empty when it cannot be read.
  std::string Read(std::string_view name) const;
  // Names of the entries in the folder, sorted.
  std::vector<std::string> Entries() const;

 private:
  std::string path_;
};

// Whole-file helpers for any path.
void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);
bool PathExists(const std::string& path);

}  // namespace holvinde::test
