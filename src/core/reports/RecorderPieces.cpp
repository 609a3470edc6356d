#include "core/reports/RecorderPieces.h"

#include <algorithm>
#include <cmath>

namespace holvinde {

namespace {

enum class Kind { Head, Tube, Hole4, Double6, Double7, Single7, Bell, Invalid };
enum class Fill { None, Open, Closed, Trill, Partly, PartlyTrill };

struct PieceDescription {
  Kind kind;
  Fill hole;   // the (large) hole, or the bell's end
  Fill small;  // the small hole of a double hole
};

// clang-format off
constexpr std::array<PieceDescription, kPieceCount> kPieces = {{
    {Kind::Head, Fill::Open, Fill::None},            // 0 thumb open
    {Kind::Head, Fill::Closed, Fill::None},          // 1 thumb closed
    {Kind::Head, Fill::Trill, Fill::None},           // 2 thumb closed, trill
    {Kind::Head, Fill::Partly, Fill::None},          // 3 thumb partly closed
    {Kind::Tube, Fill::Open, Fill::None},            // 4 holes 1, 2, 3, 5, single 6
    {Kind::Tube, Fill::Closed, Fill::None},          // 5
    {Kind::Tube, Fill::Trill, Fill::None},           // 6
    {Kind::Tube, Fill::Partly, Fill::None},          // 7
    {Kind::Tube, Fill::PartlyTrill, Fill::None},     // 8
    {Kind::Hole4, Fill::Open, Fill::None},           // 9 hole 4
    {Kind::Hole4, Fill::Closed, Fill::None},         // 10
    {Kind::Hole4, Fill::Trill, Fill::None},          // 11
    {Kind::Hole4, Fill::Partly, Fill::None},         // 12
    {Kind::Hole4, Fill::PartlyTrill, Fill::None},    // 13
    {Kind::Double6, Fill::Open, Fill::Open},         // 14 double hole 6
    {Kind::Double6, Fill::Closed, Fill::Closed},     // 15
    {Kind::Double6, Fill::Trill, Fill::Trill},       // 16
    {Kind::Double6, Fill::Closed, Fill::Open},       // 17
    {Kind::Double6, Fill::Trill, Fill::Open},        // 18
    {Kind::Double6, Fill::Closed, Fill::Trill},      // 19
    {Kind::Double7, Fill::Open, Fill::Open},         // 20 double hole 7
    {Kind::Double7, Fill::Closed, Fill::Closed},     // 21
    {Kind::Double7, Fill::Trill, Fill::Trill},       // 22
    {Kind::Double7, Fill::Closed, Fill::Open},       // 23
    {Kind::Double7, Fill::Trill, Fill::Open},        // 24
    {Kind::Double7, Fill::Closed, Fill::Trill},      // 25
    {Kind::Bell, Fill::Open, Fill::None},            // 26 bell open
    {Kind::Bell, Fill::Closed, Fill::None},          // 27 bell closed with the knee
    {Kind::Invalid, Fill::None, Fill::None},         // 28 a state without a picture
    {Kind::Single7, Fill::Open, Fill::None},         // 29 single hole 7
    {Kind::Single7, Fill::Closed, Fill::None},       // 30
    {Kind::Single7, Fill::Trill, Fill::None},        // 31
    {Kind::Single7, Fill::Partly, Fill::None},       // 32
    {Kind::Single7, Fill::PartlyTrill, Fill::None},  // 33
}};
// clang-format on

constexpr int kInvalidPiece = 28;

// Geometry in drawing units: the tube runs from y 3 to 12, holes sit on its
// middle line. Hole centres lie on whole units across the tube, so that at
// scale 1 (the dialog's samples) every hole has the same pixel shape.
constexpr double kTubeTop = 3.0;
constexpr double kTubeBottom = 12.0;
constexpr double kMiddle = 7.5;
constexpr double kHoleRadius = 2.3;
constexpr double kLargeHoleY = 5.8;
constexpr double kLargeHoleRadius = 1.9;
constexpr double kSmallHoleY = 9.7;
constexpr double kSmallHoleRadius = 1.3;

int WidthOf(Kind kind) {
  switch (kind) {
    case Kind::Head:
      return 22;
    case Kind::Hole4:
      return 11;
    case Kind::Double7:
    case Kind::Single7:
      return 10;
    case Kind::Bell:
      return 16;
    case Kind::Tube:
    case Kind::Double6:
    case Kind::Invalid:
      break;
  }
  return 8;
}

const PieceDescription& Describe(int piece) {
  if (piece < 0 || piece >= kPieceCount) piece = kInvalidPiece;
  return kPieces[static_cast<std::size_t>(piece)];
}

struct Span {
  double top;
  double bottom;
};

// Paints shapes given in drawing units, sampling each pixel at its centre.
class Canvas {
 public:
  Canvas(int widthUnits, const RecorderColorScheme& scheme, int scale)
      : scheme_(scheme),
        scale_(scale),
        line_(scale <= 1 ? 1.0 : std::round(scale * 0.5) / scale),
        image_(widthUnits * scale, kPieceHeight * scale, scheme.Palette()) {}

