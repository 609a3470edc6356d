#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/Bitmap.h"

namespace holvinde {

// A resolution-independent description of the program's pictures (pieces,
// staff pictures, icon, colour samples). Coordinates are the picture's own
// pixels: pixel (col, row) covers the square [col, col + 1) x [row, row + 1),
// so its centre is (col + 0.5, row + 0.5). One unit is one pixel at scale 1.

struct PointF {
  double x = 0;
  double y = 0;
};

// An axis-aligned box [left, right) x [top, bottom).
struct BoxF {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  bool Contains(double x, double y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};

// A path of straight lines and cubic Bezier curves, as in PostScript.
struct PathElement {
  enum class Kind { MoveTo, LineTo, CubicTo, Close };
  Kind kind = Kind::MoveTo;
  PointF to;
  PointF control1;  // CubicTo only
  PointF control2;  // CubicTo only
};

class VectorPath {
 public:
  VectorPath& MoveTo(double x, double y);
  VectorPath& LineTo(double x, double y);
  VectorPath& CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  VectorPath& Close();
  // A closed ellipse made of four cubic curves.
  VectorPath& AddEllipse(double cx, double cy, double rx, double ry);
  // A smooth open curve through the points (a Catmull-Rom spline written as
  // cubic curves); fewer than two points add nothing.
  VectorPath& AddSmoothCurve(std::initializer_list<PointF> points);

  const std::vector<PathElement>& Elements() const { return elements_; }
  // The path as polylines, curves cut into short straight pieces whose
  // distance from the curve stays below `tolerance`. Each polyline lists its
  // points; a closed subpath repeats its first point at the end.
  std::vector<std::vector<PointF>> Flatten(double tolerance) const;
  // The box around every point and control point.
  BoxF Bounds() const;

 private:
  std::vector<PathElement> elements_;
};

// The pixels a shape sets at scale 1 when its outline alone would not give
// the hand-made pixels (glyphs, one-pixel lines): like a font's hinting, it
// replaces the shape's geometry at scale 1 only.
struct PixelMask {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bits;  // row by row, 1 = set

  bool At(int col, int row) const { return bits[static_cast<size_t>(row * width + col)] != 0; }
  // Rows of text at (x, y): '#' sets a pixel, anything else leaves it.
  static PixelMask FromRows(int x, int y, std::initializer_list<std::string_view> rows);
  // The pixels of a one-pixel line from pixel (x0, y0) to (x1, y1)
  // (Bresenham's line).
  static PixelMask Line(int x0, int y0, int x1, int y1);
};

enum class ShapeKind {
  Rectangle,  // `box` filled
  Ellipse,    // centre and radii, filled
  Path,       // `path` filled (non-zero winding) or, with a stroke width, stroked
};

struct VectorShape {
  ShapeKind kind = ShapeKind::Rectangle;
  Rgb colour = kBlack;
  BoxF box;                // Rectangle; the area of a text
  PointF centre;           // Ellipse
  double radiusX = 0;      // Ellipse
  double radiusY = 0;      // Ellipse
  VectorPath path;         // Path
  double strokeWidth = 0;  // Path: 0 fills; above 0 strokes with round caps and joins
  // Only the part of the shape inside this box is drawn (half-covered holes).
  std::optional<BoxF> clip;
  std::optional<PixelMask> hint;
  // A shape that is a text ("(8)"): drawn as this text in the window's font,
  // fitted into `box`, where a font is at hand; the path and hint are its
  // drawing without one. Empty for other shapes.
  std::string text;
  // Which part of the picture the shape belongs to ("treble clef", "bass
  // clef", ...); empty for most shapes.
  std::string part;

  static VectorShape Rect(double x, double y, double width, double height, Rgb colour);
  static VectorShape Ellipse(double cx, double cy, double rx, double ry, Rgb colour);
  static VectorShape Fill(VectorPath path, Rgb colour);
  static VectorShape Stroke(VectorPath path, double width, Rgb colour);
  // The box the shape may paint in (before the clip).
  BoxF Bounds() const;
};

struct VectorPicture {
  int width = 0;
  int height = 0;
  Rgb background = kGrey;
  // The background is the icon's key colour: shown transparent.
  bool transparentBackground = false;
  std::vector<VectorShape> shapes;  // painted in order, later over earlier
};

// The description of a bitmap resource id: a piece image, a staff picture,
// an icon, or a colour sample (as rectangles of its pixels). Nothing for an
// id the program does not have.
std::optional<VectorPicture> LoadVectorPicture(int bitmapId);

}  // namespace holvinde
