#include "core/resources/StaffPictures.h"

#include <array>

#include "core/resources/ResourceIds.h"
#include "core/resources/StaffPictureChoice.h"
#include "core/resources/VectorRenderer.h"

namespace holvinde {

namespace {

constexpr int kMeasure = kStaffMeasureWidth;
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

// A glyph: its outline for every scale above 1 and its hand-made pixels
// for scale 1.
VectorShape Glyph(VectorPath outline, double strokeWidth, Rgb colour, PixelMask pixels) {
  VectorShape shape = strokeWidth > 0 ? VectorShape::Stroke(std::move(outline), strokeWidth, colour)
                                      : VectorShape::Fill(std::move(outline), colour);
  shape.hint = std::move(pixels);
  return shape;
}

// The treble clef's pixels at scale 1, its left edge at x, for a staff
// whose top line is at row `top`.
PixelMask TrebleClefPixels(int x, int top) {
  // Rows from six above the top line to two below the bottom line; the
  // first column lies one left of x.
  // clang-format off
  return PixelMask::FromRows(x - 1, top - 6, {
                              "........##....",
                              ".......#..#...",
                              "......#...#...",
                              "......#...#...",
                              ".....#...#....",
                              ".....#...#....",
                              "....#....#....",
                              "....#....#....",
                              "....#...#.....",
                              "....#...#.....",
                              "....##..#.....",
                              ".....#..#.....",
                              ".....##.#.....",
                              "......#.#.....",
                              ".......##.....",
                              "........##....",
                              "........#.#...",
                              "........#..#..",
                              "......####..#.",
                              ".....#..#.#.#.",
                              "....#...#.#.#.",
                              "....#...##..#.",
                              "....#...##..#.",
                              "....#...#...#.",
                              ".....#..#..#..",
                              "....##..#.##..",
                              "...##########.",
                              "...####.#.....",
                              "....####......",
  });
  // clang-format on
}

class StaffDrawer {
 public:
  StaffDrawer(VectorPicture& picture, int topLine, int bottomStep)
      : picture_(picture), top_(topLine), bottomStep_(bottomStep) {}

  int Bottom() const { return top_ + 4 * kLineGap; }

  // Centre row (in pixel-centre coordinates) of a diatonic step.
  double CentreY(int step) const { return Bottom() + 0.5 - 2.5 * (step - bottomStep_); }

  void Lines() {
    for (int k = 0; k < 5; ++k) HLine(0, ids::kStaffWidth - 1, top_ + k * kLineGap, kBlack);
    for (int k = 1; k < 12; ++k) VLine(k * kMeasure, top_, Bottom(), kBlack);
    VLine(ids::kStaffWidth - 1, top_, Bottom(), kBlack);
  }

  void LedgerLines(int step, int cx, Rgb colour) {
    for (int s = bottomStep_ + 10; s <= step; s += 2)
      HLine(cx - 6, cx + 6, Bottom() - (s - bottomStep_) * 5 / 2, colour);
    for (int s = bottomStep_ - 2; s >= step; s -= 2)
      HLine(cx - 6, cx + 6, Bottom() + (bottomStep_ - s) * 5 / 2, colour);
  }

  void Head(int step, int cx, Rgb colour) {
    LedgerLines(step, cx, colour);
    Add(VectorShape::Ellipse(cx + 0.5, CentreY(step), 3.6, 2.3, colour));
  }

  // Two upright strokes crossed by two thick bars rising to the right.
  void Sharp(int step, int x, Rgb colour) {
    const int y = static_cast<int>(CentreY(step)) - 4;
    VectorPath stems;
    stems.MoveTo(x + 1.5, y + 0.2).LineTo(x + 1.5, y + 8.8);
    stems.MoveTo(x + 3.5, y + 0.2).LineTo(x + 3.5, y + 8.8);
    Add(Glyph(stems, 0.9, colour,
              PixelMask::FromRows(x, y,
                                  {".#.#.", ".#.#.", ".#.#.", ".#.#.", ".#.#.", ".#.#.", ".#.#.",
                                   ".#.#.", ".#.#."})));
    VectorPath bars;
    bars.MoveTo(x + 0.4, y + 3.6).LineTo(x + 4.6, y + 1.6);
    bars.MoveTo(x + 0.4, y + 7.6).LineTo(x + 4.6, y + 5.6);
    Add(Glyph(bars, 1.3, colour,
              PixelMask::FromRows(x, y,
                                  {".....", "....#", "..#..", "##...", ".....", "....#", "..#..",
                                   "##...", "....."})));
  }

