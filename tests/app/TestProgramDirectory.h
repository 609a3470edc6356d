#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace holvinde::testing {

// A program directory of the test's own, named after the running test, and
// the working directory put back afterwards (Load External moves it).
class TestProgramDirectory {
 public:
  void CreateProgramDirectory(const std::string& prefix) {
    workingDirectory = std::filesystem::current_path();
    dir = std::filesystem::temp_directory_path() /
          (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }

  void RemoveProgramDirectory() {
    std::filesystem::current_path(workingDirectory);
    std::filesystem::remove_all(dir);
  }

  // Writes a file into the program directory (or a path below it).
  std::string Write(const std::string& name, const std::string& text) {
    const auto path = dir / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  std::filesystem::path workingDirectory;
  std::filesystem::path dir;
};

}  // namespace holvinde::testing
