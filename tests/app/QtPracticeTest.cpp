#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "PracticeTestContext.h"
#include "QtControlAccess.h"
#include "TempFolder.h"
#include "core/data/BuiltInFingerings.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StaffPictureChoice.h"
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
  PracticeContext context = test::BuiltInPracticeContext(folder.Path());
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
  // Both recorders, and the note asked on its staff: the clef strip and the
  // note's measure (the first measure alone holds the clef).
  const std::size_t staffStrips = dialog.Current() % 12 == 0 ? 1 : 2;
  const auto& pictures = window.Client()->Pictures();
  ASSERT_EQ(pictures.size(), 18u + staffStrips);
  for (std::size_t i = 18; i < pictures.size(); ++i) {
    EXPECT_EQ(pictures[i].bitmapId, StaffPictureFor(kAltoSize, dialog.Current() / 12));
    EXPECT_FALSE(pictures[i].clip.isEmpty());
  }
  // The staff is drawn within its anchor, clipped to the strip.
  const QRect staffAnchor = window.Control(kStaff)->geometry();
  EXPECT_EQ(pictures.back().clip.right(), staffAnchor.left() + (staffStrips == 1 ? 74 : 110));
  // A screen reader reads the note's name from the staff.
  EXPECT_NE(window.Control(kStaff)->accessibleDescription().indexOf(", octave "), -1);
  QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
  window.grab().save(QString(HOLVINDE_SCREENSHOT_DIR) + "/practice-show-fingering.png");

  // F1 opens the dialog's page; Escape closes it.
  PressKey(window, Qt::Key_F1);
  ASSERT_EQ(services.urls.size(), 1u);
  EXPECT_NE(services.urls[0].find("helphtml/practice.htm"), std::string::npos);
  PressKey(window, Qt::Key_Escape);
  EXPECT_EQ(window.result(), kResultCancel);
}

// The sopranino sounds an octave above its written notes: the note asked
// stands on the window's sopranino staff, with its "(8)", in the dialog's
// own colours.
TEST(QtPractice, TheNoteAskedStandsOnTheStaffOfTheInstrumentSize) {
  test::TempFolder folder;
  UrlRecordingServices services;
  PracticeContext context = test::BuiltInPracticeContext(folder.Path());
  context.size = kSopranino;
  CPracticeDlg dialog(services, std::move(context));
  QtWindow window(PracticeTemplate());
  window.Open(dialog);
  window.show();
  ProcessEvents();
  QTest::mouseClick(Find<QRadioButton>(window, kNoteList), Qt::LeftButton);
  QTest::keyClicks(window.Control(kListText), "Bb5");
  QTest::mouseClick(Find<QRadioButton>(window, kShowFingering), Qt::LeftButton);
  ProcessEvents();
  ASSERT_EQ(dialog.Current(), 17);  // A#/Bb of octave 2: its sixth measure
  const auto& pictures = window.Client()->Pictures();
  ASSERT_EQ(pictures.size(), 9u + 2u);  // the recorder, the clef and the measure
  for (std::size_t i = 9; i < pictures.size(); ++i)
    EXPECT_EQ(pictures[i].bitmapId, ids::kSopraninoStaffPictures[1]);
  EXPECT_EQ(window.Control(kStaff)->accessibleDescription(), "A#/Bb, octave 2");
  EXPECT_EQ(window.Text(kPrompt).find("A#/Bb"), std::string::npos);
  // The screen shows the staff where the anchor stands: ink in its strip.
  const QImage shot = window.grab().toImage();
  const QPoint corner = window.Client()->mapTo(&window, window.Control(kStaff)->pos());
  const QColor background = window.Client()->palette().color(QPalette::Window);
  int ink = 0;
  for (int y = 0; y < 108; ++y)
    for (int x = 0; x < 110; ++x)
      if (shot.pixelColor(corner + QPoint(x, y)) != background) ++ink;
  EXPECT_GT(ink, 500);
  // Only the strip: the measures left of the note's stay undrawn in the gap
  // between the note names and the staff.
  int outside = 0;
  for (int y = 0; y < 108; ++y)
    for (int x = -6; x < -1; ++x)
      if (shot.pixelColor(corner + QPoint(x, y)) != background) ++outside;
  EXPECT_EQ(outside, 0);
  QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
  window.grab().save(QString(HOLVINDE_SCREENSHOT_DIR) + "/practice-staff-sopranino.png");
}

