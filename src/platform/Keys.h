#pragma once

// Key codes of key-down events, as the program's keyboard handling names
// them: letters and digits by their upper-case character, the rest below.
namespace holvinde::keys {

inline constexpr int kReturn = 0x0D;
inline constexpr int kEscape = 0x1B;
inline constexpr int kPageUp = 0x21;
inline constexpr int kPageDown = 0x22;
inline constexpr int kNumpad0 = 0x60;   // keypad digits are kNumpad0 + digit
inline constexpr int kAdd = 0x6B;       // keypad plus
inline constexpr int kSubtract = 0x6D;  // keypad minus
inline constexpr int kF1 = 0x70;
inline constexpr int kF5 = 0x74;
inline constexpr int kPlus = 0xBB;   // the main keyboard's "=" and "+" key
inline constexpr int kMinus = 0xBD;  // the main keyboard's "-" key

}  // namespace holvinde::keys

namespace holvinde {

struct KeyEvent {
  int key = 0;
  bool shift = false;
  bool control = false;
};

}  // namespace holvinde
