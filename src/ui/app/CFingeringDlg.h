#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/charts/ChartExporter.h"
#include "core/reports/PictureLibrary.h"
#include "core/settings/ExtraSettings.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/StartupPreferences.h"
#include "core/settings/StartupSettings.h"
#include "platform/Dialog.h"
#include "ui/browser/BrowserState.h"
#include "ui/dialogs/CChartDlg.h"
#include "ui/dialogs/CInfoBoxDlg.h"
#include "ui/dialogs/CPreferencesDlg.h"
#include "ui/dialogs/CReportDlg.h"

namespace holvinde {

struct LoadResult;
class CPieceDlg;
enum class LoadKind : int;
struct NotePosition;
struct FoundFingering;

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

  // The zoom kept in the settings file, read before the window is made.
  int InitialZoom() override;
  bool OnInitDialog() override;
  // The window was resized: its new zoom is kept as a chosen one is.
  void OnZoomChanged(int percent) override;
  void DoDataExchange(DataExchange& dx) override;
  void OnCommand(int id) override;
  void OnDoubleClick(int id) override;
  void OnSetFocus(int id) override;
  void OnPaint(Canvas& canvas) override;
  void OnLButtonDown(int x, int y) override;
  // Any click in the window takes the found fingering's mark away.
  void OnMouseDown() override;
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
  // What File > Export Chart... writes with; without one the command says
  // that charts cannot be written.
  void SetChartExporter(ChartExporter* exporter) { chartExporter_ = exporter; }

  // The window's zoom in percent.
  int Zoom() const { return zoom_; }
  // The keyboard commands; true when the key is consumed.
  bool PreTranslateKey(const KeyEvent& key) override;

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
  void OnExportChart(int id);
  // The chart file's path, asked over `owner` (PDF unless named .svg).
  std::optional<std::string> AskChartPath(Dialog& owner);
  // Writes the chart through the chart exporter and returns "Chart written
  // to PATH (N pages)"; a failure is a warning over `owner` and nothing.
  std::optional<std::string> WriteChart(Dialog& owner, const std::string& path,
                                        const std::vector<ChartNote>& notes,
                                        const ChartTitles& titles, const ChartOptions& options);
  void OnPreferences(int id);
  void OnHelpContents(int id);
  void OnHelpIndex(int id);
  void OnAbout(int id);

  // Start-up: the settings file's values into the state (or the defaults).
  void SeedFromSettings();
  // Start-up: the fingerings that the preferences put on view first.
  void LoadInitialFile();

  // Selection and display options (CFingeringDlgCommands.cpp).
  void OnTypeButton(int id);
  void OnOctaveButton(int id);
  void OnDisplayTrillCheck(int id);
  void OnLargeTextPanelCheck(int id);
  void OnReadMeButton(int id);
  void OnViewTrillFingers(int id);
  void OnViewSingleClick(int id);
  void OnViewLargeTextPanel(int id);
  void OnRefresh(int id);
  void OnEnharmonics(int id);
  // The check-mark updaters; the large-text one also sets its topic.
  void UpdateTrillCheckMark();
  void UpdateSingleClickCheckMark();
  void UpdateLargeTextCheckMark();
  void UpdateEnharmonicCheckMarks();
  // Toggles largeTextPanel and sets the window's width (View > Large text
  // panel and the X key).
  void ToggleLargeTextPanel();

  // View > Zoom (CFingeringDlgZoom.cpp).
  // The zoom stored in the settings, or 100 % when none or not a usable one.
  static int StoredZoom(const ExtraSettings& extras);
  // Start-up: the stored zoom, as far as the window fits the screen at it.
  void SeedZoom(const ExtraSettings& extras);
  void OnZoomLevel(int id);
  // Zoom In, Zoom Out and Actual Size.
  void OnZoomStep(int id);
  // Shows the window at the zoom (or the largest below it at which the
  // window fits the screen) and stores it in the settings file.
  void SetZoom(int percent);
  // Writes the zoom to the settings file.
  void StoreZoom();
  // The zoom into the window and the menu's check marks.
  void ApplyZoom();
  // Ctrl with plus, minus or 0; true when consumed.
  bool ZoomKey(const KeyEvent& key);
  // Recorder size and playback (CFingeringDlgSound.cpp).
  void OnInstrument(int id);
  void OnPlayNote(int id);
  void OnTuner(int id);
  // The Tuner's "Show the fingering of the note I play": the note held, as
  // if its octave and note buttons were clicked; false (and nothing
  // changes) in ReadMe mode.
  bool FollowPlayedNote(int octave, int note);
  // View > Practice... (Ctrl+T): the note trainer on the set on view.
  void OnPractice(int id);
  // Size= and Pitch= of the settings file's extra lines; invalid ones are
  // ignored.
  void SeedSoundSettings(const ExtraSettings& extras);

