#pragma once

#include <Qt>

#include "platform/Keys.h"

class QKeyEvent;

namespace holvinde {

// The program's key code (platform/Keys.h) of a Qt key: letters and digits by
// their upper-case character, keypad digits and signs apart from the main
// keys; 0 for a key the program has no code for.
int KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);

// A key press as the program's dialogs see it: the key's code and whether
// Shift and Ctrl were held.
KeyEvent KeyEventOf(const QKeyEvent& event);

// The way an arrow key moves through a radio group: 1 for Right and Down, -1
// for Left and Up, 0 for any other key.
int RadioGroupStep(int qtKey);

}  // namespace holvinde
