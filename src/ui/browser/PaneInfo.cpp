#include "ui/browser/PaneInfo.h"

#include "core/data/NoteNames.h"

namespace holvinde {

namespace {

int PaneSlot(const BrowserState& state, int pane) {
  return state.paneSlot[static_cast<size_t>(pane)];
}

}  // namespace

std::string PaneInfoText(const BrowserState& state, int pane) {
  return ExpandPlaceholders(state.naming, state.table.Text(PaneSlot(state, pane)), state.note,
                            state.octave);
}

InfoBoxContent InfoBoxContentFor(const BrowserState& state, int pane) {
  const int slot = PaneSlot(state, pane);
  const ResolvedFingering resolved =
      ResolveFingeringCode(state.table, state.table.Code(slot), state.noteBase);
  InfoBoxContent content;
  content.code = ApplyTrillDisplay(resolved.code, resolved.direction, state.displayTrill != 0);
  content.direction = resolved.direction;
  content.shadeFlag = state.table.Shade(slot);
  content.text = PaneInfoText(state, pane);
  return content;
}

}  // namespace holvinde
