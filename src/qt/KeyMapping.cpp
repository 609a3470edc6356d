/*
 * Turns Qt key presses into the program's key codes and arrow keys into radio-group steps. The
 * keypad checks come first, so that keypad digits, plus and minus get their own codes before the
 * general digit and sign cases can claim them.
 */
#include "qt/KeyMapping.h"

#include <QKeyEvent>

namespace holvinde {

int KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = (modifiers & Qt::KeypadModifier) != 0;
  if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return keys::kNumpad0 + (qtKey - Qt::Key_0);
  if (keypad && qtKey == Qt::Key_Plus) return keys::kAdd;
  if (keypad && qtKey == Qt::Key_Minus) return keys::kSubtract;
  // Qt's letter keys do not depend on case, so 'a' and 'A' both give 'A'.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return keys::kReturn;
    case Qt::Key_Escape:
      return keys::kEscape;
    case Qt::Key_PageUp:
      return keys::kPageUp;
    case Qt::Key_PageDown:
      return keys::kPageDown;
    case Qt::Key_F1:
      return keys::kF1;
    case Qt::Key_F5:
      return keys::kF5;
    case Qt::Key_Plus:
    // An unshifted '=' also counts as plus, so the key works with or without Shift.
    case Qt::Key_Equal:
      return keys::kPlus;
    case Qt::Key_Minus:
      return keys::kMinus;
    default:
      // Callers get 0 for every key not listed here.
      return 0;
  }
}

KeyEvent KeyEventOf(const QKeyEvent& event) {
  return {KeyCodeOf(event.key(), event.modifiers()), (event.modifiers() & Qt::ShiftModifier) != 0,
          (event.modifiers() & Qt::ControlModifier) != 0};
}

int RadioGroupStep(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      return 1;
    case Qt::Key_Left:
    case Qt::Key_Up:
      return -1;
    default:
      return 0;
  }
}

}  // namespace holvinde
