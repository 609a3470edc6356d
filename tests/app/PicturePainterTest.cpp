#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "core/resources/BitmapResources.h"
#include "core/resources/FingeringPieces.h"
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
  // The grey around the thumb hole and behind the pictures: the window's
  // colour.
  const QColor background = area.palette().color(QPalette::Window);
  EXPECT_TRUE(Near(shot.pixelColor(at(10 + 1, 20 + 1)), background));
  EXPECT_TRUE(Near(shot.pixelColor(at(5, 5)), background));
}

// The grey of a device pixel: lighter pixels give larger values.
int Lightness(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return c.red() + c.green() + c.blue();
}

// Device rows of one column, from `top` to `bottom` (exclusive), at which a
// pixel is lighter than both its neighbours above and below: a pale seam
// across the body.
std::vector<int> PaleRows(const QImage& image, int x, int top, int bottom) {
  std::vector<int> rows;
  for (int y = std::max(top, 1); y + 1 < std::min(bottom, image.height()); ++y) {
    const int here = Lightness(image, x, y);
    if (here > Lightness(image, x, y - 1) && here > Lightness(image, x, y + 1)) rows.push_back(y);
  }
  return rows;
}

struct SeamCase {
  qreal zoom;
  int pictureScale;  // 1: a pane's picture; 3: Find's large recorder
  const char* code;
};

// A fingering drawn piece by piece at a zoom other than 1 shows its body as
// one: down the wood beside the holes no pixel is paler than the pixels
// above and below it (the seam a piece's half-covered edge row left).
TEST(PicturePainter, PiecesOfTheBodyJoinWithoutSeams) {
  const char* const codes[] = {"dc-c-c-c-c-c-c-c-c-c-o-00", "do-o-o-o-o-o-o-o-o-o-o-00",
                               "dc-c-c-c-c-c-o-c-o-c-o-00"};
  std::vector<SeamCase> cases;
  for (qreal zoom : {1.25, 1.31, 1.5, 2.0})
    for (int pictureScale : {1, 3})
      for (const char* code : codes) cases.push_back({zoom, pictureScale, code});
  for (const SeamCase& c : cases) {
    constexpr int kMargin = 4;
    std::vector<ClientArea::Picture> pictures;
    for (const PiecePlacement& piece : FingeringPicturePieces(c.code, PictureOrigin{0, 0}))
      pictures.push_back(
          {QPoint(kMargin + piece.x * c.pictureScale, kMargin + piece.y * c.pictureScale),
           piece.pieceId, QImage(), static_cast<qreal>(c.pictureScale)});
    ClientArea area(nullptr);
    area.resize(static_cast<int>((2 * kMargin + 42 * c.pictureScale) * c.zoom) + 2,
                static_cast<int>((2 * kMargin + 136 * c.pictureScale) * c.zoom) + 2);
    area.SetPictures(pictures);
    area.SetPictureScale(c.zoom);
    const QImage shot = area.grab().toImage();
    const qreal device = c.zoom * shot.devicePixelRatio();
    const qreal unit = c.pictureScale * device;
    const auto deviceAt = [&](double layout) { return static_cast<int>(layout * device); };
    // The column's pieces start one piece width right of the thumb; the
    // wood right of the holes, clear of the black side line.
    const int x = deviceAt(kMargin + (kPieceWidth + 16.4) * c.pictureScale);
    const int top = deviceAt(kMargin) + static_cast<int>(unit);
    const int bottom = deviceAt(kMargin + 8 * kPieceHeight * c.pictureScale) - 2;
    const std::vector<int> pale = PaleRows(shot, x, top, bottom);
    EXPECT_TRUE(pale.empty()) << "zoom " << c.zoom << " scale " << c.pictureScale << " code "
                              << c.code << ": " << pale.size() << " pale rows, first at device "
                              << (pale.empty() ? 0 : pale[0]);
  }
}