// A fingering file's custom staff: its picture file cut into the clef
// strip and the note's measure at twice its size, as the staff picture is;
// a staff of text only names the note asked above that text instead.
TEST(QtPractice, TheNoteAskedStandsOnTheFilesOwnStaff) {
  test::TempFolder folder;
  // A staff picture of 443 x 54 whose clef strip is red, the sixth
  // measure (A#/Bb) blue and the rest green.
  QImage staffImage(443, 54, QImage::Format_RGB32);
  staffImage.fill(Qt::green);
  for (int y = 0; y < 54; ++y) {
    for (int x = 0; x < 18; ++x) staffImage.setPixelColor(x, y, Qt::red);
    for (int x = 5 * 37; x < 6 * 37; ++x) staffImage.setPixelColor(x, y, Qt::blue);
  }
  const std::string picture = folder.PathOf("staff.png");
  ASSERT_TRUE(staffImage.save(QString::fromStdString(picture)));
  UrlRecordingServices services;
  PracticeContext context = test::BuiltInPracticeContext(folder.Path());
  context.staff.customStaff = true;
  context.staff.picturePaths[0] = picture;
  context.staff.staffTexts[1] = "Second octave: thumb half closed";
  CPracticeDlg dialog(services, std::move(context));
  QtWindow window(PracticeTemplate());
  window.Open(dialog);
  window.show();
  ProcessEvents();
  QTest::mouseClick(Find<QRadioButton>(window, kNoteList), Qt::LeftButton);
  QTest::keyClicks(window.Control(kListText), "Bb4");
  QTest::mouseClick(Find<QRadioButton>(window, kShowFingering), Qt::LeftButton);
  ProcessEvents();
  ASSERT_EQ(dialog.Current(), 5);
  const QImage shot = window.grab().toImage();
  QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
  shot.save(QString(HOLVINDE_SCREENSHOT_DIR) + "/practice-custom-staff.png");
  const QPoint corner = window.Client()->mapTo(&window, window.Control(kStaff)->pos());
  const QColor background = window.Client()->palette().color(QPalette::Window);
  // Columns 0-35 are the clef strip, 36-109 the measure, nothing beyond.
  const auto colourAt = [&](int x, int y) { return shot.pixelColor(corner + QPoint(x, y)); };
  for (int y : {1, 54, 106}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(colourAt(1, y), QColor(Qt::red));
    EXPECT_EQ(colourAt(34, y), QColor(Qt::red));
    EXPECT_EQ(colourAt(37, y), QColor(Qt::blue));
    EXPECT_EQ(colourAt(108, y), QColor(Qt::blue));
    EXPECT_EQ(colourAt(111, y), background);
  }
  EXPECT_EQ(colourAt(50, 109), background);
  EXPECT_FALSE(window.Control(kStaffNoteText)->isVisible());

  // Octave 2 of this file has no picture: its text, with the note's name.
  window.Control(kListText)->setFocus();
  QTest::keyClick(window.Control(kListText), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(window.Control(kListText), "Bb5");
  ProcessEvents();
  ASSERT_EQ(dialog.Current(), 17);
  EXPECT_TRUE(window.Control(kStaffNoteText)->isVisible());
  EXPECT_EQ(window.Text(kStaffNoteText), "A#/Bb, octave 2\n\nSecond octave: thumb half closed");
  window.grab().save(QString(HOLVINDE_SCREENSHOT_DIR) + "/practice-custom-staff-text.png");
}

}  // namespace
}  // namespace holvinde
