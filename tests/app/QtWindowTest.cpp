#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "ReferenceFont.h"
#include "TempFolder.h"
#include "core/resources/Bitmap.h"
#include "core/resources/ResourceIds.h"
#include "qt/ProgramStyle.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/app/CFingeringDlg.h"

namespace holvinde {
namespace {

using namespace ids;

QString ControlName(int id) {
  return "control_" + QString::number(id);
}

// The real browser window, offscreen, from an empty program directory (no
// settings, no autoload file).
class QtWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::make_unique<test::TempFolder>();
    dir = folder->FsPath();
    dialog = std::make_unique<CFingeringDlg>(services, StartupEnvironment{dir.string() + "/"});
    window = std::make_unique<QtWindow>(BrowserTemplate());
    window->Open(*dialog);
    window->show();
    PaintNow();
  }
  void TearDown() override {
    window.reset();
    dialog.reset();
    folder.reset();
  }

  void PaintNow() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  QImage Screenshot(const char* name) {
    const QImage image = window->grab().toImage();
    QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
    image.save(QString(HOLVINDE_SCREENSHOT_DIR) + "/" + name);
    return image;
  }

  // A pixel of the client area in the window's screenshot is the colour,
  // allowing for the few bits the offscreen surface may drop.
  static bool ClientPixelIs(const QImage& shot, const QtWindow& w, int x, int y, Rgb colour) {
    const QColor got = shot.pixelColor(w.Client()->mapTo(&w, QPoint(x, y)));
    const QColor want(static_cast<QRgb>(colour));
    const bool near = std::abs(got.red() - want.red()) <= 8 &&
                      std::abs(got.green() - want.green()) <= 8 &&
                      std::abs(got.blue() - want.blue()) <= 8;
    if (!near) ADD_FAILURE() << "pixel " << x << "," << y << " is " << got.name().toStdString();
    return near;
  }

  // A client pixel given in layout pixels (those of zoom 100 at scale 1),
  // taken at the middle of that layout pixel at the window's scale.
  static bool LayoutPixelIs(const QImage& shot, const QtWindow& w, QPoint origin, double x,
                            double y, Rgb colour) {
    return ClientPixelIs(shot, w, origin.x() + static_cast<int>((x + 0.5) * w.Scale()),
                         origin.y() + static_cast<int>((y + 0.5) * w.Scale()), colour);
  }

  // A horizontal line of the colour crosses the layout pixel's column within
  // a layout pixel of its row (lines are set on whole device pixels, so at
  // another scale the line's row moves by a fraction of a layout pixel).
  static bool LineCrosses(const QImage& shot, const QtWindow& w, double x, double y, Rgb colour) {
    const QColor want(static_cast<QRgb>(colour));
    const int column = static_cast<int>((x + 0.5) * w.Scale());
    for (int row = static_cast<int>((y - 0.5) * w.Scale());
         row <= static_cast<int>((y + 1.5) * w.Scale()); ++row) {
      const QColor got = shot.pixelColor(w.Client()->mapTo(&w, QPoint(column, row)));
      if (std::abs(got.red() - want.red()) <= 8 && std::abs(got.green() - want.green()) <= 8 &&
          std::abs(got.blue() - want.blue()) <= 8)
        return true;
    }
    ADD_FAILURE() << "no line of the colour at column " << column;
    return false;
  }

  std::unique_ptr<test::TempFolder> folder;
  std::filesystem::path dir;
  QtServices services;
  std::unique_ptr<CFingeringDlg> dialog;
  std::unique_ptr<QtWindow> window;
};

