#pragma once

#include <string>

#include "core/data/FingeringCode.h"
#include "ui/browser/BrowserState.h"

namespace holvinde {

// The info text of the slot that the pane (0 to 8) last drew, with its note
// placeholders expanded for the selected note and octave.
std::string PaneInfoText(const BrowserState& state, int pane);

// What the InfoBox shows for a pane: the fingering as the pane draws it
// (resolved once against noteBase, trill fingers as displayTrill says; no
// picture suffix), its direction, the slot's shade flag and the expanded
// info text.
struct InfoBoxContent {
  std::string code;
  TrillDirection direction = TrillDirection::Down;
  bool shadeFlag = false;
  std::string text;
};
InfoBoxContent InfoBoxContentFor(const BrowserState& state, int pane);

}  // namespace holvinde
