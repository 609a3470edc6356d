#pragma once

#include <string>

#include "core/resources/DialogTemplate.h"

namespace holvinde {

// What a screen reader calls a control: its caption without access-key
// marks, or, for a control without one (pictures, text boxes, the panes'
// parts), what it is for. Never empty.
std::string AccessibleNameOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control);

// The same for the control once it shows `caption` instead of its initial
// one (a note button under other note names): a control named by its
// caption follows it, one named for what it is for keeps that name.
std::string AccessibleNameOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control,
                             const std::string& caption);

// Whether a screen reader names the control by the text it shows, when it
// shows one (the note on view, the instrument, the note the tuner hears):
// the name above stands only for an empty text.
bool AccessibleNameFollowsText(const DialogTemplate& dialogTemplate,
                               const ControlTemplate& control);

}  // namespace holvinde
