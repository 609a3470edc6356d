// The window in the desktop's colours, light and dark, and in the classic
// grey that holvinde.ini can ask for; screenshots of each at several zooms.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <cmath>
#include <memory>

#include "QtBrowserWindowFixture.h"
#include "TestProgramDirectory.h"
#include "core/resources/Bitmap.h"
#include "core/resources/ResourceIds.h"
#include "core/sound/RecorderTone.h"
#include "core/sound/SoundingPitch.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "qt/TunerMeter.h"
#include "qt/WindowColours.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/dialogs/CTunerDlg.h"

namespace holvinde {
namespace {

using namespace ids;

QColor ColorOf(Rgb rgb) {
  return QColor(static_cast<QRgb>(0xFF000000u | rgb));
}

bool Near(const QColor& got, const QColor& want, int tolerance = 4) {
  return std::abs(got.red() - want.red()) <= tolerance &&
         std::abs(got.green() - want.green()) <= tolerance &&
         std::abs(got.blue() - want.blue()) <= tolerance;
}

// A dark desktop: light text on dark grey.
QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(45, 45, 48));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::Button, QColor(60, 60, 64));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

struct Look {
  const char* name;
  QPalette palette;
  WindowColours colours;
};

struct Zoom {
  int command;
  int percent;
};

class QtColoursTest : public holvinde::testing::QtBrowserWindowTest {
 protected:
  void SetUp() override {
    QtBrowserWindowTest::SetUp();
    desktop = QApplication::palette();
  }
  void TearDown() override {
    window.reset();
    dialog.reset();
    QApplication::setPalette(desktop);
    SetWindowColours(WindowColours::Desktop);
    QtBrowserWindowTest::TearDown();
  }

  // A client pixel given in layout pixels (those of zoom 100 at scale 1).
  QColor ClientPixel(const QImage& shot, double x, double y) const {
    const qreal device = window->Scale() * shot.devicePixelRatio();
    const QPoint at = window->Client()->mapTo(window.get(), QPoint(0, 0)) * shot.devicePixelRatio();
    return shot.pixelColor(at.x() + static_cast<int>(x * device),
                           at.y() + static_cast<int>(y * device));
  }

  // The colour of the staff's top line at the zoom: of the rows around it,
  // the one farthest from the background.
  QColor StaffLine(const QImage& shot, const QColor& background) const {
    QColor found = background;
    int farthest = -1;
    for (double dy = -1.0; dy <= 1.0; dy += 0.25) {
      const QColor c = ClientPixel(shot, 153 + 20.5, 15 + 21.5 + dy);
      const int distance = std::abs(c.red() - background.red()) +
                           std::abs(c.green() - background.green()) +
                           std::abs(c.blue() - background.blue());
      if (distance > farthest) farthest = distance, found = c;
    }
    return found;
  }

  QPalette desktop;
};

