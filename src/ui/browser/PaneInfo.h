#pragma once

#include <string>

#include "core/data/ShownFingering.h"
#include "ui/browser/BrowserState.h"

namespace holvinde {

// The note on view as the panes show it: references resolved from noteBase
// (the ReadMe's while it is on view), placeholders for the selected note and
// octave, trill fingers as displayTrill says.
NoteView PaneNoteView(const BrowserState& state);

// The info text of the slot that the pane (0 to 8) last drew, with its note
// placeholders expanded for the selected note and octave.
std::string PaneInfoText(const BrowserState& state, int pane);

// What the InfoBox shows for a pane: the fingering as the pane draws it
// (resolved once against noteBase, trill fingers as displayTrill says; no
// picture suffix), its direction marker, the slot's shade flag and the
// expanded info text.
struct InfoBoxContent {
  std::string code;
  std::string marker;
  bool shadeFlag = false;
  std::string text;
};
InfoBoxContent InfoBoxContentFor(const BrowserState& state, int pane);

}  // namespace holvinde
