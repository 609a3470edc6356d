#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

namespace holvinde {

// The window's client area below the menu bar: the parent of every control.
// It paints the grey background and the drawing operations of the last
// paint, and reports left-button presses in client pixels. Pictures are
// placed in layout pixels (zoom 100) and drawn at the picture scale.
class ClientArea : public QWidget {
  Q_OBJECT

 public:
  struct Picture {
    QPoint at;  // layout pixels
    QImage image;
  };

  explicit ClientArea(QWidget* parent);

  void SetPictures(std::vector<Picture> pictures);
  // How many pixels of the area one picture pixel takes.
  void SetPictureScale(qreal zoom);
  qreal PictureScale() const { return scale_; }
  const std::vector<Picture>& Pictures() const { return pictures_; }
  std::function<void(int x, int y)> onLeftButtonDown;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::vector<Picture> pictures_;
  qreal scale_ = 1.0;
};

}  // namespace holvinde
