/*
 * Table-driven checks of how Qt keys and modifiers become the program's key codes. They also check
 * that converted key events carry Shift and Control, and how arrow keys step through a radio
 * group.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/Keys.h"
#include "qt/KeyMapping.h"

namespace holvinde {
namespace {

TEST(QtKeyMapping, QtKeysBecomeTheProgramsKeyCodes) {
  // Each case has a label for failure output, a Qt key, its modifiers and the expected program
  // code.
  struct Case {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int code;
  };
  // The keypad modifier turns digits, plus, minus and Enter into their keypad codes. Shift+Z and
  // Shift+Plus still map to 'Z' and kPlus, and Equal also gives kPlus. Keys without a mapping give
  // 0.
  const Case cases[] = {
      {"letter A", Qt::Key_A, Qt::NoModifier, 'A'},
      {"letter Z with Shift", Qt::Key_Z, Qt::ShiftModifier, 'Z'},
      {"digit 0", Qt::Key_0, Qt::NoModifier, '0'},
      {"digit 9", Qt::Key_9, Qt::NoModifier, '9'},
      {"keypad 0", Qt::Key_0, Qt::KeypadModifier, keys::kNumpad0},
      {"keypad 7", Qt::Key_7, Qt::KeypadModifier, keys::kNumpad0 + 7},
      {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, keys::kAdd},
      {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, keys::kSubtract},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, keys::kReturn},
      {"Return", Qt::Key_Return, Qt::NoModifier, keys::kReturn},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, keys::kEscape},
      {"Page Up", Qt::Key_PageUp, Qt::NoModifier, keys::kPageUp},
      {"Page Down", Qt::Key_PageDown, Qt::NoModifier, keys::kPageDown},
      {"F1", Qt::Key_F1, Qt::NoModifier, keys::kF1},
      {"F5", Qt::Key_F5, Qt::NoModifier, keys::kF5},
      {"main-row plus", Qt::Key_Plus, Qt::ShiftModifier, keys::kPlus},
      {"main-row equals", Qt::Key_Equal, Qt::NoModifier, keys::kPlus},
      {"main-row minus", Qt::Key_Minus, Qt::NoModifier, keys::kMinus},
      {"F2 has no code", Qt::Key_F2, Qt::NoModifier, 0},
      {"Tab has no code", Qt::Key_Tab, Qt::NoModifier, 0},
      {"an arrow has no code", Qt::Key_Left, Qt::NoModifier, 0},
  };
  // Streaming the name labels the failing case.
  for (const auto& c : cases) EXPECT_EQ(KeyCodeOf(c.qtKey, c.modifiers), c.code) << c.name;
}

TEST(QtKeyMapping, KeyEventsCarryShiftAndControl) {
  const QKeyEvent shifted(QEvent::KeyPress, Qt::Key_B, Qt::ShiftModifier);
  const KeyEvent a = KeyEventOf(shifted);
  EXPECT_EQ(a.key, 'B');
  EXPECT_TRUE(a.shift);
  EXPECT_FALSE(a.control);
  // Control does not stop the keypad modifier from giving the numpad code, and Shift stays false.
  const QKeyEvent control(QEvent::KeyPress, Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier);
  const KeyEvent b = KeyEventOf(control);
  EXPECT_EQ(b.key, keys::kNumpad0);
  EXPECT_FALSE(b.shift);
  EXPECT_TRUE(b.control);
}

TEST(QtKeyMapping, ArrowsStepThroughARadioGroup) {
  // Right and Down step forward, Left and Up step back, and any other key gives 0.
  EXPECT_EQ(RadioGroupStep(Qt::Key_Right), 1);
  EXPECT_EQ(RadioGroupStep(Qt::Key_Down), 1);
  EXPECT_EQ(RadioGroupStep(Qt::Key_Left), -1);
  EXPECT_EQ(RadioGroupStep(Qt::Key_Up), -1);
  EXPECT_EQ(RadioGroupStep(Qt::Key_Space), 0);
  EXPECT_EQ(RadioGroupStep(Qt::Key_Tab), 0);
}

}  // namespace
}  // namespace holvinde