  // Keys (CFingeringDlgKeys.cpp): a letter or semitone key selects a note.
  void SelectNoteByKey(const NotePosition& to);

  // Loads, the built-in view and Save Built-in (CFingeringDlgFiles.cpp).
  void OnLoadExternal(int id);
  // File > Load Normtril.txt, Turntril.txt, Learn.txt, Tamsket.txt.
  void OnLoadSupplied(int id);
  // Quick-load buttons 1128 to 1131: the supplied file's load command, then
  // the quick-load topic. Start-up runs these for an initial supplied file.
  void OnQuickLoadButton(int id);
  // Quick-load button 1127: the built-in set over a loaded file.
  void OnQuickLoadAlternates(int id);
  void OnViewBuiltIn(int id);
  void OnSaveBuiltIn(int id);
  void ToggleBuiltInView();
  // Loads a file of the kind into the live set and shows the loader's
  // messages; true when it loaded. External loads take the chosen path and
  // the folder that receives the log.
  bool LoadFile(LoadKind kind, const std::string& chosenPath = {},
                const std::string& currentDirectory = {});

  // View > Find Fingering... and the fingering chosen there (CFingeringDlgFind.cpp).
  void OnFindFingering(int id);
  // File > Open Piece... and Open Recent Piece (CFingeringDlgPiece.cpp).
  void OnOpenPiece(int id);
  void OnRecentPiece(int id);
  // Reads the score and shows it in the piece panel; a score that cannot be
  // read is one warning. `fromRecent`: a missing score leaves the list.
  void OpenPiece(const std::string& path, bool fromRecent);
  // The panel's Export Chart...: the piece's chart with the Export Chart
  // dialog's choices.
  void ExportPieceChart(CPieceDlg& panel);
  // The recent pieces of the settings file, into the menu.
  void SeedRecentPieces(const ExtraSettings& extras);
  // Keeps the list in the settings file (the places that changed) and in
  // the menu.
  void SetRecentPieces(std::vector<std::string> pieces);
  void UpdateRecentPiecesMenu();
  void ShowFoundFingering(const FoundFingering& found);
  // Loads the named search set unless it is on view; false when that failed.
  bool PutSetOnView(const std::string& setName);
  // After a paint: the focus into the pane of the fingering just found.
  void FocusPendingPane();
  // In a paint: the frame around the pane of the fingering just found,
  // while that pane still shows it.
  void DrawFoundMark(Canvas& canvas);

  // Info buttons, the InfoBox and the text panels (CFingeringDlgInfo.cpp).
  void OnInfoButton(int id);
  void OnInfoDoubleClick(int id);
  void OnPaneTextFocus(int id);
  void OnMessageFieldFocus(int id);
  void OnTextPanelFocus(int id);
  // What brings a pane's info text up: the redisplay at the end of a paint,
  // a click or a double click on the pane's Info button.
  enum class InfoRequest { Redisplay, Click, DoubleClick };
  // The pane's info text into the message field and the text panel; a click
  // or a double click also opens the InfoBox, whichever the Single-click
  // InfoBox option names.
  void ShowPaneInfo(int pane, InfoRequest request);
  void OpenInfoBox(int pane);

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
  int pendingPaneFocus_ = -1;  // the pane that gets the focus after the next paint
  // The pane that holds the fingering just found, and what the browser
  // showed then; marked until the next click or until the panes change.
  struct FoundMark {
    int pane = 0;
    int note = 0;
    int octave = 0;
    int pageNumber = 0;
  };
  std::optional<FoundMark> foundMark_;

  // Start-up preferences and how reading the settings file went.
  StartupPreferences preferences_;
  SettingsFileResult settingsResult_ = SettingsFileResult::Missing;
  // The settings file as read for the window's first zoom, kept for the rest
  // of start-up so it is read once.
  std::optional<StartupSettings> startupSettings_;
  int zoom_ = 100;
  // The long-lived dialogs keep their values between openings.
  CReportDlg reportDlg_{Platform()};
  CChartDlg chartDlg_{Platform()};
  ChartExporter* chartExporter_ = nullptr;
  // The scores opened last, the latest first.
  std::vector<std::string> recentPieces_;
  CPreferencesDlg preferencesDlg_{Platform()};
  // The picture library of the last word-processor report (none at start).
  std::unique_ptr<PictureLibrary> pictures_;
  CInfoBoxDlg infoBox_{Platform()};
};

}  // namespace holvinde