  // A stem with a rounded belly at its foot.
  void Flat(int step, int x, Rgb colour) {
    const int y = static_cast<int>(CentreY(step)) - 6;
    VectorPath outline;
    outline.MoveTo(x + 0.5, y + 0.2).LineTo(x + 0.5, y + 8.8);
    outline.MoveTo(x + 0.5, y + 5.2)
        .CubicTo(x + 1.8, y + 4.0, x + 3.8, y + 4.2, x + 3.5, y + 5.8)
        .CubicTo(x + 3.3, y + 7.2, x + 1.8, y + 8.2, x + 0.5, y + 8.8);
    Add(Glyph(outline, 0.9, colour,
              PixelMask::FromRows(
                  x, y, {"#...", "#...", "#...", "#...", "###.", "#..#", "#..#", "#.#.", "##.."})));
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

  // A treble clef: the spiral curls round the G line (the second line from
  // the bottom), the stroke crosses the stem and rises to the loop above the
  // staff, then the stem runs down through the spiral to the tail with its
  // ball on the bottom line.
  void TrebleClef(int x) {
    const double s = x + 6.5;                    // the stem's centre
    const double g = top_ + 3 * kLineGap + 0.5;  // the G line's centre
    VectorPath stroke;
    stroke.AddSmoothCurve(
        {{s + 1.6, g + 1.0},  {s + 2.6, g - 1.2},  {s + 0.8, g - 2.9},  {s - 2.0, g - 2.0},
         {s - 3.2, g + 0.8},  {s - 2.0, g + 3.8},  {s + 1.0, g + 4.9},  {s + 4.2, g + 3.4},
         {s + 5.2, g + 0.2},  {s + 3.8, g - 3.6},  {s + 0.8, g - 6.2},  {s - 2.2, g - 9.4},
         {s - 3.0, g - 13.5}, {s - 1.4, g - 18.0}, {s + 1.2, g - 21.3}, {s + 2.6, g - 19.5},
         {s + 2.0, g - 15.0}, {s + 0.6, g - 10.0}, {s + 0.4, g - 4.0},  {s + 0.8, g + 3.0},
         {s + 1.0, g + 5.6},  {s + 0.0, g + 6.6},  {s - 1.8, g + 6.5}});
    VectorShape clef = Glyph(stroke, 1.4, kBlack, TrebleClefPixels(x, top_));
    clef.part = "treble clef";
    Add(std::move(clef));
    VectorShape ball = VectorShape::Ellipse(s - 2.3, g + 5.2, 1.6, 1.5, kBlack);
    ball.hint = PixelMask{};  // the clef's pixels hold the ball
    ball.part = "treble clef";
    Add(std::move(ball));
  }

  // A bass clef: the ball on the F line, the curve over it, and the two dots
  // in the spaces above and below the F line.
  void BassClef(int x) {
    const double f = top_ + kLineGap + 0.5;  // centre of the F line
    VectorPath curve;
    curve.MoveTo(x + 0.6, f - 1.2)
        .CubicTo(x + 1.0, f - 5.5, x + 7.0, f - 6.0, x + 10.0, f - 4.0)
        .CubicTo(x + 13.5, f - 1.5, x + 12.5, f + 3.0, x + 9.5, f + 5.0)
        .CubicTo(x + 7.0, f + 7.0, x + 3.5, f + 8.0, x + 0.5, f + 8.6);
    VectorShape shape = Glyph(
        curve, 1.5, kBlack,
        PixelMask::FromRows(x, top_ - 1,
                            {"...######.....", ".##......##...", "#.........##..", "...........##.",
                             ".###.......##.", "#####......##.", "#####......##.", ".###......##..",
                             ".........##...", "........##....", ".......##.....", ".....##.......",
                             "...##.........", "##............"}));
    shape.part = "bass clef";
    Add(std::move(shape));
    VectorShape ball = VectorShape::Ellipse(x + 2.5, f - 0.5, 2.3, 2.0, kBlack);
    ball.hint = PixelMask{};  // the curve's pixels hold the ball
    ball.part = "bass clef";
    Add(std::move(ball));
    for (int dotRow : {top_ + 2, top_ + 7}) {
      VectorShape dot = VectorShape::Ellipse(x + 15, dotRow + 1, 1, 1, kBlack);
      dot.part = "bass clef dot";
      Add(std::move(dot));
    }
  }

  // A small "8": two rings, one above the other.
  void Eight(int x, int y, Rgb colour) {
    VectorPath rings;
    rings.AddEllipse(x + 1.5, y + 1.55, 1.05, 1.05);
    rings.AddEllipse(x + 1.5, y + 3.45, 1.05, 1.05);
    Add(Glyph(rings, 0.8, colour, PixelMask::FromRows(x, y, {"###", "#.#", "###", "#.#", "###"})));
  }

  void Parentheses(int x, int y, int innerWidth) {
    VectorPath open;
    open.MoveTo(x + 1.6, y + 0.3).CubicTo(x + 0.3, y + 1.4, x + 0.3, y + 3.6, x + 1.6, y + 4.7);
    Add(Glyph(open, 0.8, kBlack, PixelMask::FromRows(x, y, {".#", "#.", "#.", "#.", ".#"})));
    const int cx = x + 2 + innerWidth + 1;
    VectorPath close;
    close.MoveTo(cx + 0.4, y + 0.3)
        .CubicTo(cx + 1.7, y + 1.4, cx + 1.7, y + 3.6, cx + 0.4, y + 4.7);
    Add(Glyph(close, 0.8, kBlack, PixelMask::FromRows(cx, y, {"#.", ".#", ".#", ".#", "#."})));
  }

  // A dotted line with an "8" at its start and a short hook at its end.
  void OctaveBracket(int x0, int x1, int y) {
    Eight(x0, y - 2, kBlack);
    for (int col = x0 + 5; col <= x1; col += 3) Add(VectorShape::Rect(col, y, 2, 1, kBlack));
    VLine(x1, y, y + 3, kBlack);
  }

 private:
  void Add(VectorShape shape) { picture_.shapes.push_back(std::move(shape)); }
  void HLine(int x0, int x1, int y, Rgb colour) {
    Add(VectorShape::Rect(x0, y, x1 - x0 + 1, 1, colour));
  }
  void VLine(int x, int y0, int y1, Rgb colour) {
    Add(VectorShape::Rect(x, y0, 1, y1 - y0 + 1, colour));
  }

  VectorPicture& picture_;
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

VectorPicture StaffPicture(int recorderType, int octave, bool octaveMark) {
  VectorPicture picture;
  picture.width = ids::kStaffWidth;
  picture.height = ids::kStaffHeight;
  picture.background = kGrey;
  const bool bass = recorderType == 2;
  const bool fromF = recorderType != 1;
  // Written pitches: alto and sopranino from F4, soprano and tenor from C4,
  // bass from F2 in the bass clef (sounding an octave higher). The soprano
  // and sopranino sound an octave above the written notes too: their "(8)".
  const int firstOctave = (bass ? 2 : 4) + octave;
  const int bottomStep = bass ? Step(kG, 2) : Step(kE, 4);
  StaffDrawer staff(picture, StaffTopLine(octave), bottomStep);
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
  return picture;
}

VectorPicture StaffPicture(int recorderType, int octave) {
  return StaffPicture(recorderType, octave, recorderType == 1);
}

Bitmap DrawStaffPicture(int recorderType, int octave, bool octaveMark) {
  return RenderVectorPicture(StaffPicture(recorderType, octave, octaveMark), 1.0);
}

Bitmap DrawStaffPicture(int recorderType, int octave) {
  return DrawStaffPicture(recorderType, octave, recorderType == 1);
}

}  // namespace holvinde
