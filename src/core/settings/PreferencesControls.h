#pragma once

#include <array>

namespace holvinde::preferences_ids {

// Control ids of the Preferences dialog (template 172).
inline constexpr int kTemplate = 172;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kHelp = 1081;
// Radio groups, button 0 first; the group's value is the index of the
// selected button.
inline constexpr std::array<int, 3> kTypeRadios = {1029, 1030, 1031};
inline constexpr std::array<int, 3> kOctaveRadios = {1008, 1009, 1010};
inline constexpr std::array<int, 4> kEnharmonicsRadios = {1091, 1093, 1094, 1095};
inline constexpr std::array<int, 6> kFileRadios = {1122, 1123, 1124, 1125, 1126, 1127};
// Check boxes.
inline constexpr int kDisplayTrill = 1089;
inline constexpr int kOneClk = 1090;
inline constexpr int kExpand = 1119;

}  // namespace holvinde::preferences_ids
