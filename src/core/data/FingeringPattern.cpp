/*
 * Moves fingerings between codes and the packed FingeringPattern. PatternOfCode reads the fields
 * and packs two state bits and one trill bit per hole. CodeOfPattern writes a code that reads back
 * to that pattern, and PatternNotation prints it through FingeringTextNotation.
 */
#include "core/data/FingeringPattern.h"

#include "core/data/FingeringNotation.h"

namespace holvinde {

void FingeringPattern::SetHole(int hole, PatternHole state) {
  const int shift = 2 * hole;
  // Clears the hole's two bits, then ors in the new state; hole 3, for instance, uses bits 6 and
  // 7.
  states_ = (states_ & ~(3u << shift)) | (static_cast<std::uint32_t>(state) << shift);
}

void FingeringPattern::SetTrill(int hole, bool trill) {
  if (trill)
    trills_ |= 1u << hole;
  else
    trills_ &= ~(1u << hole);
}

std::uint32_t FingeringPattern::StatesWithTrillsUp() const {
  std::uint32_t lifted = states_;
  for (int hole = 0; hole < kHoleCount; ++hole)
    if (Trill(hole)) lifted &= ~(3u << (2 * hole));  // Open is 0
  return lifted;
}

std::optional<FingeringPattern> PatternOfCode(std::string_view code) {
  const FingeringFields fields = ReadFingeringFields(code);
  FingeringPattern pattern;
  for (int hole = 0; hole < kHoleCount; ++hole) {
    const HoleReading& reading = fields.holes[static_cast<std::size_t>(hole)];
    switch (reading.state) {
      case HoleState::Open:
        pattern.SetHole(hole, PatternHole::Open);
        break;
      case HoleState::Closed:
        pattern.SetHole(hole, PatternHole::Closed);
        break;
      case HoleState::Partial:
      case HoleState::HalfCovered:
        pattern.SetHole(hole, PatternHole::Partial);
        break;
      case HoleState::Invalid:
        // A single invalid hole rejects the whole code.
        return std::nullopt;
    }
    pattern.SetTrill(hole, reading.trill);
  }
  return pattern;
}

std::string CodeOfPattern(const FingeringPattern& pattern) {
  std::string code = "d";
  auto mark = [&](int hole) { return pattern.Trill(hole) ? '1' : '-'; };

  const PatternHole thumb = pattern.Hole(kThumb);
  // Only a closed thumb carries a mark; any other thumb gets '-'.
  code += thumb == PatternHole::Open ? 'o' : thumb == PatternHole::Closed ? 'c' : 'p';
  code += thumb == PatternHole::Closed ? mark(kThumb) : '-';

  for (int hole = 1; hole <= 5; ++hole) {
    const PatternHole state = pattern.Hole(hole);
    // A partial hole is written as the digit '5', which reads back as Partial.
    code += state == PatternHole::Open ? 'o' : state == PatternHole::Closed ? 'c' : '5';
    code += state == PatternHole::Open ? '-' : mark(hole);
  }
  for (int hole : {kHole6, kHole7}) {
    switch (pattern.Hole(hole)) {
      case PatternHole::Open:
        code += "o-o-";
        break;
      case PatternHole::Closed:
        code += std::string{'c', mark(hole), 'c', '-'};
        break;
      case PatternHole::Partial:
        // A partial hole 6 or 7 becomes large closed and small open, which reads as half covered;
        // the mark goes on the large hole, where the reader looks for it.
        code += std::string{'c', mark(hole), 'o', '-'};
        break;
    }
  }
  code += pattern.Hole(kBell) == PatternHole::Closed ? "c-" : "o-";
  // The trill-mode digits bring the code to 25 characters.
  code += "00";
  return code;
}

std::string PatternNotation(const FingeringPattern& pattern) {
  // The trailing blanks from an open bell are dropped.
  std::string text = FingeringTextNotation(CodeOfPattern(pattern));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace holvinde
