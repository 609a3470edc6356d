/*
 * Loads the built-in bitmaps and checks their sizes and the colours at chosen pixels: the 34
 * fingering pieces, the nine staff pictures and the main icon. Load and CountColour are shared
 * helpers. Load turns a missing resource into a recorded failure plus an empty Bitmap, so the
 * checks that follow fail instead of reading from nothing.
 */
#include <gtest/gtest.h>

#include "core/resources/BitmapResources.h"
#include "core/resources/PieceImages.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StaffPictures.h"

namespace holvinde {
namespace {

using namespace ids;

Bitmap Load(int id) {
  auto bitmap = LoadBitmapResource(id);
  EXPECT_TRUE(bitmap.has_value()) << id;
  return bitmap ? *bitmap : Bitmap();
}

TEST(PieceImages, ThereAreThirtyFourOfTwentyOneBySeventeen) {
  // The ids lie in one contiguous array, so the pointer difference is the number of pieces.
  EXPECT_EQ(PieceIdsEnd() - PieceIdsBegin(), 34);
  for (const int* id = PieceIdsBegin(); id != PieceIdsEnd(); ++id) {
    const Bitmap piece = Load(*id);
    EXPECT_EQ(piece.width, kPieceWidth) << *id;
    EXPECT_EQ(piece.height, kPieceHeight) << *id;
  }
  // An id with no bitmap gives an empty optional rather than a blank image.
  EXPECT_FALSE(LoadBitmapResource(170).has_value());
}

// Colours at the points that tell the pieces apart: the centre of a single
// hole, the left and right half of a partly covered one, the large and small
// hole of a double hole, and the body beside the hole.
TEST(PieceImages, HolesAndBodiesHaveTheirColours) {
  // Each probe names one pixel and the colour expected there.
  struct Probe {
    int x, y;
    Rgb colour;
  };
  struct Case {
    int id;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      {kThumbOpen, {{10, 8, kWhite}, {2, 8, kGrey}, {10, 4, kBlack}}},
      {kThumbClosed, {{10, 8, kBlue}, {2, 8, kGrey}}},
      {kThumbTrill, {{10, 8, kTrillRed}}},
      {kThumbPartial, {{10, 6, kWhite}, {10, 10, kBlue}}},
      {kJointHoleOpen,
       {{10, 8, kWhite}, {5, 8, kWood}, {3, 8, kBlack}, {10, 0, kBlack}, {1, 8, kGrey}}},
      {kJointHoleClosed, {{10, 8, kBlue}}},
      {kJointHoleTrill, {{10, 8, kTrillRed}}},
      {kJointHolePartial, {{8, 8, kWhite}, {12, 8, kBlue}}},
      {kJointHolePartialTrill, {{8, 8, kWhite}, {12, 8, kTrillRed}}},
      {kHoleOpen, {{10, 8, kWhite}, {10, 0, kWood}, {17, 8, kBlack}, {19, 8, kGrey}}},
      {kHoleClosed, {{10, 8, kBlue}}},
      {kHoleTrill, {{10, 8, kTrillRed}}},
      {kHolePartial, {{8, 8, kWhite}, {12, 8, kBlue}}},
      {kHolePartialTrill, {{8, 8, kWhite}, {12, 8, kTrillRed}}},
      {kDouble6Open, {{8, 6, kWhite}, {13, 12, kWhite}, {19, 8, kGrey}}},
      {kDouble6Closed, {{8, 6, kBlue}, {13, 12, kBlue}}},
      {kDouble6BothTrill, {{8, 6, kTrillRed}, {13, 12, kTrillRed}}},
      {kDouble6SmallTrill, {{8, 6, kBlue}, {13, 12, kTrillRed}}},
      {kDouble6Half, {{8, 6, kBlue}, {13, 12, kWhite}}},
      {kDouble6HalfTrill, {{8, 6, kTrillRed}, {13, 12, kWhite}}},
      {kDouble7Open,
       {{8, 6, kWhite}, {13, 12, kWhite}, {0, 8, kBlack}, {10, 16, kBlack}, {19, 8, kWood}}},
      {kDouble7Closed, {{8, 6, kBlue}, {13, 12, kBlue}}},
      {kDouble7BothTrill, {{8, 6, kTrillRed}, {13, 12, kTrillRed}}},
      {kDouble7SmallTrill, {{8, 6, kBlue}, {13, 12, kTrillRed}}},
      {kDouble7Half, {{8, 6, kBlue}, {13, 12, kWhite}}},
      {kDouble7HalfTrill, {{8, 6, kTrillRed}, {13, 12, kWhite}}},
      {kSingle7Open, {{8, 8, kWhite}, {16, 8, kWood}}},
      {kSingle7Closed, {{8, 8, kBlue}}},
      {kSingle7Trill, {{8, 8, kTrillRed}}},
      {kSingle7Partial, {{6, 8, kWhite}, {10, 8, kBlue}}},
      {kSingle7PartialTrill, {{6, 8, kWhite}, {10, 8, kTrillRed}}},
      {kBellOpen, {{10, 13, kWhite}, {10, 4, kWood}}},
      {kBellClosed, {{10, 13, kBlue}, {10, 4, kWood}}},
      {kInvalidPiece, {{0, 0, kTrillRed}, {20, 16, kTrillRed}, {4, 8, kWood}, {10, 6, kWhite}}},
  };
  // Each failure message names the piece and the pixel.
  for (const auto& c : cases) {
    const Bitmap piece = Load(c.id);
    for (const auto& probe : c.probes)
      EXPECT_EQ(piece.At(probe.x, probe.y), probe.colour)
          << "piece " << c.id << " at " << probe.x << "," << probe.y;
  }
}

// Counts pixels of one colour over every row, in columns from x0 up to but not including x1.
// Callers pass either one measure or the full width.
int CountColour(const Bitmap& b, Rgb colour, int x0, int x1) {
  int count = 0;
  for (int y = 0; y < b.height; ++y)
    for (int x = x0; x < x1; ++x) count += b.At(x, y) == colour ? 1 : 0;
  return count;
}

TEST(StaffPictures, NineOfTheTypeAndOctaveWithStaffAndBarLines) {
  for (int type = 0; type < 3; ++type) {
    for (int octave = 0; octave < 3; ++octave) {
      const Bitmap staff = Load(kStaffPictures[type][octave]);
      ASSERT_EQ(staff.width, kStaffWidth);
      ASSERT_EQ(staff.height, kStaffHeight);
      // Octave index 2 draws the staff ten rows lower. The five lines sit at top, top+5 and so on
      // up to top+20, which is rows 21 to 41 when top is 21, with grey background two rows below
      // each line.
      const int top = octave == 2 ? 31 : 21;
      for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(staff.At(77, top + 5 * k), kBlack);
        EXPECT_EQ(staff.At(77, top + 5 * k + 2), kGrey);
      }
      // Bar lines fall every 37 columns from 37 to 407, and the extra line at 442 closes the last
      // measure.
      for (int bar = 1; bar < 12; ++bar) EXPECT_EQ(staff.At(37 * bar, top + 2), kBlack);
      EXPECT_EQ(staff.At(442, top + 2), kBlack);
      // Every measure holds a note head; only the octave-3 pictures have red
      // notes, in their last four measures.
      for (int measure = 0; measure < 12; ++measure) {
        // Measure 0 starts at column 17, and every other measure starts one column past its bar
        // line. x1 stops one column before the next bar, so measure 3 scans columns 112 to 146.
        const int x0 = measure == 0 ? 17 : 37 * measure + 1;
        const int x1 = 37 * (measure + 1) - 1;
        // Only measures 8 to 11 of octave index 2 are red; every other measure must contain no red
        // pixel at all.
        const bool red = octave == 2 && measure >= 8;
        EXPECT_GT(CountColour(staff, red ? kStaffRed : kBlack, x0, x1), 30)
            << type << "/" << octave << " measure " << measure;
        if (!red) {
          EXPECT_EQ(CountColour(staff, kStaffRed, x0, x1), 0);
        }
      }
    }
  }
}

TEST(StaffPictures, NaturalsShowOneHeadAndSemitonesTheSharpAndTheFlat) {
  // Alto, octave 1: F in the bottom space, G on the second line; the F#/Gb
  // measure shows an F head and then a G head.
  const Bitmap staff = DrawStaffPicture(0, 0);
  // The dark row lies inside a note head and the light row in the empty space beside it. With top
  // 21 the lines are rows 21, 26, 31, 36 and 41, so row 39 is in the bottom space (F) and row 36
  // is on the second line (G).
  struct Case {
    int x, darkRow, lightRow;
  };
  const Case cases[] = {
      {27, 39, 34},  // F
      {49, 39, 34},  // F# head
      {65, 36, 40},  // Gb head
      {92, 36, 40},  // G
  };
  for (const auto& c : cases) {
    EXPECT_EQ(staff.At(c.x, c.darkRow), kBlack) << c.x;
    EXPECT_EQ(staff.At(c.x, c.lightRow), kGrey) << c.x;
  }
}

TEST(Icon, RecorderWithColouredHoles) {
  const Bitmap icon = Load(kMainIcon);
  EXPECT_EQ(icon.width, 32);
  EXPECT_EQ(icon.height, 32);
  // The body needs more than 40 wood pixels, and at least one hole pixel must be blue.
  EXPECT_GT(CountColour(icon, kWood, 0, 32), 40);
  EXPECT_GT(CountColour(icon, kBlue, 0, 32), 0);
  // The top-right corner carries the transparent key colour.
  EXPECT_EQ(icon.At(31, 0), kIconTransparent);
}

}  // namespace
}  // namespace holvinde