  IndexedImage Take() { return std::move(image_); }
  double Line() const { return line_; }

  // The instrument's body between `from` and `to`, its outline along the top
  // and bottom edges; `span` gives the edges at each x.
  template <typename SpanAt>
  void Body(double from, double to, SpanAt span) {
    ForEachPixel([&](double x, double y) -> int {
      if (x < from || x >= to) return -1;
      const Span s = span(x);
      if (y < s.top || y > s.bottom) return -1;
      return (y < s.top + line_ || y > s.bottom - line_) ? kOutlineColor : kBodyColor;
    });
  }

  void Rect(double x0, double y0, double x1, double y1, std::uint8_t color) {
    ForEachPixel([&](double x, double y) -> int {
      return (x >= x0 && x < x1 && y >= y0 && y < y1) ? color : -1;
    });
  }

  // A closed-off ellipse, filled, with an outline.
  void Ellipse(double cx, double cy, double rx, double ry, std::uint8_t fill) {
    ForEachPixel([&](double x, double y) -> int {
      const double dx = (x - cx) / rx;
      const double dy = (y - cy) / ry;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d >= 1.0) return -1;
      const double inner = 1.0 - line_ / std::min(rx, ry);
      return d > inner ? kOutlineColor : fill;
    });
  }

  // A finger hole: outlined; open holes white, closed black, trill holes in
  // the trill colour (or hatched); partly closed holes covered in their
  // lower half.
  void Hole(double cx, double cy, double r, Fill fill) {
    ForEachPixel([&](double x, double y, int px, int py) -> int {
      const double d = std::hypot(x - cx, y - cy);
      if (d >= r) return -1;
      if (d > r - line_) return kOutlineColor;
      switch (fill) {
        case Fill::Closed:
          return kOutlineColor;
        case Fill::Trill:
          return TrillPixel(px, py);
        case Fill::Partly:
          return y >= cy ? kOutlineColor : kBackgroundColor;
        case Fill::PartlyTrill:
          return y >= cy ? TrillPixel(px, py) : kBackgroundColor;
        case Fill::Open:
        case Fill::None:
          break;
      }
      return kBackgroundColor;
    });
  }

  // A straight stroke from (x0,y0) to (x1,y1), `width` units wide.
  void Stroke(double x0, double y0, double x1, double y1, double width) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length2 = dx * dx + dy * dy;
    ForEachPixel([&](double x, double y) -> int {
      const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0, 1.0);
      return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2 ? kOutlineColor : -1;
    });
  }

 private:
  int TrillPixel(int px, int py) const {
    if (!scheme_.hatchTrill) return kTrillColor;
    const int period = scale_ >= 2 ? 3 : 2;
    return (px + py) % period == 0 ? kOutlineColor : kBackgroundColor;
  }

  template <typename Shade>
  void ForEachPixel(Shade shade) {
    for (int py = 0; py < image_.Height(); ++py) {
      for (int px = 0; px < image_.Width(); ++px) {
        const double x = (px + 0.5) / scale_;
        const double y = (py + 0.5) / scale_;
        int color;
        if constexpr (std::is_invocable_v<Shade, double, double, int, int>)
          color = shade(x, y, px, py);
        else
          color = shade(x, y);
        if (color >= 0) image_.Set(px, py, static_cast<std::uint8_t>(color));
      }
    }
  }

  const RecorderColorScheme& scheme_;
  int scale_;
  double line_;
  IndexedImage image_;
};

Span Tube(double) {
  return {kTubeTop, kTubeBottom};
}

double Lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

