/*
 * Renders a VectorPicture into device pixels by supersampling. A SampleCanvas holds a grid of ARGB
 * samples that starts as the background. Each shape, in painting order, overwrites the samples
 * whose centres it covers. Resolve then averages each pixel's samples into a colour and a coverage
 * alpha. Render creates the canvas, paints the shapes and resolves. The Bitmap form then drops the
 * alpha and keeps the background's key colour where coverage is under half. At scale 1 there is
 * one sample per pixel, and pixel hints replace the geometry.
 */
#include "core/resources/VectorRenderer.h"

#include <algorithm>
#include <cmath>

namespace holvinde {

namespace {

// A sample without this byte counts as uncovered in Resolve. A transparent background is stored
// without adding it.
constexpr std::uint32_t kOpaque = 0xFF000000u;

// Samples of one rendering: `perPixel` x `perPixel` points in every device
// pixel, each holding the colour of the last shape that covered it (so two
// shapes meeting edge to edge leave no seam of background between them).
class SampleCanvas {
 public:
  // Samples per pixel side are 1 at scale 1 and otherwise ceil(12 / scale), held to 2..4: scale 2
  // gives 4 (6 held down), scale 4 gives 3 and scale 8 gives 2. unit_ is then samples per picture
  // unit, e.g. 8 at scale 2.
  SampleCanvas(const VectorPicture& picture, double scale)
      : exact_(scale == 1.0),
        perPixel_(exact_ ? 1 : std::clamp(static_cast<int>(std::ceil(12.0 / scale)), 2, 4)),
        width_(ScaledSize(picture.width, scale)),
        height_(ScaledSize(picture.height, scale)),
        columns_(width_ * perPixel_),
        rows_(height_ * perPixel_),
        unit_(perPixel_ * scale),
        samples_(
            static_cast<size_t>(columns_) * static_cast<size_t>(rows_),
            picture.transparentBackground ? picture.background : (picture.background | kOpaque)) {}

  void Paint(const VectorShape& shape) {
    // At scale 1 a hinted shape sets exactly its mask's pixels, and its geometry and clip are
    // ignored. At other scales the hint is ignored.
    if (exact_ && shape.hint) {
      PaintHint(*shape.hint, shape.colour);
      return;
    }
    switch (shape.kind) {
      case ShapeKind::Rectangle:
        ForEachSample(shape, shape.box,
                      [&](double x, double y) { return shape.box.Contains(x, y); });
        break;
      case ShapeKind::Ellipse:
        ForEachSample(shape, shape.Bounds(), [&](double x, double y) {
          const double dx = (x - shape.centre.x) / shape.radiusX;
          const double dy = (y - shape.centre.y) / shape.radiusY;
          return dx * dx + dy * dy <= 1.0;
        });
        break;
      case ShapeKind::Path:
        if (shape.strokeWidth > 0)
          StrokePath(shape);
        else
          FillPath(shape);
        break;
    }
  }

  // Averages the samples of each device pixel.
  ArgbImage Resolve() const {
    ArgbImage image;
    image.width = width_;
    image.height = height_;
    image.pixels.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    const int count = perPixel_ * perPixel_;
    for (int py = 0; py < height_; ++py) {
      for (int px = 0; px < width_; ++px) {
        // Only covered samples enter the colour mean, so the edge pixels over a transparent
        // background keep the shape's colour instead of mixing in the background.
        int covered = 0;
        std::uint32_t r = 0, g = 0, b = 0;
        for (int j = 0; j < perPixel_; ++j) {
          for (int i = 0; i < perPixel_; ++i) {
            const std::uint32_t s = Sample(px * perPixel_ + i, py * perPixel_ + j);
            if ((s & kOpaque) == 0) continue;
            ++covered;
            r += (s >> 16) & 0xFF;
            g += (s >> 8) & 0xFF;
            b += s & 0xFF;
          }
        }
        std::uint32_t pixel = 0;
        // A pixel with no covered sample stays 0, which is fully transparent.
        if (covered > 0) {
          const auto mean = [covered](std::uint32_t sum) {
            // The mean is rounded to the nearest value by adding half the divisor before dividing.
            return (sum + static_cast<std::uint32_t>(covered) / 2) /
                   static_cast<std::uint32_t>(covered);
          };
          // Alpha is the covered fraction of 255, rounded: 10 of 16 samples gives (2550 + 8) / 16
          // = 159.
          const auto alpha = static_cast<std::uint32_t>((255 * covered + count / 2) / count);
          pixel = (alpha << 24) | (mean(r) << 16) | (mean(g) << 8) | mean(b);
        }
        image.pixels[static_cast<size_t>(py * width_ + px)] = pixel;
      }
    }
    return image;
  }

