#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/data/ShownFingering.h"
#include "platform/Canvas.h"
#include "platform/Window.h"
#include "ui/browser/BrowserState.h"

namespace holvinde {

// Lists the positions 1 to 99 of the selected note (readMe false) or of the
// External ReadMe (readMe true) whose codes begin with "d" or "s", returns to
// page 1, sets the ReadMe button's caption and the note caption. Returns the
// new noteBase.
int BuildVisibleList(BrowserState& state, Window& window, bool readMe);

// Hides and empties every pane's texts, label, Info button, marker and
// "shade windway" text, and gives widened panes their width back.
void ClearPanes(BrowserState& state, Window& window);

// A message (expanded) in a pane's text box; kind 'w' (wide) lets a
// following 'm' message join it in one double-width box. A message that is
// not given shows no box.
void SetPaneMessage(BrowserState& state, Window& window, int pane, char kind,
                    const ShownText& text);
// A text (expanded) in a pane's label line; a label that is not given
// leaves the pane empty.
void SetPaneLabel(Window& window, int pane, const ShownText& text);
// Panes 0, 4 and 8 are never widened.
void WidenPane(BrowserState& state, Window& window, int pane);
void RestorePaneWidth(BrowserState& state, Window& window, int pane);

// The rectangle of a pane's marking frame: around its picture, its text box
// and its label line, just outside them, so the frame hides nothing.
Rect PaneMarkRect(const Window& window, int pane);

// The twelve note buttons get the current note names.
void SetNoteButtonCaptions(const BrowserState& state, Window& window);

// Called at the end of a paint while an Info button was the last command,
// with the pane whose info is to be shown again.
using InfoRedisplay = std::function<void(int pane)>;

// The repaint of everything the browser shows: headings, captions, message
// field, text panel, note buttons, paging buttons, the nine panes and the
// staff.
void FillPanes(BrowserState& state, Window& window, Canvas& canvas,
               const InfoRedisplay& redisplayInfo = {});

// The previous and next page of alternates. Each does nothing when the step
// would leave the list (the buttons are disabled then).
void PageBack(BrowserState& state, Window& window);
void PageForward(BrowserState& state, Window& window);

}  // namespace holvinde
