/*
 * Builds the geometry of vector pictures and the masks and shapes made from it. Paths are recorded
 * as move, line, cubic and close elements, and the ellipse and smooth-curve helpers expand into
 * those same elements. Flattening turns a path into polylines for the renderer, and bounding boxes
 * cover every point. Pixel masks give hand-set pixels from text rows or from a Bresenham line.
 * Each shape factory fills one variant of VectorShape and leaves the other fields at their
 * defaults, and every path builder returns the path so that calls chain.
 */
#include "core/resources/VectorPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace holvinde {

namespace {

using Kind = PathElement::Kind;

// The control distance of a cubic quarter circle of radius 1.
constexpr double kKappa = 0.5522847498;

// Evaluates the curve by its Bernstein weights: t = 0 gives p0, t = 1 gives p3, and t = 0.5 weighs
// the four points 1/8, 3/8, 3/8, 1/8.
PointF Cubic(const PointF& p0, const PointF& p1, const PointF& p2, const PointF& p3, double t) {
  const double u = 1.0 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

double Distance(const PointF& a, const PointF& b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

VectorPath& VectorPath::MoveTo(double x, double y) {
  elements_.push_back({Kind::MoveTo, {x, y}, {}, {}});
  return *this;
}

VectorPath& VectorPath::LineTo(double x, double y) {
  elements_.push_back({Kind::LineTo, {x, y}, {}, {}});
  return *this;
}

VectorPath& VectorPath::CubicTo(double c1x, double c1y, double c2x, double c2y, double x,
                                double y) {
  elements_.push_back({Kind::CubicTo, {x, y}, {c1x, c1y}, {c2x, c2y}});
  return *this;
}

VectorPath& VectorPath::Close() {
  elements_.push_back({Kind::Close, {}, {}, {}});
  return *this;
}

// Starts at the rightmost point and runs through the bottom (y plus ry), the left and the top back
// to the start. Each quarter's control points lie kappa times the radius along the tangents, so rx
// = 10 puts the horizontal controls 5.52 from their ends.
VectorPath& VectorPath::AddEllipse(double cx, double cy, double rx, double ry) {
  const double kx = rx * kKappa, ky = ry * kKappa;
  MoveTo(cx + rx, cy);
  CubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  CubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  CubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  CubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  return Close();
}

VectorPath& VectorPath::AddSmoothCurve(std::initializer_list<PointF> points) {
  const std::vector<PointF> p(points);
  if (p.size() < 2) return *this;
  MoveTo(p[0].x, p[0].y);
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    // An end point stands in as its own missing neighbour. Each control point lies a sixth of the
    // neighbours' difference from its end. E.g. with points (0,0), (6,0), (12,6), the first
    // segment gets controls (1,0) and (4,-1).
    const PointF& before = p[i == 0 ? 0 : i - 1];
    const PointF& from = p[i];
    const PointF& to = p[i + 1];
    const PointF& after = p[std::min(i + 2, p.size() - 1)];
    CubicTo(from.x + (to.x - before.x) / 6, from.y + (to.y - before.y) / 6,
            to.x - (after.x - from.x) / 6, to.y - (after.y - from.y) / 6, to.x, to.y);
  }
  return *this;
}

std::vector<std::vector<PointF>> VectorPath::Flatten(double tolerance) const {
  std::vector<std::vector<PointF>> lines;
  PointF current, start;
  for (const PathElement& e : elements_) {
    switch (e.kind) {
      case Kind::MoveTo:
        lines.push_back({e.to});
        current = start = e.to;
        break;
      case Kind::LineTo:
        // A line or curve before any MoveTo starts a polyline at the current point, which is (0,0)
        // at first.
        if (lines.empty()) lines.push_back({current});
        lines.back().push_back(e.to);
        current = e.to;
        break;
      case Kind::CubicTo: {
        if (lines.empty()) lines.push_back({current});
        // The control polygon's length is at least the curve's length. The number of pieces grows
        // with the square root of that length over the tolerance, held to 2..256. E.g. length 20
        // at tolerance 0.05 gives sqrt(400) = 20 pieces.
        const double length = Distance(current, e.control1) + Distance(e.control1, e.control2) +
                              Distance(e.control2, e.to);
        const int pieces =
            std::clamp(static_cast<int>(std::ceil(std::sqrt(length / tolerance))), 2, 256);
        // The loop starts at 1 because the polyline already ends at the curve's start point.
        for (int i = 1; i <= pieces; ++i)
          lines.back().push_back(
              Cubic(current, e.control1, e.control2, e.to, static_cast<double>(i) / pieces));
        current = e.to;
        break;
      }
      case Kind::Close:
        // Close appends the subpath's start point and moves there. A later LineTo without a MoveTo
        // keeps extending the same polyline.
        if (!lines.empty()) lines.back().push_back(start);
        current = start;
        break;
    }
  }
  return lines;
}

BoxF VectorPath::Bounds() const {
  // An empty path gives an all-zero box. Otherwise the first point added replaces the 1e300
  // sentinels.
  if (elements_.empty()) return {};
  BoxF box{1e300, 1e300, -1e300, -1e300};
  auto add = [&box](const PointF& p) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  };
  for (const PathElement& e : elements_) {
    // Close has no point of its own. Control points count, so the box of a curve can be larger
    // than the curve itself.
    if (e.kind == Kind::Close) continue;
    add(e.to);
    if (e.kind == Kind::CubicTo) {
      add(e.control1);
      add(e.control2);
    }
  }
  return box;
}

// The mask is as wide as the longest row, and shorter rows leave their missing pixels unset. E.g.
// the rows "#." and "###" give width 3, height 2 and bits 1 0 0 1 1 1.
PixelMask PixelMask::FromRows(int x, int y, std::initializer_list<std::string_view> rows) {
  PixelMask mask;
  mask.x = x;
  mask.y = y;
  mask.height = static_cast<int>(rows.size());
  for (std::string_view row : rows) mask.width = std::max(mask.width, static_cast<int>(row.size()));
  mask.bits.assign(static_cast<size_t>(mask.width * mask.height), 0);
  int r = 0;
  for (std::string_view row : rows) {
    for (size_t c = 0; c < row.size(); ++c)
      if (row[c] == '#') mask.bits[static_cast<size_t>(r * mask.width) + c] = 1;
    ++r;
  }
  return mask;
}

// The mask spans the line's bounding box. Equal end points give a single set pixel.
PixelMask PixelMask::Line(int x0, int y0, int x1, int y1) {
  PixelMask mask;
  mask.x = std::min(x0, x1);
  mask.y = std::min(y0, y1);
  mask.width = std::abs(x1 - x0) + 1;
  mask.height = std::abs(y1 - y0) + 1;
  mask.bits.assign(static_cast<size_t>(mask.width * mask.height), 0);
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  // The error term steps x when 2*err >= dy and y when 2*err <= dx, and both on a diagonal. E.g.
  // from (0,0) to (2,1): dx 2, dy -1, err 1, which sets (0,0), (1,1) and (2,1).
  for (;;) {
    mask.bits[static_cast<size_t>((y0 - mask.y) * mask.width + (x0 - mask.x))] = 1;
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  return mask;
}

VectorShape VectorShape::Rect(double x, double y, double width, double height, Rgb colour) {
  VectorShape shape;
  shape.kind = ShapeKind::Rectangle;
  shape.colour = colour;
  // The box keeps corners rather than a size, so x 2 with width 5 gives right 7.
  shape.box = {x, y, x + width, y + height};
  return shape;
}

VectorShape VectorShape::Ellipse(double cx, double cy, double rx, double ry, Rgb colour) {
  VectorShape shape;
  shape.kind = ShapeKind::Ellipse;
  shape.colour = colour;
  shape.centre = {cx, cy};
  shape.radiusX = rx;
  shape.radiusY = ry;
  return shape;
}

VectorShape VectorShape::Fill(VectorPath path, Rgb colour) {
  VectorShape shape;
  shape.kind = ShapeKind::Path;
  shape.colour = colour;
  shape.path = std::move(path);
  return shape;
}

// A stroke is a path shape with a width above 0; a width of 0 here draws a fill.
VectorShape VectorShape::Stroke(VectorPath path, double width, Rgb colour) {
  VectorShape shape = Fill(std::move(path), colour);
  shape.strokeWidth = width;
  return shape;
}

// The clip and the hint play no part in the box.
BoxF VectorShape::Bounds() const {
  switch (kind) {
    case ShapeKind::Rectangle:
      return box;
    case ShapeKind::Ellipse:
      return {centre.x - radiusX, centre.y - radiusY, centre.x + radiusX, centre.y + radiusY};
    case ShapeKind::Path: {
      BoxF b = path.Bounds();
      // For a fill the width is 0, so the path's box is returned unchanged. A stroke widens the
      // box by half its width on every side.
      const double half = strokeWidth / 2;
      return {b.left - half, b.top - half, b.right + half, b.bottom + half};
    }
  }
  // Reached only for a kind value outside the enum.
  return box;
}

}  // namespace holvinde
