#pragma once

#include <array>
#include <string_view>

namespace holvinde {

// Picture fragment of a field state that has no picture of its own.
inline constexpr int kNoPictureFragment = 28;

// The nine picture-library fragments that draw a fingering: thumb (with the
// head), holes 1 to 5, hole 6, hole 7 and bell. Invalid or missing fields
// give fragment 28, so kUnavailableFingering gives nine of them.
std::array<int, 9> PictureFragmentsOf(std::string_view code);

// True for the fragments that show a hole under a trill finger.
bool IsTrillFragment(int fragment);

}  // namespace holvinde
