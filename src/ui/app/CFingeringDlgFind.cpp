// View > Find Fingering... (Ctrl+F): the dialog searches the set on view (or
// every set) for a fingering; the browser then shows the chosen one, loading
// its set first when it is not on view.

#include <filesystem>
#include <system_error>

#include "core/data/BuiltInFingerings.h"
#include "core/data/ShownFingering.h"
#include "core/files/FingeringFileLoader.h"
#include "core/files/SuppliedSearchSets.h"
#include "core/resources/ResourceIds.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/browser/Panes.h"
#include "ui/browser/WindowControls.h"
#include "ui/dialogs/CFindFingeringDlg.h"

namespace holvinde {

using namespace ids;

namespace {

constexpr const char* kBuiltInSetName = "Built-in";

// The supplied files behind quick-load buttons 1128 to 1131, in order.
constexpr LoadKind kQuickLoadFiles[] = {LoadKind::Normtril, LoadKind::Turntril, LoadKind::Learn,
                                        LoadKind::Tamsket};

// The name rows give the set on view: the built-in chart, a supplied file's
// name, or "File on view" for any other loaded file.
std::string ViewSetName(const BrowserState& state) {
  if (state.source == kSourceNone || state.builtInView) return kBuiltInSetName;
  if (state.quickLoad >= 1 && state.quickLoad <= 4)
    return std::string(LoadKindFileName(kQuickLoadFiles[state.quickLoad - 1]));
  return "File on view";
}

// The standard fingering of the note on view, as the dialog's first picture.
std::optional<FingeringPattern> CurrentStandard(const BrowserState& state) {
  if (state.readMeMode || state.octave < 0 || state.note < 0) return std::nullopt;
  // Drawn without its trill fingers: the holes a player covers.
  const NoteView view = ViewOfNote(state.note, state.octave, false);
  const ShownFingering shown = ShowSlot(state.table, state.naming, view, view.noteBase);
  if (shown.form != CodeForm::Fingering) return std::nullopt;
  return PatternOfCode(shown.drawn);
}

}  // namespace

void CFingeringDlg::OnFindFingering(int /*id*/) {
  state.topic.SetTopic(kTopicFindFingering);
  const std::string viewName = ViewSetName(state);
  auto loadOthers = [this, viewName] {
    std::vector<FingeringSearchSet> others;
    NoteNaming plain = state.naming;
    plain.customNames = false;
    SelectNoteNames(plain, 0);
    if (viewName != kBuiltInSetName) {
      FingeringTable builtIn;
      FillBuiltIn(builtIn);
      others.push_back(BuildSearchSet(kBuiltInSetName, builtIn, plain));
    }
    for (auto& set : LoadSuppliedSearchSets(state.programDirectory, state.naming).sets)
      if (set.name != viewName) others.push_back(std::move(set));
    return others;
  };
  CFindFingeringDlg dialog(Platform(), BuildSearchSet(viewName, state.table, state.naming),
                           loadOthers, state.programDirectory);
  if (const auto start = CurrentStandard(state)) dialog.SetStartPattern(*start);
  if (dialog.DoModal(this) != kResultOk || !dialog.Choice()) return;
  ShowFoundFingering(*dialog.Choice());
}

bool CFingeringDlg::PutSetOnView(const std::string& setName) {
  if (setName == kBuiltInSetName) {
    if (!state.builtInView && state.source != kSourceNone) ToggleBuiltInView();
    return true;
  }
  for (std::size_t i = 0; i < std::size(kQuickLoadFiles); ++i) {
    if (setName != LoadKindFileName(kQuickLoadFiles[i])) continue;
    OnQuickLoadButton(kQuickLoadButtons[i + 1]);
    return state.quickLoad == static_cast<int>(i) + 1 && !state.builtInView;
  }
  // german.txt has no quick-load button; its load is File > Load German.txt.
  if (setName == LoadKindFileName(LoadKind::German)) {
    if (!LoadFile(LoadKind::German)) return false;
    state.source = kSourceExternal;
    state.quickLoad = kNoQuickLoad;
    HighlightQuickLoad(Wnd(), kNoQuickLoad);
    return true;
  }
  // Another fingering file beside the program: loaded as Load External does.
  std::error_code error;
  const std::filesystem::path path =
      std::filesystem::absolute(state.programDirectory + setName, error);
  const std::filesystem::path folder = path.parent_path();
  std::filesystem::current_path(folder, error);
  if (!LoadFile(LoadKind::External, path.string(), folder.string())) return false;
  state.source = kSourceExternal;
  state.quickLoad = kNoQuickLoad;
  HighlightQuickLoad(Wnd(), kNoQuickLoad);
  return true;
}

void CFingeringDlg::ShowFoundFingering(const FoundFingering& found) {
  if (!found.onView && !PutSetOnView(found.setName)) return;
  Window& window = Wnd();
  if (state.readMeMode) SetReadMeControls(state, window, false);
  ClearPanes(state, window);
  state.octave = found.octave;
  state.note = found.note;
  if (state.naming.customNames) {
    SelectNoteNames(state.naming, state.octave);
    SetNoteButtonCaptions(state, window);
  }
  BuildVisibleList(state, window, false);
  if (found.listIndex >= 0) {
    const int page = found.listIndex / kEntriesPerPage;
    state.pageOffset = page * kEntriesPerPage;
    state.pageNumber = page + 1;
  }
  UpdateData(false);
  // The pane's text is there only after the paint, so the focus waits for it.
  pendingPaneFocus_ = found.listIndex < 0 ? 0 : 1 + found.listIndex % kEntriesPerPage;
  foundMark_ = FoundMark{pendingPaneFocus_, state.note, state.octave, state.pageNumber};
  window.Invalidate();
}

void CFingeringDlg::DrawFoundMark(Canvas& canvas) {
  if (!foundMark_) return;
  const FoundMark& mark = *foundMark_;
  // Another note or page (by a key, say) no longer shows the found fingering.
  if (state.readMeMode || state.note != mark.note || state.octave != mark.octave ||
      state.pageNumber != mark.pageNumber) {
    foundMark_.reset();
    return;
  }
  canvas.DrawMarkFrame(0, PaneMarkRect(Wnd(), mark.pane));
}

void CFingeringDlg::FocusPendingPane() {
  if (pendingPaneFocus_ < 0) return;
  const int pane = pendingPaneFocus_;
  pendingPaneFocus_ = -1;
  Wnd().SetFocus(kPaneTextBox[static_cast<std::size_t>(pane)]);
}

}  // namespace holvinde
