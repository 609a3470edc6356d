#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QStyleFactory>
#include <QToolButton>
#include <memory>

#include "qt/ProgramStyle.h"

namespace holvinde {
namespace {

QImage ImageOf(const QIcon& icon, int side) {
  return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The program's style hands out the desktop style's icons: the extension
// buttons' drawn when first asked for, the others at once; each draws the
// same pixels as the style it stands on.
TEST(ProgramStyleTest, ItsIconsDrawAsTheStylesItStandsOn) {
  const QStyle* app = QApplication::style();
  const auto* program = dynamic_cast<const ProgramStyle*>(app);
  ASSERT_NE(program, nullptr) << "the program's style is not set";
  const std::unique_ptr<QStyle> plain(QStyleFactory::create(program->baseStyle()->name()));
  ASSERT_NE(plain, nullptr);
  struct Case {
    QStyle::StandardPixmap icon;
    bool deferred;
  };
  const Case cases[] = {
      {QStyle::SP_ToolBarHorizontalExtensionButton, true},
      {QStyle::SP_ToolBarVerticalExtensionButton, true},
      {QStyle::SP_MessageBoxWarning, false},
      {QStyle::SP_DialogOkButton, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDeferredStandardIcon(c.icon), c.deferred) << c.icon;
    const QIcon ours = app->standardIcon(c.icon);
    const QIcon theirs = plain->standardIcon(c.icon);
    EXPECT_EQ(ours.isNull(), theirs.isNull()) << c.icon;
    EXPECT_EQ(ours.availableSizes(), theirs.availableSizes()) << c.icon;
    for (const int side : {8, 16, 32}) {
      EXPECT_EQ(ours.actualSize(QSize(side, side)), theirs.actualSize(QSize(side, side))) << c.icon;
      EXPECT_EQ(ImageOf(ours, side), ImageOf(theirs, side)) << c.icon << " at " << side;
    }
  }
}

// A menu bar's extension button gets the deferred icon, which still shows
// the style's picture.
TEST(ProgramStyleTest, AMenuBarsExtensionButtonDrawsTheStylesIcon) {
  QMenuBar bar;
  QToolButton* extension = bar.findChild<QToolButton*>();
  ASSERT_NE(extension, nullptr);
  const auto* program = dynamic_cast<const ProgramStyle*>(QApplication::style());
  ASSERT_NE(program, nullptr);
  const std::unique_ptr<QStyle> plain(QStyleFactory::create(program->baseStyle()->name()));
  ASSERT_NE(plain, nullptr);
  const QIcon theirs = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  EXPECT_EQ(ImageOf(extension->icon(), 16), ImageOf(theirs, 16));
}

}  // namespace
}  // namespace holvinde
