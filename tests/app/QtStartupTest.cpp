#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QWidget>

#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"
#include "qt/PicturePainter.h"
#include "qt/QtWindow.h"

namespace holvinde {
namespace {

// The window icon is drawn at each size asked for, as the picture drawn at
// that size, and not before.
TEST(QtStartup, WindowIconDrawsTheSizeAskedFor) {
  QtWindow window(BrowserTemplate());
  window.SetIcon(ids::kMainIcon);
  const QIcon icon = window.windowIcon();
  ASSERT_FALSE(icon.isNull());
  const QSizeF picture = PictureSize(ids::kMainIcon);
  for (int side : {16, 32, 48, 256}) {
    SCOPED_TRACE(side);
    const QImage drawn = icon.pixmap(QSize(side, side))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage expected = PicturePixmap(ids::kMainIcon, side / picture.width(), 1.0)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(drawn.size(), QSize(side, side));
    EXPECT_EQ(drawn, expected);
  }
  // The sizes the window offers the desktop reach 256 pixels, each drawn at
  // its size.
  const QList<QSize> offered = icon.availableSizes();
  for (int side : {16, 24, 32, 48, 256}) EXPECT_TRUE(offered.contains(QSize(side, side))) << side;
  for (const QSize& size : offered) EXPECT_EQ(icon.pixmap(size).size(), size);
  // An unknown picture gives no icon; the window keeps the one it had.
  window.SetIcon(170);
  EXPECT_EQ(window.windowIcon().cacheKey(), icon.cacheKey());
}

// Every control is placed at its size before it is shown, so none was given
// its preferred size first; a control the template makes is shown with the
// window.
TEST(QtStartup, ControlsAreShownOncePlaced) {
  QtWindow window(BrowserTemplate());
  int controls = 0;
  for (QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    for (QWidget* control : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!control->property("controlId").isValid()) continue;
      ++controls;
      EXPECT_TRUE(control->testAttribute(Qt::WA_Resized)) << control->objectName().toStdString();
      EXPECT_FALSE(control->isHidden()) << control->objectName().toStdString();
    }
  }
  EXPECT_GT(controls, 50);
}

}  // namespace
}  // namespace holvinde
