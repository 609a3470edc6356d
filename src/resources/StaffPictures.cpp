#include "resources/StaffPictures.h"

#include <array>

#include "resources/PixelPainter.h"
#include "resources/ResourceIds.h"

namespace holvinde {

namespace {

constexpr int kMeasure = 37;
constexpr int kLineGap = 5;

// Diatonic steps: C = 0, D = 1 ... B = 6, plus 7 per octave (C4 = 28).
constexpr int Step(int letter, int octave) {
  return letter + 7 * octave;
}
constexpr int kC = 0, kD = 1, kE = 2, kF = 3, kG = 4, kA = 5, kB = 6;

// One measure's content: a natural, or a black key written as the sharp of
// the letter below and the flat of the letter above.
struct MeasureNote {
  int step;       // the natural, or the letter carrying the sharp
  bool blackKey;  // then step + 1 carries the flat
};

// The twelve measures of a scale starting on F or on C, at the given octave
// number of that first note.
std::array<MeasureNote, 12> Scale(bool fromF, int firstOctave) {
  static constexpr int kFromF[12][2] = {{kF, 0}, {kF, 1}, {kG, 0}, {kG, 1}, {kA, 0}, {kA, 1},
                                        {kB, 0}, {kC, 0}, {kC, 1}, {kD, 0}, {kD, 1}, {kE, 0}};
  static constexpr int kFromC[12][2] = {{kC, 0}, {kC, 1}, {kD, 0}, {kD, 1}, {kE, 0}, {kF, 0},
                                        {kF, 1}, {kG, 0}, {kG, 1}, {kA, 0}, {kA, 1}, {kB, 0}};
  std::array<MeasureNote, 12> out{};
  int octave = firstOctave;
  int previousLetter = -1;
  for (int i = 0; i < 12; ++i) {
    const int letter = fromF ? kFromF[i][0] : kFromC[i][0];
    if (previousLetter > letter) ++octave;  // passed B to C
    previousLetter = letter;
    out[static_cast<size_t>(i)] = {Step(letter, octave),
                                   (fromF ? kFromF[i][1] : kFromC[i][1]) != 0};
  }
  return out;
}

class StaffDrawer {
 public:
  StaffDrawer(Bitmap& bitmap, int topLine, int bottomStep)
      : p_(bitmap), top_(topLine), bottomStep_(bottomStep) {}

  int Bottom() const { return top_ + 4 * kLineGap; }

  // Centre row (in pixel-centre coordinates) of a diatonic step.
  double CentreY(int step) const { return Bottom() + 0.5 - 2.5 * (step - bottomStep_); }

  void Lines() {
    for (int k = 0; k < 5; ++k) p_.HLine(0, ids::kStaffWidth - 1, top_ + k * kLineGap, kBlack);
    for (int k = 1; k < 12; ++k) p_.VLine(k * kMeasure, top_, Bottom(), kBlack);
    p_.VLine(ids::kStaffWidth - 1, top_, Bottom(), kBlack);
  }

  void LedgerLines(int step, int cx, Rgb colour) {
    for (int s = bottomStep_ + 10; s <= step; s += 2)
      p_.HLine(cx - 6, cx + 6, Bottom() - (s - bottomStep_) * 5 / 2, colour);
    for (int s = bottomStep_ - 2; s >= step; s -= 2)
      p_.HLine(cx - 6, cx + 6, Bottom() + (bottomStep_ - s) * 5 / 2, colour);
  }

  void Head(int step, int cx, Rgb colour) {
    LedgerLines(step, cx, colour);
    p_.FillEllipse(cx + 0.5, CentreY(step), 3.6, 2.3, colour);
  }

  void Sharp(int step, int x, Rgb colour) {
    const int y = static_cast<int>(CentreY(step)) - 4;
    p_.Glyph(x, y,
             {".#.#.", ".#.##", ".###.", "##.#.", ".#.#.", ".#.##", ".###.", "##.#.", ".#.#."},
             colour);
  }

  void Flat(int step, int x, Rgb colour) {
    const int y = static_cast<int>(CentreY(step)) - 6;
    p_.Glyph(x, y, {"#...", "#...", "#...", "#...", "###.", "#..#", "#..#", "#.#.", "##.."},
             colour);
  }

  // The measure's note or pair, centred between left and right.
  void Measure(const MeasureNote& note, int left, int right, Rgb colour) {
    const int mid = (left + right) / 2;
    if (!note.blackKey) {
      Head(note.step, mid, colour);
      return;
    }
    // "#" head, then "b" head: 6 + 8 + 3 + 5 + 8 pixels.
    const int start = mid - 15;
    Sharp(note.step, start, colour);
    Head(note.step, start + 9, colour);
    Flat(note.step + 1, start + 17, colour);
    Head(note.step + 1, start + 25, colour);
  }

