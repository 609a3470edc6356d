#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "core/resources/BitmapResources.h"
#include "core/resources/ColorSamples.h"
#include "core/resources/PieceImages.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StaffPictures.h"
#include "core/resources/VectorPicture.h"
#include "core/resources/VectorRenderer.h"

namespace holvinde {
namespace {

using namespace ids;

std::uint64_t PixelHash(const Bitmap& b) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over size and pixels
  auto mix = [&hash](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      hash ^= (value >> (8 * i)) & 0xFF;
      hash *= 1099511628211ull;
    }
  };
  mix(static_cast<std::uint32_t>(b.width));
  mix(static_cast<std::uint32_t>(b.height));
  for (Rgb p : b.pixels) mix(p);
  return hash;
}

VectorPicture Describe(int id) {
  auto picture = LoadVectorPicture(id);
  EXPECT_TRUE(picture.has_value()) << id;
  return picture ? *picture : VectorPicture();
}

// The pixels every picture had when it was drawn pixel by pixel; the
// description at scale 1 must give them unchanged. The treble staff
// pictures (142 to 147) are those with the clef round the G line and its
// tail hooked below the staff; the bass staff pictures (139 to 141) carry
// the same "(8)" as the soprano's.
TEST(VectorPicture, ScaleOneGivesTheProgramsPixels) {
  struct Case {
    int id;
    std::uint64_t hash;
  };
  const Case cases[] = {
      {129, 0xd0602a2560fc2e16ull},        {130, 0xa559be0b2cf21456ull},
      {131, 0x39a196e475103f18ull},        {132, 0xdf6b90e8bef93423ull},
      {133, 0xb5aabe0444e8fad6ull},        {134, 0x829cedcc566825d6ull},
      {135, 0xb7165f89388e4b16ull},        {136, 0x546040c3454fe558ull},
      {137, 0xbba2567351855ca3ull},        {138, 0x401b488f67ab1e66ull},
      {148, 0x8e5733b69f9fc80aull},        {149, 0x5e1f9c5e0c2c4dc8ull},
      {150, 0x6b51e07d31b5ff33ull},        {151, 0x33a157ff88729ee8ull},
      {152, 0x08ba06f2b3d2ec3cull},        {153, 0x75fb7daf62eaf5b8ull},
      {154, 0x436e19163b07be1eull},        {155, 0x7f9b07a0ffaa00a5ull},
      {156, 0x58889ac1ed7de396ull},        {157, 0xb3c5ac6860063958ull},
      {158, 0x9449236062f30362ull},        {159, 0xd0e4a72b2a248fd0ull},
      {160, 0xa556cffe4b4c76e3ull},        {161, 0xae5771a8b469a498ull},
      {162, 0xcb383e21c72e929aull},        {163, 0x7ef782a461d16b12ull},
      {167, 0xcd709d98b9b27493ull},        {168, 0xc1a9c39789eba863ull},
      {169, 0xb3b4b280c44e2fe3ull},        {180, 0xf5b59cda6c75dd49ull},
      {181, 0x7470775d36d54761ull},        {182, 0x111b5eeb5b0107e1ull},
      {183, 0x33da582db94673a1ull},        {184, 0x0fd9a90aae87af61ull},
      {139, 0xb39dee2c611afa05ull},        {140, 0x5a72538c42cbf245ull},
      {141, 0x0513f047276b6645ull},        {142, 0x04386c803c2ff945ull},
      {143, 0x7537f91c50d61b85ull},        {144, 0xc17d0eeecaf95d05ull},
      {145, 0xca8022f72b7d0a05ull},        {146, 0x58c155b6742e4f85ull},
      {147, 0x5cd631ff69ba0085ull},        {kMainIcon, 0xd925a203a8d58185ull},
      {kAboutIcon, 0xd925a203a8d58185ull},
  };
  for (const auto& c : cases) {
    const Bitmap rendered = RenderVectorPicture(Describe(c.id), 1.0);
    EXPECT_EQ(PixelHash(rendered), c.hash) << "picture " << c.id;
    EXPECT_EQ(PixelHash(*LoadBitmapResource(c.id)), c.hash) << "bitmap " << c.id;
  }
  for (int id :
       {kSampleCyanRed, kSampleCyanMaroon, kSampleGrayRed, kSampleGrayMaroon, kSampleBlackWhite}) {
    const Bitmap rendered = RenderVectorPicture(Describe(id), 1.0);
    EXPECT_EQ(rendered.pixels, LoadColorSample(id)->pixels) << "sample " << id;
  }
  EXPECT_FALSE(LoadVectorPicture(170).has_value());
  EXPECT_FALSE(LoadVectorPicture(0).has_value());
}

