#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/CFingeringDlg.h"
#include "browser/WindowControls.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/HeadlessWindow.h"
#include "resources/ResourceIds.h"

namespace holvinde::testing {

using namespace ids;

// The browser in a headless window, started from a program directory of the
// test's own (no settings file; files the test writes there). The working
// directory is put back after each test, since Load External moves it.
class BrowserWindowTest : public ::testing::Test {
 public:
  void SetUp() override {
    workingDirectory = std::filesystem::current_path();
    dir = std::filesystem::temp_directory_path() /
          ("holvinde_commands_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    window.reset();
    dialog.reset();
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

  CFingeringDlg& Start() {
    dialog = std::make_unique<CFingeringDlg>(services, StartupEnvironment{dir.string() + "/"});
    window = std::make_unique<HeadlessWindow>(BrowserTemplate(), services);
    window->Open(*dialog);
    window->Paint();
    return *dialog;
  }

  const BrowserState& S() const { return dialog->State(); }
  HeadlessWindow& W() { return *window; }
  ContextHelpTopic Topic() const { return S().topic; }

  std::filesystem::path workingDirectory;
  std::filesystem::path dir;
  HeadlessServices services;
  std::unique_ptr<CFingeringDlg> dialog;
  // Reset before the dialog, which it ends.
  std::unique_ptr<HeadlessWindow> window;
};

inline ContextHelpTopic MakeTopic(const char* page, int number) {
  return ContextHelpTopic{page, number};
}

}  // namespace holvinde::testing
