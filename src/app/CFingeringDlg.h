#pragma once

#include <memory>
#include <string>
#include <vector>

#include "browser/BrowserState.h"
#include "platform/Dialog.h"
#include "reports/CReportDlg.h"
#include "reports/PictureLibrary.h"
#include "settings/CPreferencesDlg.h"
#include "settings/SettingsFile.h"
#include "settings/StartupPreferences.h"

namespace holvinde {

struct LoadResult;

// What start-up takes from outside the program: the folder where the
// settings and the supplied files are looked up.
struct StartupEnvironment {
  std::string programDirectory;  // ends in '/'; empty: the executable's folder
};

// The fingering browser, the program's one main window (template 102,
// menu 166). It owns the browser state and the tables, builds them at
// start-up and routes every command to its handler; the paint rebuilds the
// whole window from the state.
class CFingeringDlg : public Dialog {
 public:
  CFingeringDlg(Services& services, StartupEnvironment environment = {});

  const BrowserState& State() const { return state; }
  BrowserState& MutableState() { return state; }

  bool OnInitDialog() override;
  void DoDataExchange(DataExchange& dx) override;
  void OnCommand(int id) override;
  void OnDoubleClick(int id) override;
  void OnSetFocus(int id) override;
  void OnPaint(Canvas& canvas) override;
  void OnLButtonDown(int x, int y) override;
  // Enter never closes the window.
  void OnOK() override;
  // Escape and the close box act as File > Exit.
  void OnCancel() override;
  // F1: the page of the current help topic.
  bool OnHelp() override;
  // The warning about an unusable settings file, once the window is up.
  void OnWindowShown() override;

  // The start-up preferences as read at start or confirmed in Preferences.
  const StartupPreferences& Preferences() const { return preferences_; }

 private:
  enum class Event { Command, DoubleClick, Focus };
  using Handler = void (CFingeringDlg::*)(int id);
  struct Route {
    int firstId;
    int lastId;
    Event event;
    Handler handler;
  };
  // The message map: which handler a command, double click or focus change
  // of which control or menu item runs.
  static const std::vector<Route>& Routes();
  bool Dispatch(Event event, int id);

  void OnNoteButton(int id);
  void OnBack(int id);
  void OnForward(int id);
  void OnExit(int id);
  void OnReport(int id);
  void OnPreferences(int id);
  void OnHelpContents(int id);
  void OnHelpIndex(int id);
  void OnAbout(int id);

  // Start-up: the settings file's values into the state (or the defaults).
  void SeedFromSettings();
  // Start-up: the fingerings that the preferences put on view first.
  void LoadInitialFile();

  // Start-up's initial load of the autoload file; true when it loaded.
  bool LoadAutoloadFile();
  // Shows a load's messages and, when the file loaded, puts its set and
  // per-file state on view. True when it loaded.
  bool ApplyLoadResult(const LoadResult& result);
  void LockTrillDisplay(bool enable);
  void UpdateCheckMarks();

  BrowserState state;
  StartupEnvironment environment_;
  int initialFileDisplay_ = 0;

  // Start-up preferences and how reading the settings file went.
  StartupPreferences preferences_;
  SettingsFileResult settingsResult_ = SettingsFileResult::Missing;
  // The long-lived dialogs keep their values between openings.
  CReportDlg reportDlg_{Platform()};
  CPreferencesDlg preferencesDlg_{Platform()};
  // The picture library of the last word-processor report (none at start).
  std::unique_ptr<PictureLibrary> pictures_;
};

}  // namespace holvinde