// Only the shapes of one part of a picture, on its background.
VectorPicture PartOf(const VectorPicture& picture, const std::string& part) {
  VectorPicture only = picture;
  only.shapes.clear();
  for (const auto& shape : picture.shapes)
    if (shape.part.rfind(part, 0) == 0) only.shapes.push_back(shape);
  return only;
}

bool Ink(const Bitmap& b, int x, int y) {
  return ((b.At(x, y) >> 8) & 0xFF) < 96;  // dark enough to be the glyph
}

struct Centroid {
  double x = 0;
  double y = 0;
  int pixels = 0;
};

// Background pixels that no path through background reaches from the
// picture's edge (the eyes of loops), as connected regions.
std::vector<Centroid> EnclosedRegions(const Bitmap& b) {
  std::vector<int> label(b.pixels.size(), 0);  // 0 unseen, -1 outside or ink
  auto index = [&b](int x, int y) { return static_cast<size_t>(y * b.width + x); };
  auto flood = [&](int sx, int sy, int mark, Centroid* centroid) {
    std::vector<std::pair<int, int>> stack{{sx, sy}};
    label[index(sx, sy)] = mark;
    while (!stack.empty()) {
      const auto [x, y] = stack.back();
      stack.pop_back();
      if (centroid) {
        centroid->x += x + 0.5;
        centroid->y += y + 0.5;
        ++centroid->pixels;
      }
      const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
      for (const auto& n : next) {
        if (!b.Contains(n[0], n[1]) || label[index(n[0], n[1])] != 0 || Ink(b, n[0], n[1]))
          continue;
        label[index(n[0], n[1])] = mark;
        stack.push_back({n[0], n[1]});
      }
    }
  };
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (Ink(b, x, y)) label[index(x, y)] = -1;
  for (int x = 0; x < b.width; ++x) {
    for (int y : {0, b.height - 1})
      if (label[index(x, y)] == 0) flood(x, y, -1, nullptr);
  }
  for (int y = 0; y < b.height; ++y) {
    for (int x : {0, b.width - 1})
      if (label[index(x, y)] == 0) flood(x, y, -1, nullptr);
  }
  std::vector<Centroid> regions;
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      if (label[index(x, y)] != 0) continue;
      Centroid c;
      flood(x, y, static_cast<int>(regions.size()) + 1, &c);
      c.x /= c.pixels;
      c.y /= c.pixels;
      regions.push_back(c);
    }
  }
  return regions;
}

// The treble clef's spiral curls round the G line (the second line from
// the bottom): the eyes of its lower half, between the stem and the curl,
// centre on that line, at scale 1 and drawn smoothly at scale 4. The top
// loop's eye stays above the staff's middle.
TEST(StaffPictures, TrebleClefSpiralCurlsRoundTheGLine) {
  for (int type : {0, 1}) {
    for (int octave = 0; octave < 3; ++octave) {
      VectorPicture clef = PartOf(StaffPicture(type, octave), "treble clef");
      ASSERT_FALSE(clef.shapes.empty());
      clef.width = 20;                                       // the clef's columns are enough
      const double gLine = StaffTopLine(octave) + 15 + 0.5;  // centre of the G line's row
      for (double scale : {1.0, 4.0}) {
        const Bitmap b = RenderVectorPicture(clef, scale);
        int topInk = b.height, bottomInk = 0;
        for (int y = 0; y < b.height; ++y)
          for (int x = 0; x < b.width; ++x)
            if (Ink(b, x, y)) {
              topInk = std::min(topInk, y);
              bottomInk = std::max(bottomInk, y);
            }
        const double middle = (topInk + bottomInk + 1) / 2.0;
        double sumY = 0;
        int pixels = 0;
        bool upperEye = false;
        for (const Centroid& eye : EnclosedRegions(b)) {
          if (eye.y > middle) {
            sumY += eye.y * eye.pixels;
            pixels += eye.pixels;
          } else {
            upperEye = true;
          }
        }
        ASSERT_GT(pixels, 0) << type << "/" << octave << " at " << scale;
        EXPECT_NEAR(sumY / pixels / scale, gLine, 1.5) << type << "/" << octave << " at " << scale;
        EXPECT_TRUE(upperEye) << type << "/" << octave << " at " << scale;
      }
    }
  }
}

