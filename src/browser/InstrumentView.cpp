/*
 * Derives from the browser state what the View menu and the window show for the instrument: the
 * size on view, its staff picture per octave, the menu's check marks and greyed items, and the
 * sounding frequency of the selected note. Each function reads the state fresh, so callers need no
 * set-up order.
 */
#include "browser/InstrumentView.h"

#include "resources/ResourceIds.h"

namespace holvinde {

using namespace ids;

InstrumentSize CurrentInstrumentSize(const BrowserState& state) {
  return SizeForType(state.instrumentSize, state.naming.recorderType);
}

int StaffPictureFor(InstrumentSize size, int octave) {
  // Octave 0 picks row 0, octave 1 row 1, and every other value, out of range included, row 2.
  const auto row = static_cast<size_t>(octave == 0 ? 0 : octave == 1 ? 1 : 2);
  switch (size) {
    case kSopranino:
      return kSopraninoStaffPictures[row];
    case kTenor:
      return kTenorStaffPictures[row];
    case kSopranoSize:
      return kStaffPictures[1][row];
    case kBassSize:
      return kStaffPictures[2][row];
    default:
      return kStaffPictures[0][row];
  }
}

void UpdateInstrumentMenu(const BrowserState& state, Window& window) {
  const InstrumentSize current = CurrentInstrumentSize(state);
  for (int size = 0; size < kInstrumentSizeCount; ++size) {
    const int command = kInstrumentCommands[static_cast<size_t>(size)];
    const auto each = static_cast<InstrumentSize>(size);
    window.CheckMenuItem(command, each == current);
    // A size stays enabled only when it has the same recorder type as the size on view.
    window.EnableMenuItem(command, RecorderTypeOfSize(each) == RecorderTypeOfSize(current));
  }
}

double CurrentNoteFrequency(const BrowserState& state) {
  // Out-of-range note or octave values, such as a note of -1 when none is selected, give 0 before
  // any lookup.
  if (state.note < 0 || state.note > 11 || state.octave < 0 || state.octave > 2) return 0;
  return SoundingFrequency(CurrentInstrumentSize(state), state.note, state.octave,
                           state.referencePitch);
}

}  // namespace holvinde
