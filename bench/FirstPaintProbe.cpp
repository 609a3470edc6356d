// Linked into a Qt program, ends the process as soon as its window has been
// painted for the first time, so that the time from the start of the process
// to its exit is the time to the first painted window. The program itself is
// unchanged: the hook is installed when the QApplication is made.
//
// The browser (HOLVINDE_PROBE_BROWSER) counts as painted when its client
// area has been painted after the program's own first paint (the fingerings,
// captions and staff are then on screen); any other program when any widget
// has been painted. The process prints "painted" and ends once the whole
// paint pass is done.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#ifdef HOLVINDE_PROBE_BROWSER
#include "qt/ClientArea.h"
#include "qt/QtWindow.h"
#endif

namespace {

bool IsFirstFullPaint(QObject* painted) {
#ifdef HOLVINDE_PROBE_BROWSER
  auto* client = qobject_cast<holvinde::ClientArea*>(painted);
  if (!client) return false;
  const auto* window = dynamic_cast<const holvinde::QtWindow*>(client->window());
  return window && window->PaintCount() > 0;
#else
  return qobject_cast<QWidget*>(painted) != nullptr;
#endif
}

class FirstPaintFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && IsFirstFullPaint(watched)) {
      seen_ = true;
      // The rest of this paint pass runs first; then the process ends.
      QTimer::singleShot(0, [] {
        std::puts("painted");
        std::fflush(nullptr);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

void InstallFirstPaintFilter() {
  QCoreApplication::instance()->installEventFilter(
      new FirstPaintFilter(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintFilter)
