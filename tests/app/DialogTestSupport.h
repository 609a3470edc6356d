#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/settings/HelpLauncher.h"
#include "headless/HeadlessServices.h"
#include "headless/HeadlessWindow.h"
#include "ui/app/CFingeringDlg.h"

namespace holvinde::testing {

// Headless services that also note whether the browser window was up when
// each message box appeared.
class WatchingServices : public HeadlessServices {
 public:
  int MessageBox(Dialog* owner, const std::string& text, const std::string& title,
                 MessageBoxIcon icon) override {
    windowUpAtBox.push_back(browser != nullptr && browser->Shown());
    return HeadlessServices::MessageBox(owner, text, title, icon);
  }
  const HeadlessWindow* browser = nullptr;
  std::vector<bool> windowUpAtBox;
};

// A program directory of its own for each test, and the browser started
// from it in a headless window.
class BrowserWithDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = folder.FsPath();
    programDirectory = dir.string() + "/";
    services.browser = &window;
  }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir / name); }
  // Copies a file that comes with the program into the program directory.
  void CopyFromDist(const std::string& name) const {
    std::filesystem::copy_file(std::string(HOLVINDE_DIST_DIR) + name, dir / name);
  }

  CFingeringDlg& Start() {
    dialog = std::make_unique<CFingeringDlg>(services, StartupEnvironment{programDirectory});
    window.Open(*dialog);
    window.Paint();
    return *dialog;
  }
  const BrowserState& State() const { return dialog->State(); }

  // The URL that opening the help page shows.
  std::string PageUrl(std::string_view page) const {
    return FileUrlForPath(HelpPagePath(programDirectory, page));
  }
  std::string LastUrl() const {
    return services.openedUrls.empty() ? std::string() : services.openedUrls.back();
  }

  test::TempFolder folder;
  std::filesystem::path dir;
  std::string programDirectory;
  WatchingServices services;
  // The window goes first, while the dialog it ends still exists.
  std::unique_ptr<CFingeringDlg> dialog;
  HeadlessWindow window{BrowserTemplate(), services};
};

}  // namespace holvinde::testing
