#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "QtControlAccess.h"
#include "TempFolder.h"
#include "core/data/BuiltInFingerings.h"
#include "core/resources/ResourceIds.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/browser/LargeRecorder.h"
#include "ui/dialogs/CPracticeDlg.h"

namespace holvinde {
namespace {

using namespace ids::practice;

void PressKey(QtWindow& window, int key) {
  QWidget* focused = window.focusWidget();
  QTest::keyClick(focused ? focused : &window, static_cast<Qt::Key>(key));
}

QPoint PlaceCentre(const QtWindow& window, int place) {
  const QPoint corner = window.Control(kRecorder)->pos();
  const int column = place == kThumb ? 0 : 1;
  const int row = place == kThumb ? 0 : place - 1;
  return corner +
         QPoint(kLargeRecorderMargin + column * 63 + 30, kLargeRecorderMargin + row * 51 + 25);
}

// The real dialog, offscreen: Name the note by mouse and keyboard, then
// Show the fingering with a wrong answer, the right fingering beside it.
TEST(QtPractice, MouseAndKeyboardAnswerAndAWrongFingeringShowsTheRightOne) {
  test::TempFolder folder;
  UrlRecordingServices services;
  PracticeContext context;
  FillBuiltIn(context.table);
  context.programDirectory = folder.Path();
  context.clock = [] { return std::int64_t{1797319800}; };
  context.seed = 3;
  CPracticeDlg dialog(services, std::move(context));
  QtWindow window(PracticeTemplate());
  window.Open(dialog);
  window.show();
  ProcessEvents();
  EXPECT_EQ(window.windowTitle(), "Practice");
  auto* names = Find<QListWidget>(window, kAnswerNote);
  auto* octaves = Find<QListWidget>(window, kAnswerOctave);
  ASSERT_TRUE(names && octaves);
  ASSERT_EQ(names->count(), 12);
  EXPECT_EQ(window.Client()->Pictures().size(), 9u);

  // Name the note: the mouse picks the note and octave, Enter checks.
  const int asked = dialog.Current();
  ASSERT_GE(asked, 0);
  QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                    names->visualItemRect(names->item(asked % 12)).center());
  QTest::mouseClick(octaves->viewport(), Qt::LeftButton, {},
                    octaves->visualItemRect(octaves->item(0)).center());
  PressKey(window, Qt::Key_Return);
  ProcessEvents();
  EXPECT_EQ(window.Text(kVerdict).substr(0, 6), "Right:");
  EXPECT_NE(folder.Read("holvinde-practice.txt").find("alto name"), std::string::npos);

  // Show the fingering: thumb and hole 1 by the mouse, the bell by its key.
  QTest::mouseClick(Find<QRadioButton>(window, kShowFingering), Qt::LeftButton);
  ProcessEvents();
  EXPECT_EQ(dialog.CurrentExercise(), Exercise::ShowFingering);
  QTest::mouseClick(window.Client(), Qt::LeftButton, {}, PlaceCentre(window, kThumb));
  QTest::mouseClick(window.Client(), Qt::LeftButton, {}, PlaceCentre(window, 1));
  Find<QListWidget>(window, kResults)->setFocus();
  PressKey(window, Qt::Key_X);
  EXPECT_EQ(dialog.Answer().Hole(kThumb), PatternHole::Closed);
  EXPECT_EQ(dialog.Answer().Hole(1), PatternHole::Closed);
  EXPECT_EQ(dialog.Answer().Hole(kBell), PatternHole::Closed);
  QTest::mouseClick(Find<QPushButton>(window, kCheck), Qt::LeftButton);
  ProcessEvents();
  // "0 1 ---- X" is no note's fingering: wrong, and the right one stands
  // beside it.
  EXPECT_EQ(window.Text(kVerdict).substr(0, 6), "Wrong:");
  EXPECT_NE(window.Text(kVerdict).find("Holes that differ: "), std::string::npos);
  EXPECT_NE(window.Text(kVerdict).find("bell."), std::string::npos);
  ASSERT_TRUE(dialog.Expected());
  EXPECT_TRUE(window.Control(kExpectedCaption)->isVisible());
  EXPECT_EQ(window.Client()->Pictures().size(), 18u);
  QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
  window.grab().save(QString(HOLVINDE_SCREENSHOT_DIR) + "/practice-show-fingering.png");

  // F1 opens the dialog's page; Escape closes it.
  PressKey(window, Qt::Key_F1);
  ASSERT_EQ(services.urls.size(), 1u);
  EXPECT_NE(services.urls[0].find("helphtml/practice.htm"), std::string::npos);
  PressKey(window, Qt::Key_Escape);
  EXPECT_EQ(window.result(), kResultCancel);
}

}  // namespace
}  // namespace holvinde
