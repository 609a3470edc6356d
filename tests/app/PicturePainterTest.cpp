#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>

#include "TempFolder.h"
#include "core/resources/BitmapResources.h"
#include "core/resources/PieceImages.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/VectorPicture.h"
#include "qt/ClientArea.h"
#include "qt/PicturePainter.h"
#include "qt/QtText.h"

namespace holvinde {
namespace {

using namespace ids;

QColor ColorOf(Rgb rgb) {
  return QColor(static_cast<QRgb>(0xFF000000u | rgb));
}

bool Near(const QColor& got, const QColor& want, int tolerance = 3) {
  return std::abs(got.red() - want.red()) <= tolerance &&
         std::abs(got.green() - want.green()) <= tolerance &&
         std::abs(got.blue() - want.blue()) <= tolerance;
}

// Every hole of a piece's description, painted by QPainter at scale 3: its
// centre shows the hole's fill and a point just inside its radius the rim.
TEST(PicturePainter, PaintsHolesWhereTheDescriptionPutsThem) {
  constexpr int kScale = 3;
  for (const int* id = PieceIdsBegin(); id != PieceIdsEnd(); ++id) {
    // Bells have an opening, not a hole; the invalid piece is crossed out.
    if (*id == kBellOpen || *id == kBellClosed || *id == kInvalidPiece) continue;
    QImage image(kPieceWidth * kScale, kPieceHeight * kScale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.scale(kScale, kScale);
      PaintPicture(painter, *id, QPointF(0, 0));
    }
    const auto picture = LoadVectorPicture(*id);
    ASSERT_TRUE(picture.has_value());
    // Holes are a black rim ellipse followed by the fill ellipses of the
    // same centre; the first fill without a clip is the colour at the centre
    // unless a clipped one covers the centre.
    for (size_t i = 0; i + 1 < picture->shapes.size(); ++i) {
      const VectorShape& rim = picture->shapes[i];
      const VectorShape& fill = picture->shapes[i + 1];
      if (rim.kind != ShapeKind::Ellipse || rim.colour != kBlack ||
          fill.kind != ShapeKind::Ellipse || fill.centre.x != rim.centre.x ||
          fill.centre.y != rim.centre.y)
        continue;
      Rgb centreColour = fill.colour;
      for (size_t j = i + 1; j < picture->shapes.size(); ++j) {
        const VectorShape& over = picture->shapes[j];
        if (over.kind == ShapeKind::Ellipse && over.centre.x == rim.centre.x &&
            (!over.clip || over.clip->Contains(rim.centre.x + 0.01, rim.centre.y + 0.01)))
          centreColour = over.colour;
      }
      // Just right of the centre, clear of a half-covered hole's divide.
      const QPoint centre(static_cast<int>(rim.centre.x * kScale + 0.01) + 1,
                          static_cast<int>(rim.centre.y * kScale + 0.01));
      EXPECT_TRUE(Near(image.pixelColor(centre), ColorOf(centreColour)))
          << "piece " << *id << " centre " << centre.x() << "," << centre.y() << " is "
          << image.pixelColor(centre).name().toStdString();
      const QPoint rimPoint(centre.x(),
                            static_cast<int>((rim.centre.y - rim.radiusY + 0.5) * kScale));
      EXPECT_TRUE(Near(image.pixelColor(rimPoint), Qt::black, 40))
          << "piece " << *id << " rim " << rimPoint.x() << "," << rimPoint.y();
    }
  }
}

TEST(PicturePainter, SizesAndUnknownIds) {
  EXPECT_EQ(PictureSize(kThumbOpen), QSizeF(kPieceWidth, kPieceHeight));
  EXPECT_EQ(PictureSize(kStaffPictures[0][0]), QSizeF(kStaffWidth, kStaffHeight));
  EXPECT_TRUE(PictureSize(170).isEmpty());
  EXPECT_TRUE(PicturePixmap(170, 1, 1).isNull());
  EXPECT_TRUE(PicturePixmap(kThumbOpen, 0, 1).isNull());
}

// At one device pixel per picture pixel the pixmap is the bitmap itself;
// at twice that it is twice the size, smooth, and still covers the same
// logical area.
TEST(PicturePainter, PixmapIsTheBitmapAtOneAndSmoothAtTwo) {
  for (int id : {kThumbPartial, kStaffPictures[1][2], kMainIcon}) {
    const QImage exact = PicturePixmap(id, 1, 1).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(exact, BitmapToImage(*LoadBitmapResource(id), true)) << id;
  }
  const QPixmap doubled = PicturePixmap(kThumbClosed, 1, 2);
  EXPECT_EQ(doubled.size(), QSize(2 * kPieceWidth, 2 * kPieceHeight));
  EXPECT_EQ(doubled.devicePixelRatio(), 2.0);
  EXPECT_EQ(doubled.deviceIndependentSize(), QSizeF(kPieceWidth, kPieceHeight));
  const QImage image = doubled.toImage();
  int blends = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      blends += (c.red() == c.green() && c.green() == c.blue() && c.red() > 0 && c.red() < 192);
    }
  EXPECT_GT(blends, 12);
  const QImage icon = PicturePixmap(kMainIcon, 2, 1).toImage();
  EXPECT_EQ(icon.size(), QSize(64, 64));
  EXPECT_EQ(qAlpha(icon.pixel(63, 0)), 0);
}

// The client area draws recorded bitmaps at the zoom, positions and sizes
// multiplied, the holes smooth; writes the result as a screenshot.
TEST(PicturePainter, ClientAreaDrawsPicturesAtTheZoom) {
  ClientArea area(nullptr);
  area.resize(200, 200);
  area.SetPictures({{QPoint(10, 20), kThumbClosed, QImage()}});
  area.SetPictureScale(2.5);
  const QImage shot = area.grab().toImage();
  QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
  shot.save(QString(HOLVINDE_SCREENSHOT_DIR) + "/client_area_zoom.png");
  const qreal ratio = shot.devicePixelRatio();
  auto at = [ratio](double x, double y) {
    return QPoint(static_cast<int>(x * 2.5 * ratio), static_cast<int>(y * 2.5 * ratio));
  };
  EXPECT_TRUE(Near(shot.pixelColor(at(10 + 10.5, 20 + 8.5)), Qt::blue));
  EXPECT_TRUE(Near(shot.pixelColor(at(10 + 10.5, 20 + 4.3)), Qt::black, 40));
  EXPECT_TRUE(Near(shot.pixelColor(at(10 + 1, 20 + 1)), QColor(192, 192, 192)));
  EXPECT_TRUE(Near(shot.pixelColor(at(5, 5)), QColor(192, 192, 192)));
}

// Picture files named by a fingering file: a regular image file loads; a
// FIFO (which would wait for a writer), a folder and a missing file give a
// null image at once.
TEST(PicturePainter, PictureFilesAreReadOnlyFromRegularFiles) {
  const test::TempFolder folder;
  QImage png(3, 2, QImage::Format_RGB32);
  png.fill(Qt::red);
  const std::string image = folder.PathOf("staff.png");
  ASSERT_TRUE(png.save(QString::fromStdString(image)));
  const QImage loaded = LoadPictureFile(image);
  EXPECT_EQ(loaded.size(), QSize(3, 2));

  const std::string fifo = folder.PathOf("staff-fifo.png");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path :
       {fifo, folder.FsPath().string(), folder.PathOf("missing.png"), std::string()})
    EXPECT_TRUE(LoadPictureFile(path).isNull()) << path;
}

}  // namespace
}  // namespace holvinde
