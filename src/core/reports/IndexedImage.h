#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace holvinde {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  bool operator==(const Rgb&) const = default;
};

// A picture of palette indices, row by row from the top. The recorder
// pictures use four colours: background, outline, body and trill colour.
class IndexedImage {
 public:
  static constexpr int kPaletteSize = 4;
  using Palette = std::array<Rgb, kPaletteSize>;

  IndexedImage(int width, int height, const Palette& palette);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const Palette& Colors() const { return palette_; }

  // Palette index at a pixel; the pixel must lie inside the picture.
  std::uint8_t At(int x, int y) const { return pixels_[Offset(x, y)]; }
  void Set(int x, int y, std::uint8_t index) { pixels_[Offset(x, y)] = index; }

  // Copies another picture of the same height to the right of this one.
  IndexedImage JoinedWith(const IndexedImage& right) const;

  bool operator==(const IndexedImage&) const = default;

 private:
  std::size_t Offset(int x, int y) const;

  int width_;
  int height_;
  Palette palette_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace holvinde
