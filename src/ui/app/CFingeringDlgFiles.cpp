// The browser's file commands: Load External, the five supplied files and
// the quick-load buttons of four of them, View > Built-in Fingerings with the "Alternates"
// button, and Save Built-in.

#include <filesystem>
#include <system_error>

#include "core/data/BuiltInFingerings.h"
#include "core/files/BuiltInDump.h"
#include "core/files/FingeringFileLoader.h"
#include "core/resources/ResourceIds.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/browser/Panes.h"
#include "ui/browser/WindowControls.h"

namespace holvinde {

using namespace ids;

namespace {

constexpr const char* kTextFileFilter = "Text files (*.txt)|*.txt|All files (*.*)|*.*||";

// A supplied file's load command: its help topic, the file it reads and the
// quick-load button that shows it is on view.
struct SuppliedLoad {
  int command;
  const char* topicPage;
  int topicNumber;
  LoadKind kind;
  int quickLoad;
};

constexpr SuppliedLoad kSuppliedLoads[] = {
    {kCmdLoadNormtril, "flnormtril", 240, LoadKind::Normtril, 1},
    {kCmdLoadTurntril, "flturntril", 250, LoadKind::Turntril, 2},
    {kCmdLoadLearn, "fllearn", 260, LoadKind::Learn, 3},
    {kCmdLoadTamsket, "fltamsket", 265, LoadKind::Tamsket, 4},
    {kCmdLoadGerman, "flgerman", 266, LoadKind::German, kNoQuickLoad},
};

FileDialogOptions TextFileDialog(bool overwritePrompt) {
  return FileDialogOptions{"txt", "*.txt", kTextFileFilter, overwritePrompt};
}

}  // namespace

bool CFingeringDlg::LoadFile(LoadKind kind, const std::string& chosenPath,
                             const std::string& currentDirectory) {
  LoadRequest request;
  request.kind = kind;
  request.programDirectory = state.programDirectory;
  request.chosenPath = chosenPath;
  request.currentDirectory = currentDirectory;
  request.octave = state.octave;
  request.note = state.note;
  LoadedFileState file;
  file.fileCaption = state.fileCaption;
  file.staff.customStaff = state.customStaff;
  file.staff.picturePaths = state.customStaffPictures;
  file.staff.staffTexts = state.customStaffTexts;
  file.readMeAvailable = state.readMeAvailable;
  file.readMeMode = state.readMeMode;
  file.trillLocked = state.trillLocked;
  const LoadResult result = LoadFingeringFile(request, state.table, state.naming, file);
  if (result.outcome.ok) {
    state.fileCaption = file.fileCaption;
    state.customStaff = file.staff.customStaff;
    state.customStaffPictures = file.staff.picturePaths;
    state.customStaffTexts = file.staff.staffTexts;
    state.readMeAvailable = file.readMeAvailable;
    state.readMeMode = file.readMeMode;
    state.trillLocked = file.trillLocked;
  }
  return ApplyLoadResult(result);
}

void CFingeringDlg::OnLoadExternal(int /*id*/) {
  SetTopic(state, "extloading", 190);
  const auto chosen = Platform().OpenFileDialog(this, TextFileDialog(false));
  if (chosen) {
    // The chosen file's folder becomes the working directory: the load log
    // is written there and relative picture paths of the file start there.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(*chosen, error);
    const std::filesystem::path folder = path.parent_path();
    std::filesystem::current_path(folder, error);
    if (LoadFile(LoadKind::External, path.string(), folder.string())) {
      state.source = kSourceExternal;
      state.quickLoad = kNoQuickLoad;
      HighlightQuickLoad(Wnd(), kNoQuickLoad);
      ClearPanes(state, Wnd());
      FocusCurrentNote(state, Wnd());
    }
  }
  Wnd().Invalidate();
}

void CFingeringDlg::OnLoadSupplied(int id) {
  for (const auto& load : kSuppliedLoads) {
    if (load.command != id) continue;
    SetTopic(state, load.topicPage, load.topicNumber);
    if (LoadFile(load.kind)) {
      state.source = kSourceExternal;
      state.quickLoad = load.quickLoad;
      ClearPanes(state, Wnd());
      FocusCurrentNote(state, Wnd());
    }
    // After a failure the button of the set still on view is raised again.
    HighlightQuickLoad(Wnd(), state.quickLoad);
    UpdateData(false);
    Wnd().Invalidate();
    return;
  }
}

void CFingeringDlg::OnQuickLoadButton(int id) {
  for (size_t i = 1; i < kQuickLoadButtons.size(); ++i) {
    if (kQuickLoadButtons[i] != id) continue;
    OnLoadSupplied(kSuppliedLoads[i - 1].command);
    SetTopic(state, "hidc_quickload", 155);
    return;
  }
}

void CFingeringDlg::OnQuickLoadAlternates(int /*id*/) {
  if (state.builtInView) return;
  ToggleBuiltInView();
  SetTopic(state, "hidc_quickload", 155);
}

void CFingeringDlg::OnViewBuiltIn(int /*id*/) {
  ToggleBuiltInView();
}

void CFingeringDlg::ToggleBuiltInView() {
  Window& window = Wnd();
  SetTopic(state, "extviewbuiltin", 230);
  ClearPanes(state, window);
  if (state.builtInView) {
    // Back to the loaded file, exactly as it was.
    window.CheckMenuItem(kCmdBuiltInView, false);
    state.builtInView = false;
    state.quickLoad = state.savedQuickLoad;
    HighlightQuickLoad(window, state.quickLoad);
    state.naming.customNames = state.savedCustomNames;
    state.customStaff = state.savedCustomStaff;
    if (state.trillLocked) LockTrillDisplay(false);
    state.table = state.savedTable;
    if (state.naming.customNames) {
      SelectNoteNames(state.naming, state.octave);
      SetNoteButtonCaptions(state, window);
      SetCustomTypeDisplay(window, true);
    }
    if (state.readMeAvailable) window.Show(kReadMeButton, true);
  } else {
    // The built-in set over the file, which waits in the saved table.
    window.CheckMenuItem(kCmdBuiltInView, true);
    state.builtInView = true;
    state.savedQuickLoad = state.quickLoad;
    state.savedCustomNames = state.naming.customNames;
    state.savedCustomStaff = state.customStaff;
    state.quickLoad = 0;
    HighlightQuickLoad(window, 0);
    state.naming.customNames = false;
    state.customStaff = false;
    LockTrillDisplay(true);
    state.savedTable = state.table;
    state.table.Clear();
    FillBuiltIn(state.table);
    window.Show(kReadMeButton, false);
    if (state.savedCustomNames) {
      SelectNoteNames(state.naming, state.octave);
      SetNoteButtonCaptions(state, window);
      SetCustomTypeDisplay(window, false);
    }
    if (state.readMeMode) SetReadMeControls(state, window, false);
  }
  BuildVisibleList(state, window, false);
  FocusCurrentNote(state, window);
  window.Invalidate();
}

void CFingeringDlg::OnSaveBuiltIn(int /*id*/) {
  SetTopic(state, "extsavebuiltin", 270);
  const auto chosen = Platform().SaveFileDialog(this, TextFileDialog(true));
  if (!chosen) return;
  // The dump puts the built-in set in place for the writing when a file's
  // set is on view and gives that set back afterwards; the ReadMe button
  // is not touched, so it needs no restoring.
  const Outcome saved = SaveBuiltIn(*chosen, state.table, state.savedTable, state.builtInView);
  if (!saved) {
    Platform().MessageBox(this, saved.message, std::string(kFileIoErrorTitle),
                          MessageBoxIcon::Warning);
    return;
  }
  state.loadMessage = std::string(kBuiltInSavedMessage);
  Wnd().Invalidate();
}

}  // namespace holvinde
