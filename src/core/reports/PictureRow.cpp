#include "core/reports/PictureRow.h"

#include <algorithm>

namespace holvinde {

namespace {

struct Field {
  char state;
  bool trill;  // its mark is not "-"
};

// Field n (0 thumb .. 10 bell) of a fingering code; positions past the end
// hold no state and no mark.
Field FieldAt(std::string_view code, int n) {
  const std::size_t pos = 1 + 2 * static_cast<std::size_t>(n);
  const char state = pos < code.size() ? code[pos] : '\0';
  return {state, pos + 1 < code.size() && code[pos + 1] != '-'};
}

bool IsPartly(char state) {
  return state >= '1' && state <= '9';
}

// A hole that can be open, closed or partly covered; `first` is its open
// picture, followed by closed, closed trill, partly, partly trill.
int FingerHole(Field f, int first) {
  if (f.state == 'o') return first;
  if (f.state == 'c') return first + (f.trill ? 2 : 1);
  if (IsPartly(f.state)) return first + (f.trill ? 4 : 3);
  return kNoPictureFragment;
}

// Hole 6 or 7: a double hole with pictures first..first+5, or after "s" a
// single hole with pictures from singleFirst.
int DoubleHole(Field large, Field small, int first, int singleFirst) {
  if (large.state == 's') return FingerHole(small, singleFirst);
  if (large.state == 'o' && small.state == 'o') return first;
  if (large.state == 'c' && small.state == 'c') {
    if (large.trill) return first + 2;
    return small.trill ? first + 5 : first + 1;
  }
  if (large.state == 'c' && small.state == 'o') return large.trill ? first + 4 : first + 3;
  return kNoPictureFragment;
}

}  // namespace

std::array<int, 9> PictureFragmentsOf(std::string_view code) {
  std::array<int, 9> row{};
  const Field thumb = FieldAt(code, 0);
  if (thumb.state == 'o')
    row[0] = 0;
  else if (thumb.state == 'c')
    row[0] = thumb.trill ? 2 : 1;
  else if (thumb.state == 'p')
    row[0] = 3;
  else
    row[0] = kNoPictureFragment;

  for (int hole = 1; hole <= 5; ++hole)
    row[hole] = FingerHole(FieldAt(code, hole), hole == 4 ? 9 : 4);
  row[6] = DoubleHole(FieldAt(code, 6), FieldAt(code, 7), 14, 4);
  row[7] = DoubleHole(FieldAt(code, 8), FieldAt(code, 9), 20, 29);

  const char bell = FieldAt(code, 10).state;
  row[8] = bell == 'o' ? 26 : bell == 'c' ? 27 : kNoPictureFragment;
  return row;
}

bool IsTrillFragment(int fragment) {
  static constexpr std::array<int, 13> kTrill = {2, 6, 8, 11, 13, 16, 18, 19, 22, 24, 25, 31, 33};
  return std::find(kTrill.begin(), kTrill.end(), fragment) != kTrill.end();
}

}  // namespace holvinde
