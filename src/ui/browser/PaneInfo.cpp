/*
 * Builds the note view the panes use and resolves a pane's recorded slot through ShowSlot,
 * returning either just its info text or the fields the InfoBox shows.
 */
#include "ui/browser/PaneInfo.h"

namespace holvinde {

namespace {

ShownFingering PaneShows(const BrowserState& state, int pane) {
  // paneSlot is written only when a fingering is drawn in the pane, so this resolves the last
  // fingering that pane drew.
  return ShowSlot(state.table, state.naming, PaneNoteView(state),
                  state.paneSlot[static_cast<size_t>(pane)]);
}

}  // namespace

NoteView PaneNoteView(const BrowserState& state) {
  return {state.noteBase, state.note, state.octave, state.displayTrill != 0};
}

std::string PaneInfoText(const BrowserState& state, int pane) {
  return PaneShows(state, pane).info.text;
}

InfoBoxContent InfoBoxContentFor(const BrowserState& state, int pane) {
  const ShownFingering shown = PaneShows(state, pane);
  return {shown.drawn, shown.marker, shown.shade, shown.info.text};
}

}  // namespace holvinde
