#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TempFolder.h"

namespace holvinde::testing {

// A program directory of the test's own, named after the running test, and
// the working directory put back afterwards (Load External moves it).
class TestProgramDirectory {
 public:
  void CreateProgramDirectory(const std::string& prefix) {
    (void)prefix;  // the folder is named after the running test
    workingDirectory = std::filesystem::current_path();
    folder = std::make_unique<test::TempFolder>();
    dir = folder->FsPath();
  }

  void RemoveProgramDirectory() {
    std::filesystem::current_path(workingDirectory);
    folder.reset();
  }

  // Writes a file into the program directory (or a path below it).
  std::string Write(const std::string& name, const std::string& text) {
    const auto path = dir / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  std::unique_ptr<test::TempFolder> folder;
  std::filesystem::path workingDirectory;
  std::filesystem::path dir;
};

}  // namespace holvinde::testing
