#pragma once

#include <string>

#include "platform/Window.h"
#include "ui/browser/BrowserState.h"

namespace holvinde {

// Copies a help page name and number into the context help topic.
void SetTopic(BrowserState& state, const std::string& page, int number);

// Gives quick-load button 0 to 4 the raised frame and takes it from the
// others; any other index leaves all five plain.
void HighlightQuickLoad(Window& window, int index);

// Switches the controls between ReadMe mode (selection disabled, banner
// shown, View > Built-in Fingerings greyed) and normal display.
void SetReadMeControls(const BrowserState& state, Window& window, bool on);

// The window's width with or without the large text panel; height as created.
void ApplyWindowWidth(const BrowserState& state, Window& window);

// On: the type buttons hidden, group box 1126 reads "Custom Type" and the
// Enharmonics items greyed. Off: the reverse.
void SetCustomTypeDisplay(Window& window, bool on);

// The focus to the ReadMe button in ReadMe mode, else to the note's button.
void FocusCurrentNote(const BrowserState& state, Window& window);

}  // namespace holvinde
