/*
 * Small helpers that set the browser window's controls from BrowserState: the help topic,
 * quick-load frames, ReadMe-mode enabling and banner text, window width, the custom-type display
 * and keyboard focus. The Window helpers only read the state and write to the Window. SetTopic
 * only writes the state.
 */
#include "ui/browser/WindowControls.h"

#include "core/resources/ResourceIds.h"

namespace holvinde {

using namespace ids;

void SetTopic(BrowserState& state, const std::string& page, int number) {
  state.topic.page = page;
  state.topic.number = number;
}

void HighlightQuickLoad(Window& window, int index) {
  for (size_t i = 0; i < kQuickLoadButtons.size(); ++i)
    window.SetFrame(kQuickLoadButtons[i], static_cast<int>(i) == index);
}

void SetReadMeControls(const BrowserState& state, Window& window, bool on) {
  const int selection[] = {kBack, kTypeAlto, kTypeBass, kTypeSoprano, kOctave1, kOctave2, kOctave3};
  // In ReadMe mode the Back button, type and octave buttons and every note button are disabled;
  // leaving the mode enables them again.
  for (int id : selection) window.Enable(id, !on);
  for (int id : kNoteButtons) window.Enable(id, !on);
  if (on) {
    window.SetText(kReadMeBanner, "External ReadMe Mode");
    window.SetText(kStaffText, "Click 'External ReadMe - Hide' Button For Normal Display");
  } else {
    window.SetText(kReadMeBanner, " ");
    window.SetText(kStaffText, " ");
  }
  window.Show(kReadMeBanner, on);
  window.Show(kStaffText, on);
  // Built-in View is offered only outside ReadMe mode and only when the source is not kSourceNone.
  window.EnableMenuItem(kCmdBuiltInView, on ? false : state.source != kSourceNone);
  // With no note on view there is nothing to play.
  window.Enable(kPlayButton, !on);
  window.EnableMenuItem(kCmdPlayNote, !on);
}

void ApplyWindowWidth(const BrowserState& state, Window& window) {
  window.ResizeWindow(state.largeTextPanel == 1 ? state.fullWidth : state.narrowWidth,
                      state.windowHeight);
}

void SetCustomTypeDisplay(Window& window, bool on) {
  for (int id : {kTypeAlto, kTypeBass, kTypeSoprano}) window.Show(id, !on);
  window.SetText(kTypeGroup, on ? "Custom Type" : "Type");
  for (int command : kEnharmonicCommands) window.EnableMenuItem(command, !on);
}

void FocusCurrentNote(const BrowserState& state, Window& window) {
  if (state.readMeMode) {
    window.SetFocus(kReadMeButton);
  } else if (state.note >= 0 && state.note < 12) {
    window.SetFocus(kNoteButtons[static_cast<size_t>(state.note)]);
  }
}

}  // namespace holvinde
