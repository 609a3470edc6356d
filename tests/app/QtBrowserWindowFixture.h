#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "QtControlAccess.h"
#include "TestProgramDirectory.h"
#include "core/resources/DialogTemplate.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/app/CFingeringDlg.h"

namespace holvinde::testing {

// The real browser window, offscreen, over a program directory of the
// test's own (no settings file; files the test writes there).
class QtBrowserWindowTest : public ::testing::Test, protected TestProgramDirectory {
 protected:
  void SetUp() override { CreateProgramDirectory("holvinde_qt_window_"); }
  void TearDown() override {
    window.reset();
    dialog.reset();
    RemoveProgramDirectory();
  }

  // Opens the window afresh, on what the program directory holds now.
  void Start() {
    window.reset();
    dialog = std::make_unique<CFingeringDlg>(services, StartupEnvironment{dir.string() + "/"});
    window = std::make_unique<QtWindow>(BrowserTemplate());
    window->Open(*dialog);
    window->show();
    Settle();
  }

  static void Settle() { ProcessEvents(); }

  QtServices services;
  std::unique_ptr<CFingeringDlg> dialog;
  // Reset before the dialog, which it ends.
  std::unique_ptr<QtWindow> window;
};

}  // namespace holvinde::testing