// Light and dark desktops and the classic grey at 100, 125, 150 and 200 %:
// the grey behind the pictures is the window's colour, the staff is drawn
// in its text colour, and the recorder keeps its wood and hole colours.
TEST_F(QtColoursTest, WindowFollowsTheDesktopPaletteAtEveryZoom) {
  QPalette light = QApplication::style()->standardPalette();
  light.setColor(QPalette::Window, QColor(239, 239, 239));
  light.setColor(QPalette::WindowText, Qt::black);
  const Look looks[] = {{"light", light, WindowColours::Desktop},
                        {"dark", DarkPalette(), WindowColours::Desktop},
                        {"classic", DarkPalette(), WindowColours::Classic}};
  const Zoom zooms[] = {
      {kCmdZoom100, 100}, {kCmdZoom125, 125}, {kCmdZoom150, 150}, {kCmdZoom200, 200}};
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    QApplication::setPalette(look.palette);
    SetWindowColours(look.colours);
    Start();
    const bool classic = look.colours == WindowColours::Classic;
    const QColor background =
        classic ? QColor(192, 192, 192) : look.palette.color(QPalette::Window);
    const QColor ink = classic ? QColor(Qt::black) : look.palette.color(QPalette::WindowText);
    // A# of octave 1: alternates with trill fingers in the panes.
    QTest::mouseClick(
        window->findChild<QRadioButton*>("control_" + QString::number(kNoteButtons[5])),
        Qt::LeftButton);
    for (const Zoom& zoom : zooms) {
      SCOPED_TRACE(zoom.percent);
      window->MenuAction(zoom.command)->trigger();
      Settle();
      const QImage shot = window->grab().toImage();
      QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
      shot.save(QString(HOLVINDE_SCREENSHOT_DIR) + "/palette-" + look.name + "-" +
                QString::number(zoom.percent) + ".png");
      EXPECT_TRUE(Near(ClientPixel(shot, 5, 440), background))
          << ClientPixel(shot, 5, 440).name().toStdString();
      const QPoint pane =
          window->findChild<QWidget*>("control_" + QString::number(kPanePicture[0]))->pos() /
          window->Scale();
      // Grey around the thumb hole: the window's colour; the wood beside
      // hole 1 keeps its colour.
      EXPECT_TRUE(Near(ClientPixel(shot, pane.x() + 23 + 1.5, pane.y() + 5 + 1.5), background));
      EXPECT_TRUE(Near(ClientPixel(shot, pane.x() + 44 + 5.0, pane.y() + 5 + 14.0), ColorOf(kWood)))
          << ClientPixel(shot, pane.x() + 44 + 5.0, pane.y() + 5 + 14.0).name().toStdString();
      if (zoom.percent != 125) {
        EXPECT_TRUE(Near(StaffLine(shot, background), ink, 24))
            << StaffLine(shot, background).name().toStdString();
      }
    }
  }
}

// Services without a microphone: the tuner's readings come from the test.
class NoMicrophone : public QtServices {
 public:
  AudioInput* Microphone() override { return nullptr; }
};

// The x of the needle's pixels in a meter's picture (their middle), or -1.
int NeedleX(const QImage& image, const QColor& needle) {
  long sum = 0, count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Near(image.pixelColor(x, y), needle, 30)) sum += x, ++count;
  return count == 0 ? -1 : static_cast<int>(sum / count);
}

// The tuner's meter, light and dark, at 100 and 200 %: the needle stands
// at the reading's cents on the scale (green in tune, orange off it), over
// the target note and its frequency.
TEST_F(QtColoursTest, TunerMeterDrawsTheNeedleOverTheTarget) {
  for (const QPalette& palette : {QApplication::style()->standardPalette(), DarkPalette()}) {
    QApplication::setPalette(palette);
    for (int zoom : {100, 200}) {
      NoMicrophone services;
      CTunerDlg tuner(services, TunerContext{});
      QtWindow window(TunerTemplate());
      window.SetZoom(zoom);
      window.Open(tuner);
      window.show();
      Settle();
      auto* meter = dynamic_cast<TunerMeter*>(window.Control(tuner::kBar));
      ASSERT_NE(meter, nullptr);
      EXPECT_FALSE(meter->Reading().needle);
      const QString name =
          QString("tuner-meter-%1-%2").arg(palette == DarkPalette() ? "dark" : "light").arg(zoom);
      struct Reading {
        double hertz;
        QColor needle;
        double cents;
      };
      for (const Reading& r :
           {Reading{440.0, QColor(0, 150, 0), 0.0},
            Reading{440.0 * std::exp2(30 / 1200.0), QColor(220, 60, 0), 30.0},
            Reading{440.0 * std::exp2(-45 / 1200.0), QColor(220, 60, 0), -45.0}}) {
        tuner.ShowReading(r.hertz);
        Settle();
        EXPECT_EQ(meter->Reading().target, "A, octave 1: 440.0 Hz");
        const QImage image = meter->grab().toImage();
        if (r.cents == 30.0) {
          QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
          window.grab().save(QString(HOLVINDE_SCREENSHOT_DIR) + "/" + name + ".png");
        }
        // The scale runs between its end labels; the needle where the cents
        // put it, within a few pixels.
        const int x = NeedleX(image, r.needle);
        ASSERT_GE(x, 0) << r.cents;
        const double relative = static_cast<double>(x) / image.width();
        EXPECT_NEAR(relative, 0.5 + r.cents / 100.0 * 0.8, 0.1) << r.cents;
      }
    }
  }
}

