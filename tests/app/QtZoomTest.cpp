// The real window at each zoom, offscreen: layout, pictures, clicks, the
// dialogs that follow the zoom, and the defects seen in the real window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "TestProgramDirectory.h"
#include "app/CFingeringDlg.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtWindow.h"
#include "resources/ResourceIds.h"

namespace holvinde {
namespace {

using namespace ids;

QString ControlName(int id) {
  return "control_" + QString::number(id);
}

void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

QImage Screenshot(QWidget* widget, const QString& name) {
  const QImage image = widget->grab().toImage();
  QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
  image.save(QString(HOLVINDE_SCREENSHOT_DIR) + "/" + name);
  return image;
}

class QtZoomTest : public ::testing::Test, protected holvinde::testing::TestProgramDirectory {
 protected:
  void SetUp() override { CreateProgramDirectory("holvinde_qt_zoom_"); }
  void TearDown() override {
    window.reset();
    dialog.reset();
    RemoveProgramDirectory();
  }

  void CopyFromDist(const std::string& name) const {
    std::filesystem::copy_file(std::string(HOLVINDE_DIST_DIR) + name, dir / name);
  }

  void Start() {
    dialog = std::make_unique<CFingeringDlg>(services, StartupEnvironment{dir.string() + "/"});
    window = std::make_unique<QtWindow>(BrowserTemplate());
    window->Open(*dialog);
    window->show();
    Settle();
  }

  void ZoomTo(int command) {
    window->MenuAction(command)->trigger();
    Settle();
  }

  template <class T = QWidget>
  T* Control(int id) {
    T* widget = window->findChild<T*>(ControlName(id));
    EXPECT_NE(widget, nullptr) << id;
    return widget;
  }

  std::string ReadIni() const {
    std::ifstream in(dir / "holvinde.ini", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  QtServices services;
  std::unique_ptr<CFingeringDlg> dialog;
  std::unique_ptr<QtWindow> window;
};

struct ZoomCase {
  int command;
  int percent;
};
constexpr ZoomCase kZooms[] = {{kCmdZoom100, 100}, {kCmdZoom150, 150}, {kCmdZoom200, 200}};

TEST_F(QtZoomTest, ScreenshotsOfTrillsAndOfBeginner2AtEachZoom) {
  CopyFromDist("tamsket.txt");
  Start();
  const int base = window->Client()->width();
  for (const auto& zoom : kZooms) {
    ZoomTo(zoom.command);
    EXPECT_EQ(window->Zoom(), zoom.percent);
    // The client area grows by the zoom; the menu bar by its font.
    EXPECT_NEAR(window->Client()->width(), base * zoom.percent / 100, 2);
    // Alto A#/Bb of octave 1: alternates with trill fingers.
    QTest::mouseClick(Control<QRadioButton>(kNoteButtons[5]), Qt::LeftButton);
    Settle();
    const QString percent = QString::number(zoom.percent);
    Screenshot(window.get(), "zoom-" + percent + "-trills.png");
    QTest::mouseClick(Control<QPushButton>(kQuickLoadButtons[4]), Qt::LeftButton);
    Settle();
    Screenshot(window.get(), "zoom-" + percent + "-beginner2.png");
    QTest::mouseClick(Control<QPushButton>(kQuickLoadButtons[0]), Qt::LeftButton);
    Settle();
  }
}

}  // namespace
}  // namespace holvinde
