// The real main window and its screen, offscreen: one layout at start at
// any kept zoom, the window inside a small screen after every zoom step and
// at start, and the layout following a size the user chose in its
// proportions.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "TestProgramDirectory.h"
#include "core/resources/ResourceIds.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/app/CFingeringDlg.h"

namespace holvinde {
namespace {

using namespace ids;

const std::string kEightLines =
    "[Settings]\r\nType=1\r\nOctave=1\r\nDisplayTrill=0\r\nEnharmonics=3\r\nOneClk=0\r\n"
    "Expand=1\r\nFile=5\r\n";

void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

QScreen* ScreenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) return screen;
  return nullptr;
}

class QtScreenFitTest : public ::testing::Test, protected holvinde::testing::TestProgramDirectory {
 protected:
  void SetUp() override {
    CreateProgramDirectory("holvinde_qt_fit_");
    large = ScreenNamed("large");
    small = ScreenNamed("small");
    if (!large || !small) GTEST_SKIP() << "the test screens of the offscreen platform are missing";
    PointAt(large);
  }
  void TearDown() override {
    window.reset();
    dialog.reset();
    RemoveProgramDirectory();
    // Later tests' windows come up on the large screen again.
    if (large) PointAt(large);
  }

  // New windows come up on the screen under the pointer.
  static void PointAt(QScreen* screen) { QCursor::setPos(screen->geometry().center()); }

  // As the program starts its main window: made at the zoom the dialog
  // keeps, then opened and shown.
  void Start() {
    dialog = std::make_unique<CFingeringDlg>(services, StartupEnvironment{dir.string() + "/"});
    window = std::make_unique<QtWindow>(BrowserTemplate(), nullptr, dialog->InitialZoom());
    window->Open(*dialog);
    window->show();
    Settle();
  }

