/*
 * Gives each test its own new folder under the system temporary directory, named after the running
 * test and made unique by mkdtemp. The destructor deletes the folder and everything in it. Write,
 * Read and Entries work on names inside the folder, and the free helpers read, write and test any
 * path.
 */
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace holvinde::test {

namespace {

// The running test's name as a file-name part: letters, digits, '-' and '_'.
std::string TestNamePart() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test there is no test info, so the name falls back to "test".
  std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "test";
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
  // Room for the rest of the name within any file-name limit.
  return name.substr(0, 100);
}

}  // namespace

TempFolder::TempFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / ("holvinde-" + TestNamePart() + "-XXXXXX"))
          .string();
  // mkdtemp replaces the XXXXXX in the buffer with a unique suffix and creates the folder, so the
  // pattern afterwards holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot create a temporary folder from " + pattern);
  // The stored path ends with a slash.
  path_ = pattern + "/";
}

// Every error is ignored, so a failed cleanup never throws out of the destructor.
TempFolder::~TempFolder() {
  std::error_code ignored;
  // Folders a test made read-only must not keep their contents.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // Symlinks are skipped, so no folder outside the temporary one has its permissions changed.
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::string path = PathOf(name);
  // Making the parent folders first lets a name include subfolders.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  WriteBytes(path, bytes);
  return path;
}

std::string TempFolder::Read(std::string_view name) const {
  return ReadBytes(PathOf(name));
}

std::vector<std::string> TempFolder::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  // The entries are sorted, because directory order is not fixed and tests compare lists.
  std::sort(names.begin(), names.end());
  return names;
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed write marks the test as failed but does not stop it.
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool PathExists(const std::string& path) {
  std::error_code ignored;
  // An error while checking counts as the path not existing.
  return std::filesystem::exists(path, ignored);
}

}  // namespace holvinde::test