 private:
  std::uint32_t Sample(int sx, int sy) const {
    return samples_[static_cast<size_t>(sy) * static_cast<size_t>(columns_) +
                    static_cast<size_t>(sx)];
  }
  void Set(int sx, int sy, Rgb colour) {
    samples_[static_cast<size_t>(sy) * static_cast<size_t>(columns_) + static_cast<size_t>(sx)] =
        colour | kOpaque;
  }
  // A sample's centre in picture units: at unit 8, sample 0 lies at 0.0625.
  double X(int sx) const { return (sx + 0.5) / unit_; }
  double Y(int sy) const { return (sy + 0.5) / unit_; }
  // The first sample index whose centre lies at or after `at`, clamped.
  int FirstSample(double at, int limit) const {
    // A centre (s + 0.5) / unit is at or after `at` exactly when s >= at * unit - 0.5. E.g. unit 4
    // and at 1.0 give ceil(3.5) = 4, whose centre is 1.125.
    return std::clamp(static_cast<int>(std::ceil(at * unit_ - 0.5)), 0, limit);
  }
  // One past the last sample index whose centre lies at or before `at`.
  int EndSample(double at, int limit) const {
    // E.g. unit 4 and at 2.0 give floor(7.5) + 1 = 8, so the last sample is 7, centred at 1.875.
    return std::clamp(static_cast<int>(std::floor(at * unit_ - 0.5)) + 1, 0, limit);
  }

  // Mask coordinates are used directly as sample indices. This matches pixels because hints are
  // painted only when there is one sample per pixel. Pixels outside the canvas are skipped.
  void PaintHint(const PixelMask& mask, Rgb colour) {
    for (int row = 0; row < mask.height; ++row) {
      for (int col = 0; col < mask.width; ++col) {
        const int x = mask.x + col, y = mask.y + row;
        if (mask.At(col, row) && x >= 0 && y >= 0 && x < columns_ && y < rows_) Set(x, y, colour);
      }
    }
  }

  // Every sample in the box for which `inside` holds (and the clip allows)
  // gets the shape's colour.
  template <typename Inside>
  void ForEachSample(const VectorShape& shape, const BoxF& box, Inside inside) {
    // The box is cut to the canvas by the clamping in FirstSample and EndSample. The clip is
    // tested per sample centre before the shape's own test.
    const int sx0 = FirstSample(box.left, columns_), sx1 = EndSample(box.right, columns_);
    const int sy0 = FirstSample(box.top, rows_), sy1 = EndSample(box.bottom, rows_);
    for (int sy = sy0; sy < sy1; ++sy) {
      const double y = Y(sy);
      for (int sx = sx0; sx < sx1; ++sx) {
        const double x = X(sx);
        if (shape.clip && !shape.clip->Contains(x, y)) continue;
        if (inside(x, y)) Set(sx, sy, shape.colour);
      }
    }
  }

  // A fifth of a sample width in picture units, so the error from flattening stays under a fifth
  // of a sample at any scale; e.g. unit 8 gives 0.025.
  double Tolerance() const { return 0.2 / unit_; }