  std::string ReadIni() const {
    std::ifstream in(dir / "holvinde.ini", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  void ExpectInside(const QScreen* screen, const std::string& where) const {
    const QRect area = screen->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << where << ": window " << window->frameGeometry().x() << "," << window->frameGeometry().y()
        << " " << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    EXPECT_EQ(window->screen(), screen) << where;
  }

  QScreen* large = nullptr;
  QScreen* small = nullptr;
  QtServices services;
  std::unique_ptr<CFingeringDlg> dialog;
  std::unique_ptr<QtWindow> window;
};

// A start at a kept zoom lays the window out once, at that zoom; the
// window's size is that of the zoom.
TEST_F(QtScreenFitTest, AStartAtAKeptZoomLaysOutOnce) {
  QSize at100;
  for (const int zoom : {100, 137, 150, 200}) {
    SCOPED_TRACE(zoom);
    Write("holvinde.ini", kEightLines + "Zoom=" + std::to_string(zoom) + "\r\n");
    Start();
    EXPECT_EQ(window->Zoom(), zoom);
    EXPECT_EQ(dialog->Zoom(), zoom);
    EXPECT_EQ(window->LayoutCount(), 1);
    if (zoom == 100) at100 = window->Client()->size();
    // Both sizes are rounded to whole pixels, that at 100 % too.
    const double rounding = 0.5 + 0.5 * zoom / 100.0;
    EXPECT_NEAR(window->Client()->width(), at100.width() * zoom / 100.0, rounding);
    EXPECT_NEAR(window->Client()->height(), at100.height() * zoom / 100.0, rounding);
    EXPECT_TRUE(window->MenuAction(kCmdZoom200)->isChecked() == (zoom == 200));
    window.reset();
    dialog.reset();
  }
}

// Zoom In, step by step, on a screen too small for 200 %: each step leaves
// the window inside the screen, and the last takes the largest zoom that
// fits.
TEST_F(QtScreenFitTest, EveryZoomStepKeepsTheWindowInsideASmallScreen) {
  PointAt(small);
  Start();
  ExpectInside(small, "at start");
  const QRect area = small->availableGeometry();
  // Dragged towards the bottom right corner, where a larger window runs off.
  window->move(area.right() - window->frameGeometry().width() - 10,
               area.bottom() - window->frameGeometry().height() - 10);
  Settle();
  int previous = window->Zoom();
  for (int step = 0; step < 4; ++step) {
    window->MenuAction(kCmdZoomIn)->trigger();
    Settle();
    const std::string where =
        "step " + std::to_string(step) + " at " + std::to_string(window->Zoom());
    ExpectInside(small, where);
    EXPECT_GE(window->Zoom(), previous) << where;
    EXPECT_EQ(dialog->Zoom(), window->Zoom()) << where;
    previous = window->Zoom();
  }
  // The largest that fits: one percent more would not.
  EXPECT_LT(window->Zoom(), 200);
  EXPECT_EQ(window->FittingZoom(200), window->Zoom());
  EXPECT_EQ(window->FittingZoom(window->Zoom() + 1), window->Zoom());
  EXPECT_EQ(ReadIni().substr(ReadIni().find("Zoom=")),
            "Zoom=" + std::to_string(window->Zoom()) + "\r\n");
  QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
  window->grab().save(QString(HOLVINDE_SCREENSHOT_DIR) + "/fit-small-screen.png");
}

TEST_F(QtScreenFitTest, AStartAtAZoomTooLargeForTheScreenTakesTheLargestThatFits) {
  Write("holvinde.ini", kEightLines + "Zoom=200\r\n");
  PointAt(small);
  Start();
  EXPECT_LT(window->Zoom(), 200);
  // The largest that fits, but for the frame the desktop gives the window
  // once shown, which was guessed before.
  EXPECT_GT(window->Zoom(), kSmallestZoom);
  EXPECT_LE(window->FittingZoom(200) - window->Zoom(), 2);
  EXPECT_EQ(dialog->Zoom(), window->Zoom());
  EXPECT_EQ(window->LayoutCount(), 1);
  ExpectInside(small, "at start");
  // Nothing is written at start: the kept zoom stays for a larger screen.
  EXPECT_EQ(ReadIni(), kEightLines + "Zoom=200\r\n");
}

// The user's size: the layout takes the largest zoom that fits it, keeps
// its proportions and sits in the middle with even margins; the dialog hears
// of the zoom and keeps it.
TEST_F(QtScreenFitTest, ResizingScalesTheLayoutInProportion) {
  Write("holvinde.ini", kEightLines);
  Start();
  const QSize natural = window->size();
  const QSize client = window->Client()->size();
  const int menu = window->Client()->y();
  EXPECT_EQ(window->Client()->pos(), QPoint(0, menu));
  struct Case {
    double across, down;
  };
  for (const Case c : {Case{1.5, 1.2}, Case{1.25, 1.9}, Case{1.0, 1.0}, Case{1.8, 1.8}}) {
    const QSize size(static_cast<int>(natural.width() * c.across),
                     static_cast<int>(natural.height() * c.down));
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    window->resize(size);
    Settle();
    EXPECT_EQ(window->size(), size);
    const double zoom = window->Zoom() / 100.0;
    EXPECT_NEAR(window->Zoom(), 100 * std::min(c.across, c.down), 2.0);
    // Proportions kept: the client area is the layout's at the zoom.
    const QRect placed = window->Client()->geometry();
    // Both sizes are rounded to whole pixels, that at 100 % too.
    EXPECT_NEAR(placed.width(), client.width() * zoom, 0.5 + 0.5 * zoom);
    EXPECT_NEAR(placed.height(), client.height() * zoom, 0.5 + 0.5 * zoom);
    // Even margins, and one side touching the window's edge (or nearly:
    // the zoom is a whole percent).
    const int left = placed.x();
    const int right = size.width() - placed.right() - 1;
    const int menuNow = window->findChild<QWidget*>("menubar")->height();
    const int top = placed.y() - menuNow;
    const int bottom = size.height() - placed.bottom() - 1;
    EXPECT_LE(std::abs(left - right), 1);
    EXPECT_LE(std::abs(top - bottom), 1);
    EXPECT_LE(std::min(left, top), static_cast<int>(std::ceil(size.width() / 100.0)) + 1);
    // The staff's clicks still map back through the new zoom.
    QTest::mouseClick(
        window->Client(), Qt::LeftButton, {},
        QPoint(static_cast<int>(310 * window->Scale()), static_cast<int>(30 * window->Scale())));
    EXPECT_EQ(dialog->State().note, 4);
    window->SetChecked(kNoteButtons[0], true);
    dialog->MutableState().note = 0;
    // Once the resizing pauses the zoom is kept.
    QTest::qWait(400);
    EXPECT_EQ(dialog->Zoom(), window->Zoom());
    EXPECT_EQ(ReadIni().substr(ReadIni().find("Zoom=")),
              "Zoom=" + std::to_string(window->Zoom()) + "\r\n");
  }
  QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
  window->grab().save(QString(HOLVINDE_SCREENSHOT_DIR) + "/fit-resized.png");
  // A zoom from the menu gives the window the layout's size again.
  window->MenuAction(kCmdZoom150)->trigger();
  Settle();
  EXPECT_EQ(window->Client()->pos(), QPoint(0, window->findChild<QWidget*>("menubar")->height()));
  EXPECT_NEAR(window->width(), natural.width() * 1.5, 1.0);
}

// A window made smaller than 100 % by hand: Ctrl+Minus steps down from its
// zoom, and Ctrl+Plus up again.
TEST_F(QtScreenFitTest, ControlMinusStepsDownFromAShrunkWindowsZoom) {
  Write("holvinde.ini", kEightLines);
  Start();
  const QSize natural = window->size();
  window->resize(natural * 0.84);
  Settle();
  // Once the resizing pauses the dialog takes the window's zoom.
  QTest::qWait(400);
  const int shrunk = window->Zoom();
  ASSERT_LT(shrunk, 90);
  ASSERT_GT(shrunk, 80);
  EXPECT_EQ(dialog->Zoom(), shrunk);
  struct Step {
    Qt::Key key;
    int zoom;
  };
  for (const Step step : {Step{Qt::Key_Minus, 80}, Step{Qt::Key_Minus, 70}, Step{Qt::Key_Plus, 80},
                          Step{Qt::Key_Plus, 90}, Step{Qt::Key_Plus, 100}}) {
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.get(), step.key,
                    Qt::ControlModifier);
    Settle();
    EXPECT_EQ(window->Zoom(), step.zoom);
    EXPECT_EQ(dialog->Zoom(), step.zoom);
  }
  EXPECT_EQ(ReadIni().substr(ReadIni().find("Zoom=")), "Zoom=100\r\n");
}

}  // namespace
}  // namespace holvinde