// The tuner's "Show the fingering of the note I play" on screen: the check
// box fits its text and stays clear of the meter, the status and Close; a
// click checks it, and a note held then is handed on.
TEST_F(QtColoursTest, TunerFollowCheckBoxFitsAndFollows) {
  QApplication::setPalette(QApplication::style()->standardPalette());
  NoMicrophone services;
  std::vector<std::pair<int, int>> followed;
  TunerContext context;
  context.followNote = [&](int octave, int note) {
    followed.emplace_back(octave, note);
    return true;
  };
  CTunerDlg tuner(services, context);
  QtWindow window(TunerTemplate());
  window.Open(tuner);
  window.show();
  Settle();
  auto* box = qobject_cast<QCheckBox*>(window.Control(tuner::kFollow));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "Show the fingering of the note I play");
  EXPECT_FALSE(box->isChecked());
  EXPECT_LE(box->sizeHint().width(), box->width());
  for (int other : {tuner::kBar, tuner::kVerdict, tuner::kStatus, kCancel})
    EXPECT_FALSE(box->geometry().intersects(window.Control(other)->geometry())) << other;
  EXPECT_LE(window.Control(kCancel)->geometry().bottom(), window.height());
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  Settle();
  EXPECT_TRUE(box->isChecked());
  ToneShape shape;
  shape.seconds = 0.5;
  const auto tone = SynthesizeRecorderTone(SoundingFrequency(kAltoSize, 7, 1, 440), shape);
  tuner.FeedSamples(tone);
  Settle();
  EXPECT_EQ(followed, (std::vector<std::pair<int, int>>{{1, 7}}));
  QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
  window.grab().save(QString(HOLVINDE_SCREENSHOT_DIR) + "/tuner-follow.png");
}

// The "Colors=" line of holvinde.ini: "classic" keeps the classic grey; any
// other value, or none, follows the desktop.
TEST_F(QtColoursTest, ColoursLineOfTheSettingsFile) {
  const std::string eight = "0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
  struct Case {
    std::string file;
    WindowColours colours;
  };
  const Case cases[] = {
      {eight + "Colors=classic\r\n", WindowColours::Classic},
      {eight + "Zoom=150\r\nColors=classic\r\n", WindowColours::Classic},
      {eight + "Colors=desktop\r\n", WindowColours::Desktop},
      {eight + "Colors=Classic grey\r\n", WindowColours::Desktop},
      {eight, WindowColours::Desktop},
  };
  const std::string programDirectory = dir.string() + "/";
  EXPECT_EQ(ReadWindowColours(programDirectory), WindowColours::Desktop);  // no file
  for (const Case& c : cases) {
    Write("holvinde.ini", c.file);
    EXPECT_EQ(ReadWindowColours(programDirectory), c.colours) << c.file;
  }
  // The classic palette: grey window and text boxes, dark grey disabled text.
  SetWindowColours(WindowColours::Classic);
  const QPalette classic = ProgramWindowPalette(DarkPalette());
  EXPECT_EQ(classic.color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_EQ(classic.color(QPalette::Base), QColor(192, 192, 192));
  EXPECT_EQ(classic.color(QPalette::Disabled, QPalette::WindowText), QColor(112, 112, 112));
  // The desktop's: its own colours, the text boxes on the window colour.
  SetWindowColours(WindowColours::Desktop);
  const QPalette dark = ProgramWindowPalette(DarkPalette());
  EXPECT_EQ(dark.color(QPalette::Window), QColor(45, 45, 48));
  EXPECT_EQ(dark.color(QPalette::Base), QColor(45, 45, 48));
  EXPECT_EQ(dark.color(QPalette::WindowText), QColor(230, 230, 230));
}

}  // namespace
}  // namespace holvinde
