/*
 * The fingering browser dialog. It routes command, double-click and focus notifications from
 * controls and menus to handlers through a table of id ranges, and keeps what it shows in the
 * shared state object. OnInitDialog measures the window and panes, fills the built-in fingerings,
 * reads settings and then loads the start-up file. Every load result passes through
 * ApplyLoadResult, which updates menus and controls before showing messages. UpdateData(false)
 * pushes the values bound in DoDataExchange into the controls, and UpdateData(true) reads them
 * back.
 */
#include "ui/app/CFingeringDlg.h"

#include "core/data/BuiltInFingerings.h"
#include "core/files/FileFormat.h"
#include "core/files/FingeringFileLoader.h"
#include "core/files/LoadedFileState.h"
#include "core/files/ProgramDirectory.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StringResources.h"
#include "ui/browser/InstrumentView.h"
#include "ui/browser/PanePictures.h"
#include "ui/browser/Panes.h"
#include "ui/browser/WindowControls.h"

namespace holvinde {

using namespace ids;

namespace {

// The font of the large text panel: bold, 18 pixels high.
const FontSpec kPanelFont{18, 700, "MS_Sans_Serif"};

}  // namespace

// The dialog opens on the browser template. The startup environment is kept for OnInitDialog,
// which reads its program directory.
CFingeringDlg::CFingeringDlg(Services& services, StartupEnvironment environment)
    : Dialog(kBrowserTemplate, services), environment_(std::move(environment)) {}

const std::vector<CFingeringDlg::Route>& CFingeringDlg::Routes() {
  // Each route covers an inclusive id range for one event kind. Dispatch takes the first match in
  // this order, so a range overlapping an earlier one would never reach its own handler. The table
  // is built on the first call.
  static const std::vector<Route> kRoutes = {
      {kNoteButtons[0], kNoteButtons[2], Event::Command, &CFingeringDlg::OnNoteButton},
      {kNoteButtons[3], kNoteButtons[11], Event::Command, &CFingeringDlg::OnNoteButton},
      {kBack, kBack, Event::Command, &CFingeringDlg::OnBack},
      {kForward, kForward, Event::Command, &CFingeringDlg::OnForward},
      {kCmdExit, kCmdExit, Event::Command, &CFingeringDlg::OnExit},
      {kCmdReport, kCmdReport, Event::Command, &CFingeringDlg::OnReport},
      {kCmdExportChart, kCmdExportChart, Event::Command, &CFingeringDlg::OnExportChart},
      {kCmdPreferences, kCmdPreferences, Event::Command, &CFingeringDlg::OnPreferences},
      {kCmdHelpContents, kCmdHelpContents, Event::Command, &CFingeringDlg::OnHelpContents},
      {kCmdHelpIndex, kCmdHelpIndex, Event::Command, &CFingeringDlg::OnHelpIndex},
      {kCmdAbout, kCmdAbout, Event::Command, &CFingeringDlg::OnAbout},
      {kCmdFindFingering, kCmdFindFingering, Event::Command, &CFingeringDlg::OnFindFingering},
      {kCmdOpenPiece, kCmdOpenPiece, Event::Command, &CFingeringDlg::OnOpenPiece},
      {kCmdRecentPieces.front(), kCmdRecentPieces.back(), Event::Command,
       &CFingeringDlg::OnRecentPiece},
      {kTypeAlto, kTypeBass, Event::Command, &CFingeringDlg::OnTypeButton},
      {kOctave1, kOctave3, Event::Command, &CFingeringDlg::OnOctaveButton},
      {kDisplayTrill, kDisplayTrill, Event::Command, &CFingeringDlg::OnDisplayTrillCheck},
      {kLargeTextPanelCheck, kLargeTextPanelCheck, Event::Command,
       &CFingeringDlg::OnLargeTextPanelCheck},
      {kReadMeButton, kReadMeButton, Event::Command, &CFingeringDlg::OnReadMeButton},
      // The Info buttons of the nine panes are 1037 and 1039 to 1046 (pane 0's
      // 1043 among them).
      {kPaneInfoButton[1], kPaneInfoButton[1], Event::Command, &CFingeringDlg::OnInfoButton},
      {kPaneInfoButton[2], kPaneInfoButton[8], Event::Command, &CFingeringDlg::OnInfoButton},
      {kPaneInfoButton[1], kPaneInfoButton[1], Event::DoubleClick,
       &CFingeringDlg::OnInfoDoubleClick},
      {kPaneInfoButton[2], kPaneInfoButton[8], Event::DoubleClick,
       &CFingeringDlg::OnInfoDoubleClick},
      {kPaneTextBox[0], kPaneTextBox[8], Event::Focus, &CFingeringDlg::OnPaneTextFocus},
      {kMessageField, kMessageField, Event::Focus, &CFingeringDlg::OnMessageFieldFocus},
      {kTextPanel, kTextPanel, Event::Focus, &CFingeringDlg::OnTextPanelFocus},
      {kQuickLoadButtons[0], kQuickLoadButtons[0], Event::Command,
       &CFingeringDlg::OnQuickLoadAlternates},
      {kQuickLoadButtons[1], kQuickLoadButtons[4], Event::Command,
       &CFingeringDlg::OnQuickLoadButton},
      {kCmdLoadExternal, kCmdLoadExternal, Event::Command, &CFingeringDlg::OnLoadExternal},
      {kCmdLoadNormtril, kCmdLoadLearn, Event::Command, &CFingeringDlg::OnLoadSupplied},
      {kCmdLoadTamsket, kCmdLoadTamsket, Event::Command, &CFingeringDlg::OnLoadSupplied},
      {kCmdLoadGerman, kCmdLoadGerman, Event::Command, &CFingeringDlg::OnLoadSupplied},
      {kCmdSaveBuiltIn, kCmdSaveBuiltIn, Event::Command, &CFingeringDlg::OnSaveBuiltIn},
      {kCmdTrillFingers, kCmdTrillFingers, Event::Command, &CFingeringDlg::OnViewTrillFingers},
      {kCmdSingleClickInfoBox, kCmdSingleClickInfoBox, Event::Command,
       &CFingeringDlg::OnViewSingleClick},
      {kCmdLargeTextPanel, kCmdLargeTextPanel, Event::Command,
       &CFingeringDlg::OnViewLargeTextPanel},
      {kCmdRefresh, kCmdRefresh, Event::Command, &CFingeringDlg::OnRefresh},
      {kCmdBuiltInView, kCmdBuiltInView, Event::Command, &CFingeringDlg::OnViewBuiltIn},
      {kCmdEnharmonicFull, kCmdEnharmonicSharp, Event::Command, &CFingeringDlg::OnEnharmonics},
      {kCmdZoom100, kCmdZoom200, Event::Command, &CFingeringDlg::OnZoomLevel},
      {kCmdZoomIn, kCmdZoomReset, Event::Command, &CFingeringDlg::OnZoomStep},
      {kInstrumentCommands.front(), kInstrumentCommands.back(), Event::Command,
       &CFingeringDlg::OnInstrument},
      {kCmdPlayNote, kCmdPlayNote, Event::Command, &CFingeringDlg::OnPlayNote},
      {kPlayButton, kPlayButton, Event::Command, &CFingeringDlg::OnPlayNote},
      {kCmdTuner, kCmdTuner, Event::Command, &CFingeringDlg::OnTuner},
      {kCmdPractice, kCmdPractice, Event::Command, &CFingeringDlg::OnPractice},
  };
  return kRoutes;
}

// Returns whether a route took the event. The handler gets the id, which lets one handler serve a
// whole range such as the note buttons or the recent-piece commands.
bool CFingeringDlg::Dispatch(Event event, int id) {
  for (const auto& route : Routes()) {
    if (route.event == event && id >= route.firstId && id <= route.lastId) {
      (this->*route.handler)(id);
      return true;
    }
  }
  return false;
}

// The three entry points differ only in the event kind; an id that has no route is ignored.
void CFingeringDlg::OnCommand(int id) {
  Dispatch(Event::Command, id);
}
void CFingeringDlg::OnDoubleClick(int id) {
  Dispatch(Event::DoubleClick, id);
}
void CFingeringDlg::OnSetFocus(int id) {
  Dispatch(Event::Focus, id);
}

// Binds the note, octave and type radio groups, each named by its first button, and the two check
// boxes to state; UpdateData's argument sets the direction.
void CFingeringDlg::DoDataExchange(DataExchange& dx) {
  dx.Radio(kNoteButtons[0], state.note);
  dx.Radio(kOctave1, state.octave);
  dx.Radio(kTypeAlto, state.naming.recorderType);
  dx.Check(kDisplayTrill, state.displayTrill);
  dx.Check(kLargeTextPanelCheck, state.largeTextPanel);
}

bool CFingeringDlg::OnInitDialog() {
  Window& window = Wnd();
  // The window (system) menu cannot take extra items here, so the About item
  // of string 101 is left out; Help > About remains.
  window.SetIcon(kMainIcon);
  state.programVersion = kProgramVersion;

  // The pane size is taken from pane 1's text box.
  const Rect pane = window.ControlRect(kPaneTextBox[1]);
  state.paneWidth = pane.width;
  state.paneHeight = pane.height;
  // A widened pane spans two panes plus a 10-pixel gap: panes 120 wide give 250.
  state.widePaneWidth = 2 * state.paneWidth + 10;
  state.paneWidened.fill(false);
  const Size full = window.WindowSize();
  state.fullWidth = full.width;
  state.windowHeight = full.height;
  state.panelWidth = window.ControlRect(kTextPanel).width;
  // This is the window width without the text panel, less 4 pixels: a 640-pixel window with a
  // 200-pixel panel narrows to 436.
  state.narrowWidth = state.fullWidth - state.panelWidth - 4;

  window.SetControlFont(kTextPanel, kPanelFont);

  state.loaderBoxTitle = std::string(kFileIoErrorTitle);
  state.lineEnd = std::string(kLineEnd);
  // The topic is set here for the steps that follow. UpdateCheckMarks later switches it, which is
  // why it is set again at the end.
  SetTopic(state, "hidc_introduction", 10);

  // Both tables, the custom names and the custom staff start empty before the built-in set is
  // filled in and settings are read.
  state.table.Clear();
  state.savedTable.Clear();
  ResetCustomNames(state.naming);
  ResetCustomStaff(state);

  FillBuiltIn(state.table);
  window.Show(kReadMeButton, false);

  // A program directory given in the startup environment overrides the one found at run time; an
  // empty string means none was given.
  state.programDirectory =
      environment_.programDirectory.empty() ? GetProgramDirectory() : environment_.programDirectory;

  SeedFromSettings();

  // Only the enharmonic item whose position equals the mode is checked: mode 1 checks the second
  // command.
  for (size_t mode = 0; mode < kEnharmonicCommands.size(); ++mode)
    window.CheckMenuItem(kEnharmonicCommands[mode],
                         static_cast<int>(mode) == state.naming.enharmonicMode);

  // These start values come after SeedFromSettings, so they override anything it set; the built-in
  // set starts on view.
  state.note = 0;
  state.builtInView = true;
  state.readMeAvailable = false;
  state.readMeMode = false;

  SelectNoteNames(state.naming, state.octave);
  UpdateCheckMarks();
  ApplyWindowWidth(state, window);

  // Report options have their start values; no picture library is loaded.
  reportDlg_.Options() = ReportOptions{};
  // The picture library is built on the program directory chosen above, and it replaces any
  // earlier library.
  pictures_ = std::make_unique<PictureLibrary>(state.programDirectory);

  // The initial load runs only after the tables, the menus and the directory are ready, because a
  // load updates menus, buttons and the visible list.
  LoadInitialFile();

  HighlightQuickLoad(window, state.quickLoad);
  // Both flags were cleared above, so the ReadMe branch is taken only if a call in between set
  // them.
  if (state.readMeAvailable && state.readMeMode) {
    BuildVisibleList(state, window, true);
    SetReadMeControls(state, window, true);
  } else {
    BuildVisibleList(state, window, false);
    SetReadMeControls(state, window, false);
  }

  // The panes start empty. UpdateData(false) then shows the note, octave, type and check values
  // from state.
  ClearPanes(state, window);
  UpdateData(false);
  // An unusable settings file is reported once the window is up
  // (OnWindowShown). The topic comes last, so F1 after start-up always opens
  // the introduction.
  SetTopic(state, "hidc_introduction", 10);
  return true;
}

// The menu check marks follow the state flags. The trill menu item and the trill check box read
// the same flag.
void CFingeringDlg::UpdateCheckMarks() {
  Window& window = Wnd();
  window.CheckMenuItem(kCmdSingleClickInfoBox, state.singleClickInfoBox);
  window.CheckMenuItem(kCmdTrillFingers, state.displayTrill);
  window.CheckMenuItem(kCmdLargeTextPanel, state.largeTextPanel);
  // This also makes the large-text topic current, which OnInitDialog undoes at its end.
  SetTopic(state, "hidc_largetext", 132);
}

// Autoloading takes the same LoadFile path as the other kinds of load.
bool CFingeringDlg::LoadAutoloadFile() {
  return LoadFile(LoadKind::Autoload);
}

// When the load failed, this shows its messages and returns false without changing state.
bool CFingeringDlg::ApplyLoadResult(const LoadResult& result) {
  Window& window = Wnd();
  // Each message is shown as a warning. Only a box whose title equals the file's path gets that
  // path as detail text; the others get an empty string.
  auto showMessages = [&] {
    // A box titled with the file's path also shows the path in full below
    // its text: the desktop may shorten a long title.
    for (const auto& message : LoadMessages(result))
      Platform().DetailedMessageBox(this, message.text, message.title, MessageBoxIcon::Warning,
                                    message.title == result.path ? result.path : std::string());
  };
  if (!result.outcome.ok) {
    showMessages();
    return false;
  }
  // The source is known before the ReadMe controls decide whether the
  // built-in set can be put on view.
  state.source = result.source;
  state.quickLoad = result.quickLoad;
  // A loaded file replaces the built-in set on view, so the built-in view item is enabled and
  // unchecked.
  state.builtInView = false;
  window.EnableMenuItem(kCmdBuiltInView, true);
  window.CheckMenuItem(kCmdBuiltInView, false);
  // The trill display is switched on in every case; the file decides only whether the user may
  // switch it off.
  LockTrillDisplay(result.trillSwitchEnabled);
  SetCustomTypeDisplay(window, result.customTypeDisplay);
  state.noteCaption = result.noteCaption;
  window.Show(kReadMeButton, result.readMeButtonVisible);
  BuildVisibleList(state, window, result.readMeView);
  SetReadMeControls(state, window, result.readMeView);
  // Messages come after all the controls are updated, and the load message is stored in state
  // last.
  showMessages();
  state.loadMessage = result.loadMessage;
  return true;
}

// Forces displayTrill on and pushes it to the check box before enabling or disabling the switch,
// so a locked switch always stands checked.
void CFingeringDlg::LockTrillDisplay(bool enable) {
  state.displayTrill = true;
  Wnd().CheckMenuItem(kCmdTrillFingers, true);
  UpdateData(false);
  Wnd().EnableMenuItem(kCmdTrillFingers, enable);
  Wnd().Enable(kDisplayTrill, enable);
}

void CFingeringDlg::OnPaint(Canvas& canvas) {
  if (Wnd().IsMinimized()) {
    const Size size = Wnd().WindowSize();
    // When minimised, only the 32-pixel icon is drawn, centred with rounding up: a 161-pixel width
    // gives x 65.
    canvas.DrawBitmap(0, (size.width - 32 + 1) / 2, (size.height - 32 + 1) / 2, kMainIcon);
    return;
  }
  // The type can change in many ways (radio, Preferences, a file's R
  // record); the Instrument items follow it here.
  UpdateInstrumentMenu(state, Wnd());
  // The panes are filled from state. FillPanes calls back with a pane index to redisplay that
  // pane's info.
  FillPanes(state, Wnd(), canvas, [this](int pane) { ShowPaneInfo(pane, InfoRequest::Redisplay); });
  DrawFoundMark(canvas);
  // The pending pane gets the focus only after painting is done.
  FocusPendingPane();
}

void CFingeringDlg::OnMouseDown() {
  // Any mouse press removes the found mark, and the window is repainted only when a mark was
  // there.
  if (!foundMark_) return;
  foundMark_.reset();
  Wnd().Invalidate();
}

void CFingeringDlg::OnLButtonDown(int x, int y) {
  const int note = StaffNoteAt(x, y, state.readMeMode);
  // A click that misses every staff note does nothing.
  if (note < 0) return;
  state.note = note;
  UpdateData(false);
  // The note indexes kNoteButtons, so StaffNoteAt must return a value below that array's size. The
  // click then does the same work as pressing that note's button.
  const int button = kNoteButtons[static_cast<size_t>(note)];
  Wnd().SetFocus(button);
  OnNoteButton(button);
}

// Clears the panes, reads the radios into state, rebuilds the list outside ReadMe view and
// repaints. The note comes from the radio group, so the id is not needed.
void CFingeringDlg::OnNoteButton(int /*id*/) {
  SetTopic(state, "hidc_notef", 120);
  ClearPanes(state, Wnd());
  UpdateData(true);
  BuildVisibleList(state, Wnd(), false);
  Wnd().Invalidate();
}

void CFingeringDlg::OnBack(int /*id*/) {
  PageBack(state, Wnd());
}
void CFingeringDlg::OnForward(int /*id*/) {
  PageForward(state, Wnd());
}

void CFingeringDlg::OnExit(int /*id*/) {
  // Calls the base OnOK directly, because this class's own OnOK does nothing.
  Dialog::OnOK();
}

// Does nothing, so anything that calls OnOK leaves the browser open.
void CFingeringDlg::OnOK() {}

void CFingeringDlg::OnCancel() {
  // Cancel closes through OnExit, so the dialog ends with the OK result.
  OnExit(kCmdExit);
}

}  // namespace holvinde