  // Non-zero winding fill, row of samples by row of samples.
  void FillPath(const VectorShape& shape) {
    struct Edge {
      PointF a, b;
    };
    std::vector<Edge> edges;
    for (const auto& line : shape.path.Flatten(Tolerance())) {
      if (line.size() < 2) continue;
      for (size_t i = 0; i + 1 < line.size(); ++i) edges.push_back({line[i], line[i + 1]});
      edges.push_back({line.back(), line.front()});  // every subpath is filled closed
    }
    // With stroke width 0 this is the path's own box, which limits the rows scanned.
    const BoxF bounds = shape.Bounds();
    const int sy0 = FirstSample(bounds.top, rows_), sy1 = EndSample(bounds.bottom, rows_);
    struct Crossing {
      double x;
      int direction;
    };
    std::vector<Crossing> crossings;
    for (int sy = sy0; sy < sy1; ++sy) {
      const double y = Y(sy);
      crossings.clear();
      for (const Edge& e : edges) {
        const bool down = e.b.y > e.a.y;
        const double top = down ? e.a.y : e.b.y, bottom = down ? e.b.y : e.a.y;
        // The half-open test counts a vertex shared by two edges only once. It also skips
        // horizontal edges, whose top equals their bottom.
        if (y < top || y >= bottom) continue;
        const double t = (y - e.a.y) / (e.b.y - e.a.y);
        // Downward edges add 1 to the winding and upward edges subtract 1.
        crossings.push_back({e.a.x + t * (e.b.x - e.a.x), down ? 1 : -1});
      }
      std::sort(crossings.begin(), crossings.end(),
                [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
      // Walking left to right, the span after each crossing is filled while the running winding is
      // non-zero. The span covers the samples whose centres lie from that crossing up to just
      // before the next one. E.g. at unit 1, crossings at 1.0 and 3.0 fill samples 1 and 2.
      int winding = 0;
      for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].direction;
        if (winding == 0) continue;
        const int sx0 = FirstSample(crossings[i].x, columns_);
        const int sx1 = FirstSample(crossings[i + 1].x, columns_);
        for (int sx = sx0; sx < sx1; ++sx)
          if (!shape.clip || shape.clip->Contains(X(sx), y)) Set(sx, sy, shape.colour);
      }
    }
  }

  // Every sample within half the stroke width of the path.
  void StrokePath(const VectorShape& shape) {
    const double half = shape.strokeWidth / 2;
    // Each segment is stroked as the set of points within half the width of it. Overlapping
    // capsules at shared points give round caps and joins.
    for (const auto& line : shape.path.Flatten(Tolerance())) {
      for (size_t i = 0; i < line.size(); ++i) {
        const PointF a = line[i];
        const PointF b = i + 1 < line.size() ? line[i + 1] : line[i];
        // A one-point polyline reaches no break and is drawn as a dot, because b equals a. Longer
        // lines stop before the last point, which no segment starts from.
        if (i + 1 == line.size() && line.size() > 1) break;
        const BoxF box{std::min(a.x, b.x) - half, std::min(a.y, b.y) - half,
                       std::max(a.x, b.x) + half, std::max(a.y, b.y) + half};
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        ForEachSample(shape, box, [&](double x, double y) {
          // t is the sample's projection onto the segment, held to its ends. A zero-length segment
          // measures from a.
          const double t =
              length2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0) : 0;
          const double ex = x - (a.x + t * dx), ey = y - (a.y + t * dy);
          return ex * ex + ey * ey <= half * half;
        });
      }
    }
  }

  // True only for a scale of exactly 1, which selects single sampling and hints.
  bool exact_;
  int perPixel_;
  int width_;
  int height_;
  int columns_;
  int rows_;
  double unit_;  // samples per picture unit
  std::vector<std::uint32_t> samples_;
};

ArgbImage Render(const VectorPicture& picture, double scale) {
  // Written as a negation so that a NaN scale is rejected too.
  if (!(scale > 0)) return {};
  SampleCanvas canvas(picture, scale);
  for (const VectorShape& shape : picture.shapes) canvas.Paint(shape);
  return canvas.Resolve();
}

}  // namespace

int ScaledSize(int size, double scale) {
  // The small margin keeps a product that lands a hair above an integer from rounding up past it.
  // E.g. 443 at 1.5 gives 665, and a size of 0 gives 1.
  return std::max(1, static_cast<int>(std::ceil(size * scale - 1e-9)));
}

ArgbImage RenderVectorPictureArgb(const VectorPicture& picture, double scale) {
  return Render(picture, scale);
}

Bitmap RenderVectorPicture(const VectorPicture& picture, double scale) {
  const ArgbImage image = Render(picture, scale);
  // The bitmap starts as the background colour. A scale of 0 or less leaves it 0 by 0.
  Bitmap bitmap(image.width, image.height, picture.background);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const std::uint32_t pixel = image.pixels[i];
    // Over a transparent background, a pixel less than half covered stays
    // the key colour.
    if (picture.transparentBackground && (pixel >> 24) < 128) continue;
    // The alpha is dropped. With an opaque background every sample is covered, so the pixel is the
    // plain average of its samples.
    bitmap.pixels[i] = pixel & 0xFFFFFFu;
  }
  return bitmap;
}

}  // namespace holvinde
