#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/FingeringFields.h"

namespace holvinde {

// A hole as the text notation sees it: a half-covered double hole and every
// partly covered digit 1-9 are all "/".
enum class PatternHole : std::uint8_t { Open = 0, Closed = 1, Partial = 2 };

// The nine holes of a fingering (thumb, holes 1-7, bell) as the text notation
// writes them, with the holes it marks as trill fingers. Packed into two
// integers so that comparing two fingerings is two integer compares.
class FingeringPattern {
 public:
  FingeringPattern() = default;

  PatternHole Hole(int hole) const {
    return static_cast<PatternHole>((states_ >> (2 * hole)) & 3u);
  }
  bool Trill(int hole) const { return (trills_ >> hole) & 1u; }
  void SetHole(int hole, PatternHole state);
  void SetTrill(int hole, bool trill);

  // Two bits per hole, thumb lowest.
  std::uint32_t States() const { return states_; }
  // One bit per trill hole, thumb lowest.
  std::uint32_t TrillMask() const { return trills_; }
  // The states with every trill hole lifted (open).
  std::uint32_t StatesWithTrillsUp() const;

  bool operator==(const FingeringPattern&) const = default;

 private:
  std::uint32_t states_ = 0;
  std::uint32_t trills_ = 0;
};

// The pattern of a fingering code read by the notation's rules; nothing when
// any hole is invalid (an unavailable fingering, a state no table allows).
std::optional<FingeringPattern> PatternOfCode(std::string_view code);

// A fingering code that draws and prints as the pattern: partial holes as
// '5', a partial hole 6 or 7 as the half-covered double hole, trill marks '1'.
std::string CodeOfPattern(const FingeringPattern& pattern);

// The pattern in the report's text notation without trailing blanks,
// e.g. "0 123 4567", "- -2- ----", "0 123 45/- X".
std::string PatternNotation(const FingeringPattern& pattern);

}  // namespace holvinde
