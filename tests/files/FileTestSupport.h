#pragma once

#include <string>
#include <vector>

namespace holvinde::test {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path, ending in '/'.
  const std::string& Path() const { return path_; }
  std::string PathOf(const std::string& name) const { return path_ + name; }
  // Names of the entries in the folder, sorted.
  std::vector<std::string> Entries() const;

 private:
  std::string path_;
};

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
bool PathExists(const std::string& path);

// Splits text whose every line ends in CR LF; false when a line feed is found
// without its carriage return or the text does not end in CR LF.
bool SplitCrLfLines(const std::string& text, std::vector<std::string>& lines);

}  // namespace holvinde::test
