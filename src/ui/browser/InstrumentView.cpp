/*
 * Derives the recorder size on view from the chosen size and the recorder type. That one size
 * drives both the check marks and greying of the View > Instrument menu and the frequency of the
 * selected note.
 */
#include "ui/browser/InstrumentView.h"

#include "core/resources/ResourceIds.h"

namespace holvinde {

using namespace ids;

InstrumentSize CurrentInstrumentSize(const BrowserState& state) {
  return SizeForType(state.instrumentSize, state.naming.recorderType);
}

void UpdateInstrumentMenu(const BrowserState& state, Window& window) {
  const InstrumentSize current = CurrentInstrumentSize(state);
  for (int size = 0; size < kInstrumentSizeCount; ++size) {
    const int command = kInstrumentCommands[static_cast<size_t>(size)];
    const auto each = static_cast<InstrumentSize>(size);
    window.CheckMenuItem(command, each == current);
    // A size stays selectable only when it has the same recorder type as the current size; sizes
    // of the other types are greyed.
    window.EnableMenuItem(command, RecorderTypeOfSize(each) == RecorderTypeOfSize(current));
  }
}

double CurrentNoteFrequency(const BrowserState& state) {
  // A note outside 0 to 11 or an octave outside 0 to 2 counts as no note selected, so 0 is
  // returned before any frequency is looked up.
  if (state.note < 0 || state.note > 11 || state.octave < 0 || state.octave > 2) return 0;
  return SoundingFrequency(CurrentInstrumentSize(state), state.note, state.octave,
                           state.referencePitch);
}

}  // namespace holvinde
