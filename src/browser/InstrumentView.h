#pragma once

#include <string>

#include "browser/BrowserState.h"
#include "platform/Window.h"

namespace holvinde {

// The recorder size on view: the chosen size when it belongs to the current
// type's fingering system, else the type's usual size.
InstrumentSize CurrentInstrumentSize(const BrowserState& state);

// The staff picture id of the size and octave (0..2; any other octave reads
// 3): the type's own picture, or the sopranino's and tenor's variants.
int StaffPictureFor(InstrumentSize size, int octave);

// The View > Instrument items: the current size checked, the sizes of other
// fingering systems greyed.
void UpdateInstrumentMenu(const BrowserState& state, Window& window);

// The frequency in Hz that sounds for the note on view, or 0 when no note
// is selected.
double CurrentNoteFrequency(const BrowserState& state);

}  // namespace holvinde
