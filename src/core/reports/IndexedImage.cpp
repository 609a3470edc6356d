/*
 * Stores a picture as one row-major vector of palette indices, all 0 at first; At and Set reach it
 * through Offset, which throws out_of_range for any pixel outside. JoinedWith builds a wider
 * picture with this one's palette and copies both pictures' indices into it.
 */
#include "core/reports/IndexedImage.h"

#include <stdexcept>

namespace holvinde {

IndexedImage::IndexedImage(int width, int height, const Palette& palette)
    : width_(width), height_(height), palette_(palette) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative picture size");
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

// Width 10, pixel (3, 2) lies at 2 * 10 + 3 = 23.
std::size_t IndexedImage::Offset(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw std::out_of_range("pixel outside the picture");
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(x);
}

IndexedImage IndexedImage::JoinedWith(const IndexedImage& right) const {
  if (right.height_ != height_) throw std::invalid_argument("pictures of different height");
  IndexedImage joined(width_ + right.width_, height_, palette_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) joined.Set(x, y, At(x, y));
    for (int x = 0; x < right.width_; ++x) joined.Set(width_ + x, y, right.At(x, y));
  }
  return joined;
}

}  // namespace holvinde
