/*
 * Drives the real Find Fingering dialog in an offscreen window through Qt's test events: clicks on
 * the large recorder's holes, typing, hole keys, the all-sets box, F1, Enter and double click.
 * Each test builds the dialog from the built-in table and opens it in a window made from the find
 * template. It shows the window and processes events before finding controls by their ids. Results
 * are read from the notation field, the rows of the result list, the URLs the services recorded
 * and the dialog's Choice once it ends. Two tests also save screenshots.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <algorithm>

#include "QtControlAccess.h"
#include "core/data/BuiltInFingerings.h"
#include "core/files/ProgramDirectory.h"
#include "core/files/SuppliedSearchSets.h"
#include "core/resources/ResourceIds.h"
#include "qt/PicturePainter.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/browser/LargeRecorder.h"
#include "ui/dialogs/CFindFingeringDlg.h"

namespace holvinde {
namespace {

using namespace ids::find;

// The key goes to the focused widget, or to the window itself when nothing has focus, so it lands
// where a user's key press would.
void PressKey(QtWindow& window, Qt::Key key) {
  QWidget* focused = window.focusWidget();
  QTest::keyClick(focused ? focused : &window, key);
}

// The middle of a place of the large recorder, in client pixels.
QPoint PlaceCentre(const QtWindow& window, int place) {
  // Places are laid out from the recorder control's corner in cells 63 wide and 51 tall, with the
  // thumb in column 0 and hole n in column 1, row n-1. For hole 7, x = margin + 63 + 30 and y =
  // margin + 6 * 51 + 25 = margin + 331.
  const QPoint corner = window.Control(kRecorder)->pos();
  const int column = place == kThumb ? 0 : 1;
  const int row = place == kThumb ? 0 : place - 1;
  return corner +
         QPoint(kLargeRecorderMargin + column * 63 + 30, kLargeRecorderMargin + row * 51 + 25);
}

// The built-in table becomes the set named "Built-in". The lambda copies the naming, so it stays
// valid after this function returns, and it loads the supplied sets only when the dialog calls it.
CFindFingeringDlg MakeDialog(Services& services) {
  FingeringTable table;
  FillBuiltIn(table);
  const NoteNaming naming;
  return CFindFingeringDlg(
      services, BuildSearchSet("Built-in", table, naming),
      [naming] { return LoadSuppliedSearchSets(GetProgramDirectory(), naming).sets; },
      GetProgramDirectory());
}

// Returns the first row whose text contains the given text, or -1 when none does. The tests assert
// >= 0 to check that a row is present.
int RowWith(QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text().contains(text)) return i;
  return -1;
}

TEST(QtFindFingering, MouseAndKeyboardFindAndChoose) {
  UrlRecordingServices services;
  CFindFingeringDlg dialog = MakeDialog(services);
  QtWindow window(FindTemplate());
  window.Open(dialog);
  window.show();
  ProcessEvents();
  EXPECT_EQ(window.windowTitle(), "Find Fingering");
  auto* field = Find<QLineEdit>(window, kNotation);
  auto* list = Find<QListWidget>(window, kResults);
  ASSERT_TRUE(field && list);
  // The dialog opens on the all-closed notation, whose match is F's standard fingering.
  EXPECT_EQ(field->text(), "0 123 4567");
  EXPECT_GE(RowWith(list, "F, octave 1, standard"), 0);

  // The picture: nine pieces at three times their size.
  const auto& pictures = window.Client()->Pictures();
  ASSERT_EQ(pictures.size(), 9u);
  // Drawn from the description at that scale, so they stay crisp.
  EXPECT_EQ(pictures[0].scale, 3.0);
  // The pixmap size matches the 63 by 51 cell that PlaceCentre steps by.
  EXPECT_EQ(PicturePixmap(pictures[0].bitmapId, pictures[0].scale, 1).size(), QSize(63, 51));

  // The mouse: hole 7 open, then half.
  QTest::mouseClick(window.Client(), Qt::LeftButton, {}, PlaceCentre(window, 7));
  EXPECT_EQ(field->text(), "0 123 456-");
  QTest::mouseClick(window.Client(), Qt::LeftButton, {}, PlaceCentre(window, 7));
  EXPECT_EQ(field->text(), "0 123 456/");

  // The keyboard: typing into the field searches as it goes.
  field->setFocus();
  // Selecting all first makes the typed text replace the notation instead of adding to it.
  field->selectAll();
  QTest::keyClicks(field, "0 123 45/-");
  ProcessEvents();
  EXPECT_EQ(field->text(), "0 123 45/-");
  EXPECT_GE(RowWith(list, "G#/Ab, octave 1, standard"), 0);
  EXPECT_GE(RowWith(list, "A#/Bb, octave 1, alternate 1 - trill fingers down: G#/Ab, octave 1"), 0);

  // Hole keys work outside the field: 6 from half to closed, and back.
  list->setFocus();
  // Each press of a hole key changes the notation at once. Two more presses are needed to return
  // from closed to half, so the key steps each hole through three states.
  PressKey(window, Qt::Key_6);
  EXPECT_EQ(field->text(), "0 123 456-");
  PressKey(window, Qt::Key_6);
  PressKey(window, Qt::Key_6);
  EXPECT_EQ(field->text(), "0 123 45/-");

  // Ticking All sets adds the supplied search sets. Their rows are tagged with their file name in
  // brackets.
  QTest::mouseClick(Find<QCheckBox>(window, kAllSets), Qt::LeftButton);
  ProcessEvents();
  EXPECT_GE(RowWith(list, "[turntril.txt]"), 0);
  QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
  window.grab().save(QString(HOLVINDE_SCREENSHOT_DIR) + "/find-fingering.png");

  // F1 opens the dialog's page.
  PressKey(window, Qt::Key_F1);
  // UrlRecordingServices keeps each URL it is asked to open, so exactly one entry shows that F1
  // made one request.
  ASSERT_EQ(services.urls.size(), 1u);
  EXPECT_NE(services.urls[0].find("helphtml/hidc_findfingering.htm"), std::string::npos);

  // Enter on a selected result ends the dialog with it.
  const int row = RowWith(list, "[Built-in] A#/Bb, octave 1, alternate 1");
  ASSERT_GE(row, 0);
  list->setFocus();
  // The alternate is chosen by row before Enter is pressed. The choice carries its set name, note
  // 5 and list index 0, and the window ends with kResultOk.
  list->setCurrentRow(row);
  PressKey(window, Qt::Key_Return);
  ASSERT_TRUE(dialog.Choice().has_value());
  EXPECT_EQ(dialog.Choice()->setName, "Built-in");
  EXPECT_EQ(dialog.Choice()->note, 5);
  EXPECT_EQ(dialog.Choice()->listIndex, 0);
  EXPECT_EQ(window.result(), kResultOk);
}

// Long rows wrap at the list's width (no horizontal scroll bar), and the
// group titles can be read but not chosen, by the mouse or the program.
TEST(QtFindFingering, RowsWrapAndTitlesAreNotChosen) {
  UrlRecordingServices services;
  CFindFingeringDlg dialog = MakeDialog(services);
  QtWindow window(FindTemplate());
  window.Open(dialog);
  window.show();
  ProcessEvents();
  auto* field = Find<QLineEdit>(window, kNotation);
  auto* list = Find<QListWidget>(window, kResults);
  ASSERT_TRUE(field && list);
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "0 123 45/-");
  ProcessEvents();
  // The result list never shows a horizontal scroll bar, so long rows have to wrap.
  EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  const int title = RowWith(list, "Fingerings:");
  const int trillTitle = RowWith(list, "Trill fingerings");
  // The first title heads the list, and the trill title comes somewhere after it.
  ASSERT_EQ(title, 0);
  ASSERT_GT(trillTitle, 0);
  int widest = 0;
  int tallest = 0;
  for (int row = 0; row < list->count(); ++row) {
    const QRect r = list->visualItemRect(list->item(row));
    // Every row's right edge stays inside the viewport, even when its text is wider than the
    // viewport.
    EXPECT_LE(r.right(), list->viewport()->width()) << row;
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(row)->text()));
    tallest = std::max(tallest, r.height());
  }
  // A row wider than the list takes more than one line.
  ASSERT_GT(widest, list->viewport()->width());
  EXPECT_GE(tallest, 2 * list->fontMetrics().lineSpacing());

  // Titles are not selectable. A mouse click and SetListSelection both leave the selection at -1.
  for (const int row : {title, trillTitle}) {
    EXPECT_FALSE(list->item(row)->flags() & Qt::ItemIsSelectable) << row;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    EXPECT_EQ(window.ListSelection(kResults), -1) << row;
    window.SetListSelection(kResults, row);
    EXPECT_EQ(window.ListSelection(kResults), -1) << row;
  }
  // The row just below the title is a fingering, and the program can select it.
  window.SetListSelection(kResults, title + 1);
  EXPECT_EQ(window.ListSelection(kResults), title + 1);
  QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
  window.grab().save(QString(HOLVINDE_SCREENSHOT_DIR) + "/find-fingering-wrapped.png");
}

TEST(QtFindFingering, DoubleClickChoosesAndAnUnreadableFieldSaysWhy) {
  UrlRecordingServices services;
  CFindFingeringDlg dialog = MakeDialog(services);
  QtWindow window(FindTemplate());
  window.Open(dialog);
  window.show();
  ProcessEvents();
  auto* field = Find<QLineEdit>(window, kNotation);
  auto* list = Find<QListWidget>(window, kResults);
  field->selectAll();
  // "0 12" stops before hole 3, so the list empties and the status line explains why.
  QTest::keyClicks(field, "0 12");
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(window.Text(kStatus),
            "Cannot read this fingering: the fingering ends before hole 3: give the thumb and all "
            "seven holes, e.g. 0 123 4567");
  // The typed text is appended, which completes the field to "0 123 4567".
  QTest::keyClicks(field, "3 4567");
  const int row = RowWith(list, "F, octave 1, standard");
  ASSERT_GE(row, 0);
  QListWidgetItem* item = list->item(row);
  const QPoint at = list->visualItemRect(item).center();
  // A single click comes first so the row is current when the double click chooses it.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  ASSERT_TRUE(dialog.Choice().has_value());
  // The standard fingering comes back with list index -1, whereas the first alternate in the first
  // test gave 0.
  EXPECT_EQ(dialog.Choice()->note, 0);
  EXPECT_EQ(dialog.Choice()->listIndex, -1);
}

}  // namespace
}  // namespace holvinde
