#include "core/resources/StaffPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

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
// whose top line is at row `top`: from the loop six rows above the top line
// to the tail, which hooks into its ball below the bottom line, as deep as
// the picture allows (`deep`: the three rows the upper staves leave).
PixelMask TrebleClefPixels(int x, int top, bool deep) {
  // The first column lies one left of x.
  // clang-format off
  std::vector<std::string_view> rows = {
      "......####....",
      ".....##..#....",
      ".....##..##...",
      ".....#...#....",
      ".....#...#....",
      "....##..##....",
      "....##..#.....",
      "....##..#.....",
      "....##.##.....",
      "....##.##.....",
      ".....#.##.....",
      ".....####.....",
      "......###.....",
      ".......##.....",
      ".......##.....",
      ".......###....",
      ".......####...",
      ".......##.#...",
      "......###.##..",
      ".....####..#..",
      "....##.###.##.",
      "....#..###.##.",
      "....#..###.##.",
  };
  const std::initializer_list<std::string_view> deepTail = {
      "....##.##..#..",
      ".....##.#.##..",
      "......#####...",
      "........#.....",
      "....###.#.....",
      "....#####.....",
      ".....###......",
  };
  const std::initializer_list<std::string_view> shortTail = {
      "....##..#..#..",
      ".....##.#.##..",
      "....#######...",
      "....#####.....",
      "....#####.....",
      ".....###......",
  };
  // clang-format on
  rows.insert(rows.end(), deep ? deepTail : shortTail);
  PixelMask mask;
  mask.x = x - 1;
  mask.y = top - 6;
  mask.width = 14;
  mask.height = static_cast<int>(rows.size());
  mask.bits.assign(static_cast<size_t>(mask.width * mask.height), 0);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      if (rows[r][c] == '#') mask.bits[r * static_cast<size_t>(mask.width) + c] = 1;
  return mask;
}

// A smooth path through points, each with the direction the path takes
// there: one cubic curve from point to point, its handles along those
// directions, so the path turns without kinks or bumps.
struct PathPoint {
  PointF at;
  PointF direction;
};
VectorPath SmoothPath(std::initializer_list<PathPoint> points) {
  VectorPath path;
  const PathPoint* previous = nullptr;
  for (const PathPoint& point : points) {
    if (!previous) {
      path.MoveTo(point.at.x, point.at.y);
    } else {
      const auto unit = [](PointF v) {
        const double length = std::hypot(v.x, v.y);
        return PointF{v.x / length, v.y / length};
      };
      const PointF from = unit(previous->direction), to = unit(point.direction);
      // A third of the distance, a little more for round turns.
      const double reach =
          std::hypot(point.at.x - previous->at.x, point.at.y - previous->at.y) * 1.2 / 3.0;
      path.CubicTo(previous->at.x + from.x * reach, previous->at.y + from.y * reach,
                   point.at.x - to.x * reach, point.at.y - to.y * reach, point.at.x, point.at.y);
    }
    previous = &point;
  }
  return path;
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
  // staff, then the stem runs down through the spiral, below the staff, and
  // hooks to the left into the ball of its tail.
  void TrebleClef(int x) {
    const double s = x + 6.5;                    // the stem's centre
    const double g = top_ + 3 * kLineGap + 0.5;  // the G line's centre
    // The tail reaches two and a half lines below the G line where the
    // picture has room, and stops short of its bottom edge otherwise.
    const double tail = std::min(8.0, ids::kStaffHeight - 0.7 - g);
    const VectorPath stroke = SmoothPath({{{s + 1.6, g + 0.9}, {0, -1}},
                                          {{s + 0.1, g - 2.6}, {-1, 0}},
                                          {{s - 3.0, g + 0.6}, {0, 1}},
                                          {{s + 0.6, g + 4.1}, {1, 0}},
                                          {{s + 4.5, g + 0.3}, {0, -1}},
                                          {{s + 1.4, g - 6.4}, {-0.6, -0.8}},
                                          {{s - 2.3, g - 12.6}, {0, -1}},
                                          {{s + 1.0, g - 21.0}, {1, 0}},
                                          {{s + 2.4, g - 18.4}, {-0.25, 1}},
                                          {{s + 0.5, g - 12.0}, {0, 1}},
                                          {{s + 0.8, g + tail - 2.0}, {0, 1}},
                                          {{s - 0.7, g + tail}, {-1, 0}},
                                          {{s - 2.7, g + tail - 1.6}, {0, -1}}});
    VectorShape clef = Glyph(stroke, 1.3, kBlack, TrebleClefPixels(x, top_, tail >= 8.0));
    clef.part = "treble clef";
    Add(std::move(clef));
    VectorShape ball = VectorShape::Ellipse(s - 2.3, g + tail - 1.5, 1.5, 1.5, kBlack);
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

  // The "(8)" over a clef whose instrument sounds an octave above the
  // written notes: one shape, the same over either clef. Where a font is at
  // hand it is drawn as text fitted into `area`; the outline and the pixels
  // at (x, y) are the drawing without one.
  void OctaveMark(int x, int y, BoxF area) {
    VectorPath outline;
    outline.MoveTo(x + 1.6, y + 0.3).CubicTo(x + 0.3, y + 1.4, x + 0.3, y + 3.6, x + 1.6, y + 4.7);
    outline.AddEllipse(x + 4.5, y + 1.55, 1.05, 1.05);
    outline.AddEllipse(x + 4.5, y + 3.45, 1.05, 1.05);
    outline.MoveTo(x + 7.4, y + 0.3).CubicTo(x + 8.7, y + 1.4, x + 8.7, y + 3.6, x + 7.4, y + 4.7);
    VectorShape mark =
        Glyph(outline, 0.8, kBlack,
              PixelMask::FromRows(
                  x, y, {".#.###.#.", "#..#.#..#", "#..###..#", "#..#.#..#", ".#.###.#."}));
    mark.text = "(8)";
    mark.box = area;
    mark.part = "octave mark";
    Add(std::move(mark));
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
  // The mark sits in the room above the clef: the treble clef's loop rises
  // six rows above the staff, the bass clef one.
  if (bass) {
    staff.BassClef(1);
    staff.OctaveMark(3, top - 8, {0, top - 13.0, 17, top - 2.0});
  } else {
    staff.TrebleClef(1);
    if (octaveMark) staff.OctaveMark(1, top - 15, {0, top - 17.0, 17, top - 6.0});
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
