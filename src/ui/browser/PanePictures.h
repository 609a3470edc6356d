#pragma once

#include <string>

#include "core/data/ShownFingering.h"
#include "platform/Canvas.h"
#include "platform/Window.h"
#include "ui/browser/BrowserState.h"

namespace holvinde {

// Everything a pane shows for a fingering: the "shade windway" text and the
// Info button from the slot the pane shows, the picture of the fingering as
// displayed with or without trill fingers, and the direction marker.
void DrawFingeringPane(Window& window, Canvas& canvas, int pane, const ShownFingering& shown);

// Draws the image file at the path in the pane, at the pane's origin. When
// it cannot be loaded, a given fallback message (expanded) is shown in the
// pane instead; otherwise nothing.
void DrawPictureFile(BrowserState& state, Window& window, Canvas& canvas, int pane,
                     const std::string& path, const ShownText& fallback);

// The staff of the current type and octave, or the custom staff of the file
// on view (its picture, or its text when the picture cannot be loaded).
void DrawStaff(BrowserState& state, Window& window, Canvas& canvas);

// No custom staff: every picture path and text is " ".
void ResetCustomStaff(BrowserState& state);

// The note (0 to 11) whose staff measure lies under the client pixel (x, y),
// or -1 when the point is off the staff or the ReadMe is on view.
int StaffNoteAt(int x, int y, bool readMeMode);

}  // namespace holvinde
