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
#include <iostream>
#include <memory>

#include "ReferenceFont.h"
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

namespace holvinde {
namespace {

// Every caption of every control of every template fits its control, at
// zoom 100 % and 200 %, in the fonts a desktop is likely to have at 9 to 11
// points: the text's width (with a radio button's or check box's indicator)
// within the control's width, or for a wrapping text its lines within the
// control's height.
class CaptionFitTest : public ::testing::Test {
 protected:
  void TearDown() override { PinDialogFont(holvinde::testing::ReferenceDialogFont()); }

  static void ExpectCaptionsFit(const DialogTemplate& dialogTemplate, int zoom,
                                const std::string& font) {
    QtWindow window(dialogTemplate);
    window.SetZoom(zoom);
    for (QWidget* widget : window.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (widget->isHidden()) continue;
      const std::string where = font + " zoom " + std::to_string(zoom) + " template " +
                                std::to_string(dialogTemplate.id) + " " +
                                widget->objectName().toStdString();
      const QFontMetrics metrics(widget->font());
      if (auto* radioOrCheck = qobject_cast<QAbstractButton*>(widget);
          qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget)) {
        EXPECT_LE(radioOrCheck->sizeHint().width(), widget->width()) << where;
        EXPECT_LE(metrics.horizontalAdvance(radioOrCheck->text()), widget->width()) << where;
      } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        EXPECT_LE(metrics.horizontalAdvance(button->text()) + 4, widget->width()) << where;
      } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull()) {
        if (label->wordWrap()) {
          EXPECT_LE(label->heightForWidth(label->width()), label->height()) << where;
        } else {
          EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << where;
        }
      } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        EXPECT_LE(metrics.horizontalAdvance(box->title()), box->width()) << where;
      }
    }
  }
};

TEST_F(CaptionFitTest, EveryCaptionFitsAtEachZoomInCommonDesktopFonts) {
  const DialogTemplate* templates[] = {&AboutTemplate(), &BrowserTemplate(), &ReportTemplate(),
                                       &PreferencesTemplate(), &InfoBoxTemplate()};
  std::vector<std::pair<std::string, QFont>> fonts{{"reference", holvinde::testing::ReferenceDialogFont()}};
  for (const char* family : {"DejaVu Sans", "Noto Sans", "Cantarell"}) {
    if (QFontInfo(QFont(family)).family() != family) {
      std::cout << "[ SKIPPED ] font " << family << " is not installed\n";
      continue;
    }
    for (int points : {9, 10, 11}) {
      QFont font(family);
      font.setPointSize(points);
      fonts.emplace_back(std::string(family) + " " + std::to_string(points), font);
    }
  }
  for (const auto& [name, font] : fonts) {
    PinDialogFont(font);
    for (const DialogTemplate* dialogTemplate : templates)
      for (int zoom : {100, 200}) ExpectCaptionsFit(*dialogTemplate, zoom, name);
  }
}

// The controls inside a frame stay inside it, below its title, at each zoom.
TEST_F(CaptionFitTest, ControlsStayInsideTheirFrames) {
  struct Inside {
    const DialogTemplate* dialogTemplate;
    int control;
    const char* frame;
  };
  const Inside cases[] = {
      {&PreferencesTemplate(), ids::prefs::kDisplayTrill, "Miscellaneous"},
      {&PreferencesTemplate(), ids::prefs::kOneClk, "Miscellaneous"},
      {&ReportTemplate(), ids::report::kTrillWording, "Misc Settings"},
      {&ReportTemplate(), ids::report::kCyanMaroon, "Wordprocessor Report Options"},
  };
  for (int zoom : {100, 150, 200}) {
    for (const auto& c : cases) {
      QtWindow window(*c.dialogTemplate);
      window.SetZoom(zoom);
      QGroupBox* frame = nullptr;
      for (auto* box : window.findChildren<QGroupBox*>())
        if (box->title() == c.frame) frame = box;
      ASSERT_NE(frame, nullptr) << c.frame;
      const QWidget* control = window.Control(c.control);
      const int titleBottom = frame->y() + QFontMetrics(frame->font()).height();
      EXPECT_TRUE(frame->geometry().contains(control->geometry())) << c.control << " zoom " << zoom;
      EXPECT_GE(control->y(), titleBottom) << c.control << " zoom " << zoom;
    }
  }
  // Cyan/Maroon ends before its colour sample begins.
  QtWindow report(ReportTemplate());
  report.SetZoom(200);
  const QWidget* cyanMaroon = report.Control(ids::report::kCyanMaroon);
  for (auto* label : report.findChildren<QLabel*>()) {
    if (!label->pixmap().isNull() && label->y() == cyanMaroon->y()) {
      EXPECT_LT(cyanMaroon->x() + cyanMaroon->sizeHint().width(), label->x());
    }
  }
}

}  // namespace
}  // namespace holvinde