  // A treble clef drawn pixel by pixel: the loop above the staff, the stem,
  // the belly curling round the G line, and the tail with its ball.
  void TrebleClef(int x) {
    p_.Glyph(x, top_ - 9,
             {"......##.....", ".....#..#....", ".....#..#....", ".....#..#....", ".....#.##....",
              ".....#.#.....", ".....#.#.....", ".....###.....", ".....##......", "....###......",
              "...##.#......", "..##..#......", ".##...#......", "##....#......", "#.....#......",
              "#....####....", "#...#.#..##..", "#..#..#....#.", "#..#..#....#.", "#..#..#....#.",
              "#...#.#...#..", ".#...##..##..", ".##...####...", "..###.#......", "......#......",
              "......#......", "......#......", ".##...#......", "####..#......", "####..#......",
              ".##..#.......", "...##........"},
             kBlack);
  }

  // A bass clef: the ball on the F line, the curve over it, and the two dots.
  void BassClef(int x) {
    p_.Glyph(
        x, top_ - 1,
        {"...######.....", ".##......##...", "#.........##..", "...........##.", ".###.......##.",
         "#####......##.", "#####......##.", ".###......##..", ".........##...", "........##....",
         ".......##.....", ".....##.......", "...##.........", "##............"},
        kBlack);
    p_.FillRect(x + 14, top_ + 2, 2, 2, kBlack);
    p_.FillRect(x + 14, top_ + 7, 2, 2, kBlack);
  }

  void Eight(int x, int y, Rgb colour) {
    p_.Glyph(x, y, {"###", "#.#", "###", "#.#", "###"}, colour);
  }

  void Parentheses(int x, int y, int innerWidth) {
    p_.Glyph(x, y, {".#", "#.", "#.", "#.", ".#"}, kBlack);
    p_.Glyph(x + 2 + innerWidth + 1, y, {"#.", ".#", ".#", ".#", "#."}, kBlack);
  }

  // A dotted line with an "8" at its start and a short hook at its end.
  void OctaveBracket(int x0, int x1, int y) {
    Eight(x0, y - 2, kBlack);
    for (int col = x0 + 5; col <= x1; col += 3) p_.FillRect(col, y, 2, 1, kBlack);
    p_.VLine(x1, y, y + 3, kBlack);
  }

 private:
  PixelPainter p_;
  int top_;
  int bottomStep_;
};

}  // namespace

int StaffTopLine(int octave) {
  return octave == 2 ? 31 : 21;
}

std::optional<StaffChoice> DescribeStaffPicture(int id) {
  for (int type = 0; type < 3; ++type)
    for (int octave = 0; octave < 3; ++octave)
      if (ids::kStaffPictures[static_cast<size_t>(type)][static_cast<size_t>(octave)] == id)
        return StaffChoice{type, octave, type == 1};
  for (int octave = 0; octave < 3; ++octave) {
    if (ids::kSopraninoStaffPictures[static_cast<size_t>(octave)] == id)
      return StaffChoice{0, octave, true};
    if (ids::kTenorStaffPictures[static_cast<size_t>(octave)] == id)
      return StaffChoice{1, octave, false};
  }
  return std::nullopt;
}

Bitmap DrawStaffPicture(int recorderType, int octave) {
  return DrawStaffPicture(recorderType, octave, recorderType == 1);
}

Bitmap DrawStaffPicture(int recorderType, int octave, bool octaveMark) {
  Bitmap bitmap(ids::kStaffWidth, ids::kStaffHeight, kGrey);
  const bool bass = recorderType == 2;
  const bool fromF = recorderType != 1;
  // Written pitches: alto and sopranino from F4, soprano and tenor from C4,
  // bass from F2 in the bass clef (sounding an octave higher). The soprano
  // and sopranino sound an octave above the written notes too: their "(8)".
  const int firstOctave = (bass ? 2 : 4) + octave;
  const int bottomStep = bass ? Step(kG, 2) : Step(kE, 4);
  StaffDrawer staff(bitmap, StaffTopLine(octave), bottomStep);
  staff.Lines();
  const int top = StaffTopLine(octave);
  if (bass) {
    staff.BassClef(1);
    staff.Eight(5, top - 8, kBlack);
  } else {
    staff.TrebleClef(1);
    if (octaveMark) {
      staff.Parentheses(1, top - 15, 3);
      staff.Eight(4, top - 15, kBlack);
    }
  }
  const auto scale = Scale(fromF, firstOctave);
  for (int i = 0; i < 12; ++i) {
    MeasureNote note = scale[static_cast<size_t>(i)];
    const bool highFour = octave == 2 && i >= 8;
    const Rgb colour = highFour ? kStaffRed : kBlack;
    // On the F instruments the top notes are written an octave lower under
    // an "8" bracket.
    if (highFour && fromF) note.step -= 7;
    const int left = i == 0 ? 18 : i * kMeasure + 1;
    const int right = (i + 1) * kMeasure - 1;
    staff.Measure(note, left, i == 11 ? ids::kStaffWidth - 2 : right, colour);
  }
  if (octave == 2 && fromF) staff.OctaveBracket(8 * kMeasure + 3, ids::kStaffWidth - 3, 4);
  return bitmap;
}

}  // namespace holvinde
