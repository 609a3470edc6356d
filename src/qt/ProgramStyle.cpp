#include "qt/ProgramStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QString>

namespace holvinde {

namespace {

// The style's own icon, taken from it the first time the icon is drawn or
// measured.
class StyleIconEngine : public QIconEngine {
 public:
  StyleIconEngine(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  QIconEngine* clone() const override { return new StyleIconEngine(style_, which_); }
  QString key() const override { return QStringLiteral("HolvindeStyleIcon"); }

 private:
  const QIcon& Icon() {
    if (!taken_) {
      taken_ = true;
      const QStyle* style = style_ ? style_.data() : QApplication::style();
      icon_ = style->standardIcon(which_);
    }
    return icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  bool taken_ = false;
  QIcon icon_;
};

}  // namespace

ProgramStyle::ProgramStyle(const QString& key) : QProxyStyle(key) {}

bool IsDeferredStandardIcon(QStyle::StandardPixmap icon) {
  return icon == QStyle::SP_ToolBarHorizontalExtensionButton ||
         icon == QStyle::SP_ToolBarVerticalExtensionButton;
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  // A request with an option (its layout direction, say) goes to the style
  // at once; the styles draw these icons without looking at the widget.
  if (IsDeferredStandardIcon(icon) && !option) return QIcon(new StyleIconEngine(baseStyle(), icon));
  return QProxyStyle::standardIcon(icon, option, widget);
}

void InstallProgramStyle() {
  // The style the application would take (the desktop's, or the one named
  // with -style), under the program's.
  const QStyle* current = QApplication::style();
  if (!dynamic_cast<const ProgramStyle*>(current))
    QApplication::setStyle(new ProgramStyle(current->name()));
}

}  // namespace holvinde