TEST_F(QtWindowTest, OpensShowingTheBuiltInFWithItsStaff) {
  EXPECT_EQ(window->windowTitle(), "Holvinde - Fingerings For Recorder");
  ASSERT_GE(window->PaintCount(), 1);
  auto* message = window->findChild<QLineEdit*>(ControlName(kMessageField));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->text(), "F, octave 1");
  auto* alto = window->findChild<QRadioButton*>(ControlName(kTypeAlto));
  ASSERT_NE(alto, nullptr);
  EXPECT_TRUE(alto->isChecked());
  auto* noteF = window->findChild<QRadioButton*>(ControlName(kNoteButtons[0]));
  ASSERT_NE(noteF, nullptr);
  EXPECT_TRUE(noteF->isChecked());
  auto* trills = window->findChild<QAction*>("command_" + QString::number(kCmdTrillFingers));
  ASSERT_NE(trills, nullptr);
  EXPECT_TRUE(trills->isChecked());
  // The narrow window ends before the large text panel.
  auto* panel = window->findChild<QWidget*>(ControlName(kTextPanel));
  ASSERT_NE(panel, nullptr);
  EXPECT_LE(window->width(), panel->x());

  const QImage shot = Screenshot("browser.png");
  // Pane 0: the standard F's thumb hole is closed (blue) and the bell open
  // (white); the staff's top line is black.
  const QPoint pane0 = window->findChild<QWidget*>(ControlName(kPanePicture[0]))->pos();
  // (Offsets in layout pixels: the pictures and the staff grow with the
  // window's scale, which the desktop font and the note names choose.)
  EXPECT_TRUE(LayoutPixelIs(shot, *window, pane0, 23 + 10, 5 + 8, kBlue));
  EXPECT_TRUE(LayoutPixelIs(shot, *window, pane0, 44 + 10, 124 + 13, kWhite));
  EXPECT_TRUE(LineCrosses(shot, *window, 153 + 77, 15 + 21, kBlack));
  // The background is the window's colour (the desktop's, or the classic
  // grey).
  const QColor background = window->palette().color(QPalette::Window);
  EXPECT_TRUE(ClientPixelIs(shot, *window, 5, 440,
                            MakeRgb(background.red(), background.green(), background.blue())));
}

TEST_F(QtWindowTest, ClickOnTheStaffMeasureOfASelectsNoteFourAndRepaints) {
  const int paints = window->PaintCount();
  // The measure of A, in layout pixels, at the window's scale.
  QTest::mouseClick(
      window->Client(), Qt::LeftButton, {},
      QPoint(static_cast<int>(310 * window->Scale()), static_cast<int>(30 * window->Scale())));
  EXPECT_EQ(dialog->State().note, 4);
  PaintNow();
  EXPECT_GT(window->PaintCount(), paints);
  EXPECT_TRUE(window->findChild<QRadioButton*>(ControlName(kNoteButtons[4]))->isChecked());
  EXPECT_FALSE(window->findChild<QRadioButton*>(ControlName(kNoteButtons[0]))->isChecked());
  EXPECT_EQ(window->findChild<QLineEdit*>(ControlName(kMessageField))->text(), "A, octave 1");
  Screenshot("browser-a.png");
}

TEST_F(QtWindowTest, AlternatesShowRedTrillHoles) {
  // The built-in A#/Bb of octave 1 lists trill fingerings among its alternates.
  QTest::mouseClick(window->findChild<QRadioButton*>(ControlName(kNoteButtons[5])), Qt::LeftButton);
  PaintNow();
  const QImage shot = Screenshot("browser-trills.png");
  int red = 0;
  for (const auto& op : window->LastPaint())
    red += op.bitmapId == kHoleTrill || op.bitmapId == kJointHoleTrill;
  EXPECT_GT(red, 0);
  int redPixels = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      redPixels += c.red() > 240 && c.green() < 16 && c.blue() < 80;
    }
  EXPECT_GT(redPixels, 20);
}

TEST_F(QtWindowTest, NoteButtonsAndPagingDriveThePanes) {
  QTest::mouseClick(window->findChild<QRadioButton*>(ControlName(kNoteButtons[9])), Qt::LeftButton);
  PaintNow();
  EXPECT_EQ(dialog->State().note, 9);
  EXPECT_EQ(window->findChild<QLineEdit*>(ControlName(kMessageField))->text(), "D, octave 1");
  // Enter does nothing; Escape ends the window.
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_TRUE(window->isVisible());
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), kResultOk);
}

TEST_F(QtWindowTest, FileExitEndsTheWindow) {
  window->MenuAction(kCmdExit)->trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), kResultOk);
}

}  // namespace
}  // namespace holvinde

int main(int argc, char** argv) {
  // The window tests run without a display unless one is asked for. The
  // offscreen platform gets two screens: a large first one where every zoom
  // fits, and a small one beside it ("small", 1024 x 640) for the tests of a
  // window that must stay inside its screen.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  std::string config;
  if (platform.isEmpty() || platform == "offscreen") {
    config = std::filesystem::temp_directory_path().string() + "/holvinde-offscreen-screens-" +
             std::to_string(QCoreApplication::applicationPid()) + ".json";
    std::ofstream(config)
        << R"({"screens": [)"
        << R"({"name": "large", "x": 0, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96},)"
        << R"({"name": "small", "x": 3840, "y": 0, "width": 1024, "height": 640, "logicalDpi": 96})"
        << "]}";
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str());
  }
  QApplication application(argc, argv);
  // The program's style, as the program sets it.
  holvinde::InstallProgramStyle();
  // The platform has read its screens.
  if (!config.empty()) std::filesystem::remove(config);
  holvinde::PinDialogFont(holvinde::testing::ReferenceDialogFont());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
