#pragma once

#include "core/resources/DialogTemplate.h"

class QWidget;

namespace holvinde {

// The widget of a template's control, as it looks before the window places
// it and connects its events: a group box, radio button, check box, push
// button, label, line or text edit, list, or (pictures and icons) a label
// for a bitmap or a bare anchor for drawings. Its caption is the template's.
QWidget* CreateControlWidget(const ControlTemplate& layout, QWidget* parent);

// The raised modal frame of a highlighted push button, as a style sheet.
extern const char* const kFramedButtonStyle;

}  // namespace holvinde
