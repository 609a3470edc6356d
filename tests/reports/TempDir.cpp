/*
 * Gives tests a scratch folder, made with a unique name under the system temporary directory and
 * deleted with all its contents on destruction, plus helpers that read or write a whole file as
 * raw bytes.
 */
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace holvinde::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "holvinde-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so pattern then names the new folder.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern + "/";
}

TempDir::~TempDir() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace holvinde::testing
