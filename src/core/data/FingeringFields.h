#pragma once

#include <array>
#include <string_view>

namespace holvinde {

// How one hole of a fingering is to be shown.
enum class HoleState {
  Open,
  Closed,
  Partial,      // thumb 'p', or a digit: partly covered
  HalfCovered,  // double hole: large hole closed, small hole open
  Invalid,      // a state the notation does not allow (for a single hole: nothing to print)
};

struct HoleReading {
  HoleState state = HoleState::Invalid;
  bool trill = false;   // the hole counts as a trill finger
  bool single = false;  // hole 6 or 7 written as a single hole ('s')
};

// The nine holes of a fingering in order: thumb, holes 1..5, hole 6, hole 7, bell.
inline constexpr int kHoleCount = 9;
inline constexpr int kThumb = 0;
inline constexpr int kHole6 = 6;
inline constexpr int kHole7 = 7;
inline constexpr int kBell = 8;

struct FingeringFields {
  std::array<HoleReading, kHoleCount> holes;
  char trillMode = '0';  // position 23, as written
};

// Reads the eleven fields of a fingering code by the rules of the notation.
// Positions past the end of the code count as holding no allowed character.
FingeringFields ReadFingeringFields(std::string_view code);

// Number of trill fields that count (a double hole counts once).
int CountTrillFields(const FingeringFields& fields);

}  // namespace holvinde