// The runs of dark rows down one column: each run's top and height.
std::vector<std::pair<int, int>> DarkRuns(const QImage& image, int x) {
  std::vector<std::pair<int, int>> runs;
  for (int y = 0; y < image.height(); ++y) {
    if (Lightness(image, x, y) >= 3 * 150) continue;
    if (!runs.empty() && runs.back().first + runs.back().second == y)
      ++runs.back().second;
    else
      runs.push_back({y, 1});
  }
  return runs;
}

// The five lines of a staff picture have one weight at any scale: drawn on
// whole device pixels, each is as many rows of full black as the others.
TEST(PicturePainter, StaffLinesHaveOneWeightAtEveryScale) {
  for (qreal scale : {1.0, 1.25, 1.31, 1.5, 1.75, 2.0, 2.5}) {
    for (int octave = 0; octave < 3; ++octave) {
      const int id = kStaffPictures[0][static_cast<size_t>(octave)];
      const QImage image = PicturePixmap(id, scale, 1).toImage();
      // In the first measure, left of its note: only the five lines.
      const int x = static_cast<int>(20.5 * scale);
      const auto runs = DarkRuns(image, x);
      ASSERT_EQ(runs.size(), 5u) << "scale " << scale << " octave " << octave;
      for (const auto& [top, height] : runs) {
        EXPECT_EQ(height, runs[0].second) << "scale " << scale << " octave " << octave;
        for (int y = top; y < top + height; ++y)
          EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::black))
              << "scale " << scale << " octave " << octave << " row " << y;
      }
    }
  }
}

struct MarkCase {
  int recorderType;  // 1: the soprano's treble clef; 2: the bass clef
  qreal zoom;
};

// The "(8)" over the soprano's treble clef and over the bass clef is one
// mark, written as text in the window's font: at 100 % it stands at least
// seven pixels tall (not a smudge of five) and has the same height over
// either clef; it grows with the zoom.
TEST(PicturePainter, OctaveMarkIsTextOfTheWindowFont) {
  QFont font("DejaVu Sans");
  font.setPixelSize(10);
  std::map<std::pair<int, qreal>, int> heights;
  for (const MarkCase c : {MarkCase{1, 1.0}, MarkCase{2, 1.0}, MarkCase{1, 1.5}, MarkCase{2, 1.5},
                           MarkCase{1, 2.0}, MarkCase{2, 2.0}}) {
    for (int octave = 0; octave < 3; ++octave) {
      const int id =
          kStaffPictures[static_cast<size_t>(c.recorderType)][static_cast<size_t>(octave)];
      ClientArea area(nullptr);
      area.setFont(font);
      area.resize(static_cast<int>(kStaffWidth * c.zoom) + 1,
                  static_cast<int>(kStaffHeight * c.zoom) + 1);
      area.SetPictures({{QPoint(0, 0), id, QImage()}});
      area.SetPictureScale(c.zoom);
      const QImage shot = area.grab().toImage();
      if (octave == 0)
        shot.save(QString(HOLVINDE_SCREENSHOT_DIR) + "/octave-mark-" +
                  QString::number(c.recorderType) + "-" + QString::number(c.zoom * 100) + ".png");
      // Above the clef: the treble clef's loop rises six rows over the
      // staff, the bass clef one.
      const int top = octave == 2 ? 31 : 21;
      const int bottom = c.recorderType == 1 ? top - 6 : top - 1;
      const qreal device = c.zoom * shot.devicePixelRatio();
      int first = -1, last = -1;
      for (int y = 0; y < static_cast<int>(bottom * device); ++y)
        for (int x = 0; x < static_cast<int>(17 * device); ++x)
          if (Lightness(shot, x, y) < 3 * 128) {
            if (first < 0) first = y;
            last = y;
          }
      ASSERT_GE(first, 0) << "type " << c.recorderType << " zoom " << c.zoom;
      const int height = last - first + 1;
      EXPECT_GE(height, static_cast<int>(7 * c.zoom))
          << "type " << c.recorderType << " zoom " << c.zoom << " octave " << octave;
      heights[{c.recorderType, c.zoom}] = height;
    }
  }
  for (qreal zoom : {1.0, 1.5, 2.0})
    EXPECT_EQ(heights[std::make_pair(1, zoom)], heights[std::make_pair(2, zoom)]) << zoom;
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
