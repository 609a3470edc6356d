// The browser's keyboard: every key press comes here before the focused
// control sees it. Handled keys are consumed; the rest go on to the control.

#include "core/resources/ResourceIds.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/browser/NoteKeys.h"
#include "ui/browser/Panes.h"
#include "ui/browser/WindowControls.h"

namespace holvinde {

using namespace ids;

namespace {

constexpr std::array<int, 3> kOctaveButtons = {kOctave1, kOctave2, kOctave3};

// The octave 0 to 2 that a digit key 1 to 3 (main row or keypad) selects, or
// -1 for another key.
int DigitKeyOctave(int key) {
  if (key >= '1' && key <= '3') return key - '1';
  if (key >= keys::kNumpad0 + 1 && key <= keys::kNumpad0 + 3) return key - keys::kNumpad0 - 1;
  return -1;
}

}  // namespace

bool CFingeringDlg::PreTranslateKey(const KeyEvent& key) {
  Window& window = Wnd();
  if (key.control && key.key == 'F') {
    OnFindFingering(kCmdFindFingering);
    return true;
  }
  if (key.control && key.key == 'T') {
    OnPractice(kCmdPractice);
    return true;
  }
  if (ZoomKey(key)) return true;
  switch (key.key) {
    case keys::kPageUp:
      if (window.IsEnabled(kBack)) {
        window.SetFocus(kBack);
        OnBack(kBack);
      }
      return true;
    case keys::kPageDown:
      if (window.IsEnabled(kForward)) {
        window.SetFocus(kForward);
        OnForward(kForward);
      }
      return true;
    case 'X':
      ToggleLargeTextPanel();
      return true;
    case keys::kF5:
      OnRefresh(kCmdRefresh);
      return true;
    case 'R':
      if (window.IsVisible(kReadMeButton)) OnReadMeButton(kReadMeButton);
      return true;
    default:
      break;
  }

  // The selection keys work only while a note is on view.
  if (state.readMeMode) return false;

  if (key.key == 'P') {
    OnPlayNote(kCmdPlayNote);
    return true;
  }

  if (key.key == keys::kSubtract || key.key == keys::kAdd) {
    const auto to = SemitoneStep({state.octave, state.note}, key.key == keys::kAdd ? 1 : -1);
    if (!to) return false;
    SelectNoteByKey(*to);
    return true;
  }

  if (const int octave = DigitKeyOctave(key.key); octave >= 0) {
    state.octave = octave;
    UpdateData(false);
    const int button = kOctaveButtons[static_cast<size_t>(octave)];
    window.SetFocus(button);
    OnOctaveButton(button);
    return true;
  }

  if (int note = LetterKeyNote(key.key, state.naming.recorderType); note >= 0) {
    if (key.shift) note = (note + 1) % 12;
    SelectNoteByKey({state.octave, note});
    return true;
  }
  return false;
}

void CFingeringDlg::SelectNoteByKey(const NotePosition& to) {
  const bool newOctave = to.octave != state.octave;
  state.octave = to.octave;
  state.note = to.note;
  UpdateData(false);
  // Into another octave the file's own names follow, as for the octave
  // buttons.
  if (newOctave && state.naming.customNames) {
    SelectNoteNames(state.naming, state.octave);
    SetNoteButtonCaptions(state, Wnd());
  }
  OnNoteButton(kNoteButtons[static_cast<size_t>(to.note)]);
  FocusCurrentNote(state, Wnd());
}

}  // namespace holvinde
