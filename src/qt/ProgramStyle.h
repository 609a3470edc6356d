#pragma once

#include <QIcon>
#include <QProxyStyle>

namespace holvinde {

// The desktop's style, with one change: the standard icons a widget asks
// for when it is made but shows only at times (the menu bar's extension
// button, shown when the menus do not fit) are taken from the style when
// they are first drawn. Taking one reads Qt's image files, which loads
// every image-format plugin; a window that never shows the button never
// pays for that.
class ProgramStyle : public QProxyStyle {
 public:
  // Over the style of this name (QStyleFactory's key).
  explicit ProgramStyle(const QString& key);

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Makes ProgramStyle the application's style; to be called before the
// first widget is made.
void InstallProgramStyle();

// Whether the style hands out `icon` only when it is drawn.
bool IsDeferredStandardIcon(QStyle::StandardPixmap icon);

}  // namespace holvinde