// Head joint: the beak narrowing to the left, the window, the joint's end at
// x 14, then the tube with the thumb hole.
void DrawHead(Canvas& c, Fill thumb) {
  c.Body(0.0, 22.0, [](double x) -> Span {
    if (x < 5.0) return {Lerp(5.0, 2.0, x / 5.0), Lerp(10.0, 13.0, x / 5.0)};
    if (x < 14.0) return {2.0, 13.0};
    return Tube(x);
  });
  c.Rect(0.0, 5.0, c.Line(), 10.0, kOutlineColor);  // the tip of the beak
  c.Rect(7.5, 5.5, 10.5, 9.5, kOutlineColor);       // the window
  c.Rect(14.0 - c.Line(), 2.0, 14.0, 13.0, kOutlineColor);
  c.Hole(18.0, kMiddle, kHoleRadius, thumb);
}

void DrawDoubleHole(Canvas& c, double x, const PieceDescription& p) {
  c.Hole(x, kLargeHoleY, kLargeHoleRadius, p.hole);
  c.Hole(x, kSmallHoleY, kSmallHoleRadius, p.small);
}

// The ring where the foot joint begins.
void DrawFootRing(Canvas& c) {
  c.Rect(0.5, 2.5, 0.5 + 1.5 * c.Line(), 12.5, kOutlineColor);
}

// The foot widening to the bell; the knee closes it with a dark pad.
void DrawBell(Canvas& c, Fill end) {
  c.Body(0.0, 13.0, [](double x) -> Span {
    if (x < 6.0) return Tube(x);
    const double t = (x - 6.0) / 7.0;
    return {Lerp(kTubeTop, 1.5, t), Lerp(kTubeBottom, 13.5, t)};
  });
  if (end == Fill::Closed) {
    c.Ellipse(14.0, kMiddle, 2.5, 7.0, kOutlineColor);
  } else {
    c.Ellipse(13.0, kMiddle, 1.2, 6.0, kBackgroundColor);
  }
}

void DrawInvalid(Canvas& c) {
  c.Body(0.0, 8.0, Tube);
  c.Stroke(1.0, kTubeTop + 1.0, 7.0, kTubeBottom - 1.0, 2.0 * c.Line());
  c.Stroke(1.0, kTubeBottom - 1.0, 7.0, kTubeTop + 1.0, 2.0 * c.Line());
}

}  // namespace

int PieceWidth(int piece) {
  return WidthOf(Describe(piece).kind);
}

IndexedImage DrawPiece(int piece, const RecorderColorScheme& scheme, int scale) {
  const PieceDescription& p = Describe(piece);
  const int width = WidthOf(p.kind);
  Canvas c(width, scheme, scale);
  switch (p.kind) {
    case Kind::Head:
      DrawHead(c, p.hole);
      break;
    case Kind::Tube:
      c.Body(0.0, width, Tube);
      c.Hole(4.0, kMiddle, kHoleRadius, p.hole);
      break;
    case Kind::Hole4:
      c.Body(0.0, width, Tube);
      c.Hole(7.0, kMiddle, kHoleRadius, p.hole);
      break;
    case Kind::Double6:
      c.Body(0.0, width, Tube);
      DrawDoubleHole(c, 4.0, p);
      break;
    case Kind::Double7:
      c.Body(0.0, width, Tube);
      DrawFootRing(c);
      DrawDoubleHole(c, 5.0, p);
      break;
    case Kind::Single7:
      c.Body(0.0, width, Tube);
      DrawFootRing(c);
      c.Hole(5.0, kMiddle, kHoleRadius, p.hole);
      break;
    case Kind::Bell:
      DrawBell(c, p.hole);
      break;
    case Kind::Invalid:
      DrawInvalid(c);
      break;
  }
  return c.Take();
}

IndexedImage DrawRecorder(const std::array<int, 9>& pieces, const RecorderColorScheme& scheme,
                          int scale) {
  IndexedImage row = DrawPiece(pieces[0], scheme, scale);
  for (std::size_t i = 1; i < pieces.size(); ++i)
    row = row.JoinedWith(DrawPiece(pieces[i], scheme, scale));
  return row;
}

IndexedImage DrawColorSample(const RecorderColorScheme& scheme) {
  return DrawColorSample(scheme, 1);
}

IndexedImage DrawColorSample(const RecorderColorScheme& scheme, int scale) {
  // Thumb and holes 1, 2 and 4 closed, hole 3 the trill finger, the rest
  // open; holes 6 and 7 as single holes, which stay readable at this size.
  return DrawRecorder({1, 5, 5, 6, 10, 4, 4, 29, 26}, scheme, scale);
}

}  // namespace holvinde
