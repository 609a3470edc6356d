#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TestProgramDirectory.h"
#include "core/resources/ResourceIds.h"
#include "headless/HeadlessServices.h"
#include "headless/HeadlessWindow.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/browser/WindowControls.h"

namespace holvinde::testing {

using namespace ids;

// The browser in a headless window, started from a program directory of the
// test's own (no settings file; files the test writes there). The working
// directory is put back after each test, since Load External moves it.
class BrowserWindowTest : public ::testing::Test, public TestProgramDirectory {
 public:
  void SetUp() override { CreateProgramDirectory("holvinde_commands_"); }
  void TearDown() override {
    window.reset();
    dialog.reset();
    RemoveProgramDirectory();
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

  HeadlessServices services;
  std::unique_ptr<CFingeringDlg> dialog;
  // Reset before the dialog, which it ends.
  std::unique_ptr<HeadlessWindow> window;
};

inline ContextHelpTopic MakeTopic(const char* page, int number) {
  return ContextHelpTopic{page, number};
}

}  // namespace holvinde::testing
