// The floor under the window's start: a dialog with one plain Qt widget for
// each control of the browser's template, at the template's places and with
// its captions, under the browser's menu bar, and nothing else: no fingering
// set, no pictures, no fonts chosen or captions fitted, no style sheets. What
// it takes to show is what any window of these controls costs in Qt Widgets
// with one widget per control, before any work of the program's own.
//   controls-floor-startup-probe [ZOOM]   ZOOM in per cent (default 100):
// places and the application font scaled as View > Zoom scales the window.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "core/resources/DialogTemplate.h"
#include "core/resources/MenuTemplate.h"

namespace {

QWidget* MakeControl(const holvinde::ControlTemplate& control, QWidget* parent) {
  using holvinde::ControlKind;
  const QString text = QString::fromUtf8(control.text.c_str());
  switch (control.kind) {
    case ControlKind::GroupBox:
      return new QGroupBox(text, parent);
    case ControlKind::RadioButton:
      return new QRadioButton(text, parent);
    case ControlKind::CheckBox:
      return new QCheckBox(text, parent);
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
      return new QPushButton(text, parent);
    case ControlKind::EditBox:
      return new QLineEdit(text, parent);
    case ControlKind::ListBox:
      return new QListWidget(parent);
    case ControlKind::StaticText:
    case ControlKind::Picture:
    case ControlKind::Icon:
      break;
  }
  return new QLabel(text, parent);
}

void AddMenus(QMenuBar& bar, QMenu* into, const std::vector<holvinde::MenuItem>& items) {
  for (const auto& item : items) {
    const QString text = QString::fromUtf8(item.text.c_str());
    if (item.separator) {
      into->addSeparator();
    } else if (!item.items.empty()) {
      AddMenus(bar, into ? into->addMenu(text) : bar.addMenu(text), item.items);
    } else if (into) {
      into->addAction(text)->setCheckable(item.Checkable());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int percent = argc > 1 ? std::atoi(argv[1]) : 100;
  const double zoom = (percent > 0 ? percent : 100) / 100.0;
  if (zoom != 1.0) {
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * zoom);
    QApplication::setFont(font);
  }
  const holvinde::DialogTemplate& browser = holvinde::BrowserTemplate();
  QDialog dialog;
  dialog.setWindowTitle(QString::fromUtf8(browser.caption.c_str()));
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QMenuBar(&dialog);
  AddMenus(*bar, nullptr, holvinde::BrowserMenu());
  layout->setMenuBar(bar);
  auto* client = new QWidget(&dialog);
  layout->addWidget(client);
  // Dialog units to pixels as with the reference font (base units 6 x 13).
  const auto x = [zoom](int units) { return static_cast<int>(units * 6 / 4.0 * zoom + 0.5); };
  const auto y = [zoom](int units) { return static_cast<int>(units * 13 / 8.0 * zoom + 0.5); };
  for (const holvinde::ControlTemplate& control : browser.controls)
    MakeControl(control, client)
        ->setGeometry(x(control.x), y(control.y), x(control.width), y(control.height));
  client->setMinimumSize(x(browser.width), y(browser.height));
  return dialog.exec();
}
