// The chart painter draws a custom staff's picture file where the layout
// puts it, kept to its parts, and the staff's text in its place when the
// file cannot be loaded as an image.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "TempFolder.h"
#include "core/resources/ResourceIds.h"
#include "qt/ChartPainter.h"
#include "qt/PicturePainter.h"

namespace holvinde {
namespace {

// A page of 100 x 60 points painted at one pixel a point on white.
QImage Paint(const ChartPage& page) {
  QImage image(100, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintChartPage(painter, page, ChartColors::Window);
  painter.end();
  return image;
}

int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& is) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += is(image.pixelColor(x, y)) ? 1 : 0;
  return count;
}

bool Red(QColor c) {
  return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
bool Dark(QColor c) {
  return c.lightness() < 128;
}

// The printed pictures look as the window draws them: pieces of every kind
// of hole and a staff strip, painted by the chart painter (which draws
// plain rectangles as rectangles, circles as dots and lines as strokes, in
// rounds of one colour) and one by one by the window's picture painter,
// differ in few pixels; so do the same pieces turned on their side (as
// the key's recorder lies), turned a quarter anticlockwise about their
// corner.
TEST(ChartPictures, LookAsTheWindowDrawsThem) {
  constexpr double kScale = 3;
  ChartPage page;
  double x = 2;
  for (int id : {ids::kJointHoleClosed, ids::kJointHoleOpen, ids::kJointHolePartial,
                 ids::kJointHoleTrill, ids::kJointHolePartialTrill, ids::kThumbPartial,
                 ids::kSingle7PartialTrill, ids::kBellClosed, ids::kBellOpen}) {
    page.pictures.push_back({id, x, 2, kScale, false, {}});
    page.pictures.push_back({id, x, 220, kScale, false, {}, true});
    x += ids::kPieceWidth * kScale + 4;
  }
  page.pictures.push_back({ids::kStaffPictures[0][1], 2, 60, 1.5, false, {}});
  const auto blank = [] {
    QImage image(680, 230, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
  };
  QImage printed = blank();
  {
    QPainter painter(&printed);
    PaintChartPage(painter, page, ChartColors::Window);
  }
  QImage reference = blank();
  {
    QPainter painter(&reference);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ChartPicture& picture : page.pictures) {
      painter.save();
      painter.translate(picture.x, picture.y);
      if (picture.turned) painter.rotate(-90);
      painter.scale(picture.scale, picture.scale);
      PaintPicture(painter, picture.bitmapId, QPointF(0, 0));
      painter.restore();
    }
  }
  int drawn = 0, differing = 0;
  for (int y = 0; y < reference.height(); ++y)
    for (int x = 0; x < reference.width(); ++x) {
      const QColor a = reference.pixelColor(x, y), b = printed.pixelColor(x, y);
      drawn += a != QColor(Qt::white) ? 1 : 0;
      const int largest = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                    std::abs(a.blue() - b.blue())});
      differing += largest > 96 ? 1 : 0;
    }
  ASSERT_GT(drawn, 15000);
  EXPECT_LT(differing, drawn / 100) << differing << " of " << drawn << " pixels differ";
}

// A 20 x 10 picture file, red all over, and a page that shows it twice at
// scale 1: whole at (0, 0), and clipped to its left 5 pixels at (50, 30).
class ChartImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    path = folder.PathOf("staff.png");
    ASSERT_TRUE(red.save(QString::fromStdString(path)));
    file.parts.push_back({0, 0, 1, false, {}});
    file.parts.push_back({50, 30, 1, true, {50, 30, 5, 10}});
    file.fallback.push_back({{0, 40, 100, 12}, "Staff text", 9, false, TextAlign::Left});
  }
  test::TempFolder folder;
  std::string path;
  ChartImageFile file;
};

TEST_F(ChartImageTest, PictureFileShowsAtItsPartsOnly) {
  file.path = path;
  ChartPage page;
  page.imageFiles.push_back(file);
  const QImage image = Paint(page);
  EXPECT_EQ(CountPixels(image, QRect(0, 0, 20, 10), Red), 200);
  EXPECT_EQ(CountPixels(image, QRect(50, 30, 5, 10), Red), 50);
  EXPECT_EQ(CountPixels(image, QRect(55, 30, 20, 10), Red), 0) << "outside the clip";
  EXPECT_EQ(CountPixels(image, QRect(0, 40, 100, 12), Dark), 0) << "no fallback text";
}

TEST_F(ChartImageTest, FallbackTextWhenThePictureCannotBeLoaded) {
  const std::string notAnImage = folder.Write("text.bmp", "not a picture");
  for (const std::string& missing : {folder.PathOf("missing.png"), notAnImage, folder.Path()}) {
    SCOPED_TRACE(missing);
    file.path = missing;
    ChartPage page;
    page.imageFiles.push_back(file);
    const QImage image = Paint(page);
    EXPECT_EQ(CountPixels(image, image.rect(), Red), 0);
    EXPECT_GT(CountPixels(image, QRect(0, 40, 100, 12), Dark), 20) << "the staff text";
  }
}

}  // namespace
}  // namespace holvinde