// The bass clef's two dots sit in the spaces either side of the F line (the
// second line from the top), at the same distance from it.
TEST(StaffPictures, BassClefDotsSitRoundTheFLine) {
  for (int octave = 0; octave < 3; ++octave) {
    VectorPicture dots = PartOf(StaffPicture(2, octave), "bass clef dot");
    ASSERT_EQ(dots.shapes.size(), 2u);
    dots.width = 20;
    const double fLine = StaffTopLine(octave) + 5 + 0.5;
    for (double scale : {1.0, 4.0}) {
      const Bitmap b = RenderVectorPicture(dots, scale);
      std::vector<double> rows;  // centre of each run of inked rows
      int runStart = -1;
      for (int y = 0; y <= b.height; ++y) {
        bool inked = false;
        for (int x = 0; y < b.height && x < b.width && !inked; ++x) inked = Ink(b, x, y);
        if (inked && runStart < 0) runStart = y;
        if (!inked && runStart >= 0) {
          rows.push_back((runStart + y) / 2.0 / scale);
          runStart = -1;
        }
      }
      ASSERT_EQ(rows.size(), 2u) << octave << " at " << scale;
      EXPECT_NEAR(rows[0], fLine - 2.5, 0.6) << octave << " at " << scale;
      EXPECT_NEAR(rows[1], fLine + 2.5, 0.6) << octave << " at " << scale;
    }
  }
}

// At scale 2 a closed thumb hole is drawn smoothly: its outer edge blends
// the rim into the grey, and it covers four times its area at scale 1.
TEST(VectorPicture, ScaleTwoIsSmoothAndFourTimesTheArea) {
  const VectorPicture hole = Describe(kThumbClosed);
  const Bitmap one = RenderVectorPicture(hole, 1.0);
  const Bitmap two = RenderVectorPicture(hole, 2.0);
  ASSERT_EQ(two.width, 2 * kPieceWidth);
  ASSERT_EQ(two.height, 2 * kPieceHeight);
  int areaOne = 0;
  for (Rgb p : one.pixels) areaOne += p != kGrey ? 1 : 0;
  // Grey levels between the rim's black and the background are edge pixels,
  // covered in proportion to how dark they are.
  double areaTwo = 0;
  int blended = 0;
  for (Rgb p : two.pixels) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (p == kGrey) continue;
    if (r == g && g == b && g > 0 && g < 192) {
      areaTwo += (192.0 - g) / 192.0;
      ++blended;
    } else {
      areaTwo += 1.0;
    }
  }
  EXPECT_GT(blended, 12);
  const double circle = std::numbers::pi * 4.5 * 4.5;
  EXPECT_NEAR(areaTwo, 4 * circle, 0.03 * 4 * circle);
  EXPECT_NEAR(areaTwo / areaOne, 4.0, 0.4);
  EXPECT_EQ(two.At(21, 17), kBlue);  // the centre
}

// A half-covered hole keeps its halves at any scale, with no trace of the
// rim between them.
TEST(VectorPicture, PartlyCoveredHoleHasNoSeamWhenSmooth) {
  const Bitmap three = RenderVectorPicture(Describe(kHolePartial), 3.0);
  const int row = static_cast<int>(8.5 * 3);
  for (int x = 8 * 3; x < 13 * 3; ++x) {
    // White, blue or a blend of the two: never darkened by the rim.
    const Rgb p = three.At(x, row);
    EXPECT_EQ(p & 0xFF, 255u) << x;
    EXPECT_EQ((p >> 16) & 0xFF, (p >> 8) & 0xFF) << x;
  }
  EXPECT_EQ(three.At(8 * 3, row), kWhite);
  EXPECT_EQ(three.At(12 * 3 + 2, row), kBlue);
}

// The icon's background stays transparent at every scale: the key colour in
// a bitmap, alpha 0 in the rendering with alpha, partial alpha at edges.
TEST(VectorPicture, TransparentBackgroundStaysTransparent) {
  const VectorPicture icon = Describe(kMainIcon);
  const ArgbImage big = RenderVectorPictureArgb(icon, 4.0);
  ASSERT_EQ(big.width, 128);
  EXPECT_EQ(big.At(127, 0) >> 24, 0u);
  EXPECT_EQ(big.At(4 * 16, 4 * 15) >> 24, 255u);  // on the body
  int partial = 0;
  for (std::uint32_t p : big.pixels) partial += ((p >> 24) > 0 && (p >> 24) < 255) ? 1 : 0;
  EXPECT_GT(partial, 50);
  const Bitmap small = RenderVectorPicture(icon, 0.5);
  EXPECT_EQ(small.width, 16);
  EXPECT_EQ(small.At(15, 0), kIconTransparent);
  EXPECT_TRUE(RenderVectorPicture(icon, 0).pixels.empty());
}

}  // namespace
}  // namespace holvinde
