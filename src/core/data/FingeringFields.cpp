/*
 * Reads a fingering code by position: 1 is the thumb, 3 to 11 are holes 1 to 5, 13 and 15 are hole
 * 6, 17 and 19 are hole 7, 21 is the bell and 23 is the trill-mode digit. The character after each
 * state is its trill mark, with '-' meaning none. A field past the end of the code, or one with an
 * unknown state, leaves the hole Invalid.
 */
#include "core/data/FingeringFields.h"

namespace holvinde {

namespace {

struct Field {
  char state;
  bool marked;
};

// A position past the end holds no allowed state and no mark.
Field FieldAt(std::string_view code, std::size_t pos) {
  const char state = pos < code.size() ? code[pos] : '\0';
  const bool marked = pos + 1 < code.size() && code[pos + 1] != '-';
  return {state, marked};
}

bool IsDigit(char c) {
  // '0' is not a partial digit, so it reads as Invalid.
  return c >= '1' && c <= '9';
}

// Holes 1 to 5 and the single form of holes 6 and 7.
HoleReading ReadFingerHole(Field f) {
  // An open hole never counts as a trill finger, even when marked.
  if (f.state == 'o') return {HoleState::Open, false, false};
  if (f.state == 'c') return {HoleState::Closed, f.marked, false};
  if (IsDigit(f.state)) return {HoleState::Partial, f.marked, false};
  return {HoleState::Invalid, false, false};
}

HoleReading ReadDoubleHole(Field large, Field small) {
  // 's' writes the hole as a single hole; its state and mark come from the small field, so "s-c1"
  // reads as Closed and trilled.
  if (large.state == 's') {
    HoleReading single = ReadFingerHole(small);
    single.single = true;
    return single;
  }
  if (large.state == 'o' && small.state == 'o') return {HoleState::Open, false, false};
  // Marking either half trills a closed double hole, and the hole still counts only once.
  if (large.state == 'c' && small.state == 'c')
    return {HoleState::Closed, large.marked || small.marked, false};
  if (large.state == 'c' && small.state == 'o')
    return {HoleState::HalfCovered, large.marked, false};
  return {HoleState::Invalid, false, false};
}

}  // namespace

FingeringFields ReadFingeringFields(std::string_view code) {
  FingeringFields fields;
  const Field thumb = FieldAt(code, 1);
  if (thumb.state == 'o')
    fields.holes[kThumb] = {HoleState::Open, false, false};
  else if (thumb.state == 'c')
    fields.holes[kThumb] = {HoleState::Closed, thumb.marked, false};
  else if (thumb.state == 'p')
    fields.holes[kThumb] = {HoleState::Partial, false, false};

  for (int hole = 1; hole <= 5; ++hole)
    fields.holes[hole] = ReadFingerHole(FieldAt(code, 1 + 2 * hole));
  fields.holes[kHole6] = ReadDoubleHole(FieldAt(code, 13), FieldAt(code, 15));
  fields.holes[kHole7] = ReadDoubleHole(FieldAt(code, 17), FieldAt(code, 19));

  const char bell = FieldAt(code, 21).state;
  if (bell == 'o')
    fields.holes[kBell] = {HoleState::Open, false, false};
  else if (bell == 'c')
    fields.holes[kBell] = {HoleState::Closed, false, false};

  // A code shorter than 24 characters gives '\0' here, not the default '0'.
  fields.trillMode = code.size() > 23 ? code[23] : '\0';
  return fields;
}

int CountTrillFields(const FingeringFields& fields) {
  int count = 0;
  for (const auto& hole : fields.holes) count += hole.trill ? 1 : 0;
  return count;
}

}  // namespace holvinde
