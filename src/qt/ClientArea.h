#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/resources/VectorPicture.h"

namespace holvinde {

// The window's client area below the menu bar: the parent of every control.
// It paints the window's background colour and the drawing operations of the last
// paint, and reports left-button presses in client pixels. Pictures are
// placed in layout pixels (zoom 100) and drawn at the picture scale.
class ClientArea : public QWidget {
  Q_OBJECT

 public:
  // A drawing of the last paint: a bitmap resource, drawn from its
  // description, (bitmapId 0) an image loaded from a file, or (frame not
  // empty) a marking frame in the highlight colour.
  struct Picture {
    QPointF at;  // client pixels of the 100 % layout
    int bitmapId = 0;
    QImage image;
    qreal scale = 1;        // a bitmap drawn larger or smaller than its own size
    QSize frame = QSize();  // layout pixels
    QRectF clip{};          // when not empty, only this part is drawn (100 % layout)
  };

  explicit ClientArea(QWidget* parent);

  void SetPictures(std::vector<Picture> pictures);
  const std::vector<Picture>& Pictures() const { return pictures_; }
  // The zoom the pictures are drawn at: positions and sizes are multiplied
  // by it (1 draws the 100 % layout).
  void SetPictureScale(qreal zoom);
  qreal PictureScale() const { return zoom_; }
  std::function<void(int x, int y)> onLeftButtonDown;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::optional<VectorPicture> WindowPicture(int bitmapId) const;
  const QPixmap& Pixmap(int bitmapId, QSize deviceSize, qreal devicePixelRatio);

  std::vector<Picture> pictures_;
  qreal zoom_ = 1.0;
  // Rendered pictures for the current zoom and device pixel ratio, by
  // bitmap and size in device pixels.
  std::map<std::tuple<int, int, int>, QPixmap> pixmaps_;
  qreal pixmapRatio_ = 0;
};

}  // namespace holvinde
