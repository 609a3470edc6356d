#pragma once

#include <string>

#include "core/resources/StaffPictureChoice.h"
#include "platform/Window.h"
#include "ui/browser/BrowserState.h"

namespace holvinde {

// The recorder size on view: the chosen size when it belongs to the current
// type's fingering system, else the type's usual size.
InstrumentSize CurrentInstrumentSize(const BrowserState& state);

// The View > Instrument items: the current size checked, the sizes of other
// fingering systems greyed.
void UpdateInstrumentMenu(const BrowserState& state, Window& window);

// The frequency in Hz that sounds for the note on view, or 0 when no note
// is selected.
double CurrentNoteFrequency(const BrowserState& state);

}  // namespace holvinde
