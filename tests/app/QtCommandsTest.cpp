#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaDevices>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "QtBrowserWindowFixture.h"
#include "TestProgramDirectory.h"
#include "core/resources/Bitmap.h"
#include "core/resources/ResourceIds.h"
#include "core/settings/SettingsFile.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/browser/Panes.h"

namespace holvinde {
namespace {

using namespace ids;

QString ControlName(int id) {
  return "control_" + QString::number(id);
}

// Runs the script on the next modal window of type T as soon as it is open
// (a file dialog, the InfoBox). The script should close it; a window that
// is still open at the next tick gets the script again. The timer belongs
// to the owner, so a test that ends early leaves nothing behind.
template <class T>
void WhenModalOpens(QObject* owner, std::function<void(T*)> script) {
  auto* timer = new QTimer(owner);
  timer->setInterval(20);
  auto acted = std::make_shared<T*>(nullptr);
  QObject::connect(timer, &QTimer::timeout, [timer, script, acted] {
    auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
    if (*acted && modal != *acted) {
      timer->stop();
      timer->deleteLater();
      return;
    }
    if (!modal || !modal->isVisible()) return;
    *acted = modal;
    script(modal);
  });
  timer->start();
}

// Answers a file dialog as a user typing the path into its name box and
// pressing Enter would.
void ChooseFile(QFileDialog* files, const std::string& path) {
  auto* name = files->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  name->setText(QString::fromStdString(path));
  static_cast<QDialog*>(files)->accept();
}

// A chart with a caption, an External ReadMe, custom names for octave 1 and
// F with ten alternates that carry info texts (two pages).
std::string Chart() {
  std::string text = "CTen alternates\r\nNrm0\r\nF00dmWelcome to this chart\r\nNfn1\r\n";
  text += "F00dc-c-c-c-c-c-c-c-c-c-o-00\r\nIThe standard %%+00\r\n";
  for (int i = 1; i <= 10; ++i)
    text += "F" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
            "dc-c-c-c-c-c1c-o-o-o-o-00\r\nIAlternate " + std::to_string(i) +
            ": a trill on hole 5 for %%+00\r\nIshade\r\n";
  return text;
}

// The real window, offscreen, over a program directory of the test's own.
class QtCommandsTest : public holvinde::testing::QtBrowserWindowTest {
 protected:
  template <class T = QWidget>
  T* Control(int id) {
    T* widget = window->findChild<T*>(ControlName(id));
    EXPECT_NE(widget, nullptr) << id;
    return widget;
  }
  QString MessageField() { return Control<QLineEdit>(kMessageField)->text(); }

  QImage Screenshot(QWidget* widget, const char* name) {
    const QImage image = widget->grab().toImage();
    QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
    image.save(QString(HOLVINDE_SCREENSHOT_DIR) + "/" + name);
    return image;
  }

  const BrowserState& S() const { return dialog->State(); }
};

// Near the colour, allowing for the few bits an offscreen surface may drop.
bool Near(QColor got, Rgb colour) {
  const QColor want(static_cast<QRgb>(colour));
  return std::abs(got.red() - want.red()) <= 8 && std::abs(got.green() - want.green()) <= 8 &&
         std::abs(got.blue() - want.blue()) <= 8;
}

// File > Open Recent Piece in the real menu: the places of the settings
// file as captions (an '&' of a path shown as itself), unused ones hidden,
// and the greyed "(No recent pieces)" when there are none.
TEST_F(QtCommandsTest, RecentPiecesFillTheFileMenu) {
  const auto action = [this](int command) {
    return window->findChild<QAction*>("command_" + QString::number(command));
  };
  Start();
  ASSERT_TRUE(action(kCmdRecentPieces[0]));
  EXPECT_EQ(action(kCmdRecentPieces[0])->text(), "(No recent pieces)");
  EXPECT_TRUE(action(kCmdRecentPieces[0])->isVisible());
  EXPECT_FALSE(action(kCmdRecentPieces[0])->isEnabled());
  EXPECT_FALSE(action(kCmdRecentPieces[1])->isVisible());
  window.reset();
  dialog.reset();

  Write("holvinde.ini", FormatSettingsText(StartupPreferences{}) +
                            "Piece1=/m/Bach & Sons.mxl\r\nPiece2=/m/b.xml\r\n");
  Start();
  const struct {
    int command;
    const char* text;
    bool visible;
  } cases[] = {{kCmdRecentPieces[0], "&1 /m/Bach && Sons.mxl", true},
               {kCmdRecentPieces[1], "&2 /m/b.xml", true},
               {kCmdRecentPieces[2], nullptr, false},
               {kCmdRecentPieces[3], nullptr, false}};
  for (const auto& c : cases) {
    QAction* item = action(c.command);
    ASSERT_TRUE(item) << c.command;
    EXPECT_EQ(item->isVisible(), c.visible) << c.command;
    if (c.text) {
      EXPECT_EQ(item->text(), c.text);
      EXPECT_TRUE(item->isEnabled());
      EXPECT_EQ(window->MenuItemText(c.command), c.text);
    }
  }
}

TEST_F(QtCommandsTest, KeysReachTheBrowserWhicheverControlHasTheFocus) {
  Start();
  Control(kMessageField)->setFocus();
  Settle();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
  EXPECT_EQ(S().note, 9);
  EXPECT_TRUE(Control<QRadioButton>(kNoteButtons[9])->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(S().note, 10);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
  EXPECT_EQ(S().octave, 1);
  EXPECT_TRUE(Control<QRadioButton>(kOctave2)->isChecked());
  // Shift+letter is one semitone higher; a capital needs the character.
  QTest::keyClick(QApplication::focusWidget(), 'E');
  EXPECT_EQ(S().note, 11);
  // Alt combinations belong to the menu.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(S().note, 11);
  Settle();
  EXPECT_EQ(MessageField(), "E, octave 2");

  // X widens the window to show the large text panel. The panel's own
  // large bold font is loaded when the panel comes into view, not before.
  const int narrow = window->width();
  EXPECT_EQ(Control(kTextPanel)->font(), window->CaptionFont());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
  Settle();
  EXPECT_GT(window->width(), narrow);
  EXPECT_GE(window->width(), Control(kTextPanel)->geometry().right());
  const QFont panel = Control(kTextPanel)->font();
  EXPECT_TRUE(panel.bold());
  EXPECT_EQ(panel.pixelSize(), static_cast<int>(std::lround(18 * window->Scale())));
  // Narrow again, and wide: the font follows.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
  Settle();
  EXPECT_EQ(Control(kTextPanel)->font(), window->CaptionFont());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
  Settle();
  EXPECT_EQ(Control(kTextPanel)->font(), panel);
}

// Qt's key and modifiers to the browser's command, for every key the browser
// handles: each row starts from A of octave 2 (alto) and says where the
// selection is afterwards. Keypad signs step a semitone; the main-row signs,
// keypad digits past 3 and Alt combinations do nothing.
TEST_F(QtCommandsTest, EveryQtKeyTranslatesToItsCommand) {
  struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int octave, note;
  };
  const KeyCase cases[] = {
      {"letter D", Qt::Key_D, Qt::NoModifier, 1, 9},
      {"letter C", Qt::Key_C, Qt::NoModifier, 1, 7},
      {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, 1, 5},
      {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, 1, 3},
      {"main-row plus", Qt::Key_Plus, Qt::NoModifier, 1, 4},
      {"main-row minus", Qt::Key_Minus, Qt::NoModifier, 1, 4},
      {"digit 1", Qt::Key_1, Qt::NoModifier, 0, 4},
      {"digit 3", Qt::Key_3, Qt::NoModifier, 2, 4},
      {"keypad 1", Qt::Key_1, Qt::KeypadModifier, 0, 4},
      {"keypad 3", Qt::Key_3, Qt::KeypadModifier, 2, 4},
      {"keypad 5", Qt::Key_5, Qt::KeypadModifier, 1, 4},
      {"Alt letter", Qt::Key_D, Qt::AltModifier, 1, 4},
  };
  Start();
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    ASSERT_EQ(S().octave, 1);
    ASSERT_EQ(S().note, 4);
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    EXPECT_EQ(S().octave, c.octave);
    EXPECT_EQ(S().note, c.note);
  }
}

// The tenor chosen from the menu, then Play: the offscreen test machine has
// no sound device, so the message field says so at once and nothing waits.
TEST_F(QtCommandsTest, TenorAndPlayWithoutASoundDevice) {
  Start();
  QTest::mouseClick(Control<QRadioButton>(kTypeSoprano), Qt::LeftButton);
  Settle();
  window->MenuAction(kInstrumentCommands[kTenor])->trigger();
  Settle();
  EXPECT_EQ(Control<QLabel>(kInstrumentCaption)->text(), "Tenor recorder in C");
  EXPECT_FALSE(window->MenuAction(kInstrumentCommands[kSopranino])->isEnabled());
  EXPECT_TRUE(window->MenuAction(kInstrumentCommands[kTenor])->isChecked());
  Screenshot(window.get(), "tenor.png");

  if (!QMediaDevices::defaultAudioOutput().isNull()) GTEST_SKIP() << "a sound device is present";
  QTest::mouseClick(Control<QPushButton>(kPlayButton), Qt::LeftButton);
  Settle();
  EXPECT_EQ(MessageField(), "No audio output device");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P);
  Settle();
  EXPECT_EQ(MessageField(), "No audio output device");
}

// The caption that names the size is set in the note caption's font for
// every size, the longest name too (never shrunk to fit), and the speaker
// button stands clear of it and of the trill check box.
TEST_F(QtCommandsTest, InstrumentCaptionIsAsLargeAsTheNoteCaption) {
  Start();
  const struct {
    int type;
    InstrumentSize size;
    const char* caption;
  } cases[] = {
      {kTypeAlto, kSopranino, "Sopranino recorder in F"},
      {kTypeAlto, kAltoSize, "Alto recorder in F"},
      {kTypeSoprano, kSopranoSize, "Soprano recorder in C"},
      {kTypeSoprano, kTenor, "Tenor recorder in C"},
      {kTypeBass, kBassSize, "Bass recorder in F"},
  };
  for (const auto& c : cases) {
    QTest::mouseClick(Control<QRadioButton>(c.type), Qt::LeftButton);
    Settle();
    window->MenuAction(kInstrumentCommands[static_cast<size_t>(c.size)])->trigger();
    Settle();
    auto* caption = Control<QLabel>(kInstrumentCaption);
    ASSERT_EQ(caption->text().toStdString(), c.caption);
    EXPECT_EQ(QFontInfo(caption->font()).pixelSize(),
              QFontInfo(Control<QLabel>(kNoteCaption)->font()).pixelSize())
        << c.caption;
    EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width())
        << c.caption;
  }
  const QRect play = Control(kPlayButton)->geometry();
  EXPECT_FALSE(play.intersects(Control(kInstrumentCaption)->geometry()));
  EXPECT_FALSE(play.intersects(Control(kDisplayTrill)->geometry()));
  EXPECT_FALSE(play.intersects(Control(kLargeTextPanelCheck)->geometry()));
  Screenshot(window.get(), "instrument-caption.png");
}

// The tuner on a machine without a microphone: it says so, and Close ends it.
TEST_F(QtCommandsTest, TunerWithoutAMicrophone) {
  if (!QMediaDevices::defaultAudioInput().isNull()) GTEST_SKIP() << "a microphone is present";
  Start();
  QString status;
  WhenModalOpens<QtWindow>(window.get(), [&](QtWindow* tuner) {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    Screenshot(tuner, "tuner-no-microphone.png");
    status = tuner->findChild<QLabel*>(ControlName(tuner::kStatus))->text();
    QTest::mouseClick(tuner->findChild<QPushButton*>(ControlName(kCancel)), Qt::LeftButton);
  });
  window->MenuAction(kCmdTuner)->trigger();
  Settle();
  EXPECT_EQ(status, "No microphone found");
}

TEST_F(QtCommandsTest, QuickLoadButtonLoadsItsFileAndIsRaised) {
  Write("normtril.txt", Chart());
  Start();
  QTest::mouseClick(Control<QPushButton>(kQuickLoadButtons[1]), Qt::LeftButton);
  Settle();
  EXPECT_EQ(S().quickLoad, 1);
  EXPECT_TRUE(window->HasFrame(kQuickLoadButtons[1]));
  EXPECT_FALSE(window->HasFrame(kQuickLoadButtons[0]));
  EXPECT_FALSE(Control(kQuickLoadButtons[1])->styleSheet().isEmpty());
  EXPECT_TRUE(Control(kQuickLoadButtons[0])->styleSheet().isEmpty());
  EXPECT_EQ(MessageField(), "File loaded OK; no errors detected");
  EXPECT_TRUE(Control(kReadMeButton)->isVisible());
  window->MenuAction(kCmdLargeTextPanel)->trigger();
  Settle();
  Screenshot(window.get(), "quickload-trills.png");

  // The ReadMe, shown with the R key.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
  Settle();
  EXPECT_TRUE(S().readMeMode);
  EXPECT_FALSE(Control(kNoteButtons[0])->isEnabled());
  EXPECT_EQ(Control<QPlainTextEdit>(kPaneTextBox[0])->toPlainText(), "Welcome to this chart");
  Screenshot(window.get(), "readme-mode.png");
}

TEST_F(QtCommandsTest, TypeChangeAndCustomType) {
  Write("learn.txt",
        "CSolfege names\r\nNfn1;Do\r\nNgf1;Di\r\nNgn1;Re\r\nNaf1;Ri\r\nNan1;Mi\r\nNbf1;Fa\r\n"
        "Nbn1;Fi\r\nNcn1;Sol\r\nNdf1;Si\r\nNdn1;La\r\nNef1;Li\r\nNen1;Ti\r\nNfn1\r\n"
        "F00dc-c-c-c-c-c-c-c-c-c-o-00\r\n");
  Start();
  QTest::mouseClick(Control<QRadioButton>(kTypeSoprano), Qt::LeftButton);
  Settle();
  EXPECT_EQ(S().naming.recorderType, kSoprano);
  EXPECT_EQ(MessageField(), "Soprano/Tenor Fingerings");
  EXPECT_EQ(Control<QRadioButton>(kNoteButtons[0])->text(), "C");
  Screenshot(window.get(), "type-soprano.png");

  window->MenuAction(kCmdLoadLearn)->trigger();
  Settle();
  EXPECT_FALSE(Control(kTypeAlto)->isVisible());
  EXPECT_EQ(Control<QRadioButton>(kNoteButtons[7])->text(), "Sol");
  EXPECT_FALSE(window->MenuAction(kCmdEnharmonicFull)->isEnabled());
  Screenshot(window.get(), "custom-type.png");
}

TEST_F(QtCommandsTest, InfoButtonDoubleClickOpensTheInfoBox) {
  Write("hvdauto.txt", Chart());
  Start();
  QTest::mouseClick(Control<QPushButton>(kForward), Qt::LeftButton);
  Settle();
  QPushButton* info = Control<QPushButton>(kPaneInfoButton[1]);
  ASSERT_TRUE(info->isVisible());

  QImage shot;
  QString text;
  bool shade = false;
  WhenModalOpens<QtWindow>(window.get(), [&](QtWindow* box) {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    shot = Screenshot(box, "infobox.png");
    text = box->findChild<QPlainTextEdit*>(ControlName(kInfoBoxText))->toPlainText();
    shade = box->findChild<QWidget*>(ControlName(kInfoBoxShade))->isVisible();
    QTest::mouseClick(box->findChild<QPushButton*>(ControlName(kOk)), Qt::LeftButton);
  });
  QTest::mouseDClick(info, Qt::LeftButton);
  Settle();
  EXPECT_EQ(text, "Alternate 9: a trill on hole 5 for F");
  EXPECT_TRUE(shade);
  ASSERT_FALSE(shot.isNull());
  // Thumb closed (blue) at (26, 10), hole 5 a red trill finger, bell open.
  EXPECT_TRUE(Near(shot.pixelColor(26 + 10, 10 + 8), kBlue));
  EXPECT_TRUE(Near(shot.pixelColor(47 + 10, 10 + 4 * 17 + 8), kTrillRed));
  EXPECT_TRUE(Near(shot.pixelColor(47 + 10, 10 + 7 * 17 + 13), kWhite));
  EXPECT_EQ(MessageField(), "Alternate 9: a trill on hole 5 for F");
  EXPECT_EQ(S().topic.number, 170);
}

// Load a file through the open-file dialog, page forward, open and close the
// InfoBox, save the built-in chart through the save dialog.
TEST_F(QtCommandsTest, EndToEndLoadPageInfoBoxAndSave) {
  const std::string chart = Write("charts/chart.txt", Chart());
  Start();

  WhenModalOpens<QFileDialog>(window.get(), [&](QFileDialog* files) { ChooseFile(files, chart); });
  window->MenuAction(kCmdLoadExternal)->trigger();
  Settle();
  EXPECT_EQ(S().source, kSourceExternal);
  EXPECT_EQ(S().fileCaption, "Ten alternates");
  EXPECT_EQ(std::filesystem::current_path(), dir / "charts");
  EXPECT_TRUE(std::filesystem::exists(dir / "charts" / "hvdlog.txt"));
  EXPECT_EQ(MessageField(), "File loaded OK; no errors detected");

  QTest::mouseClick(Control<QPushButton>(kForward), Qt::LeftButton);
  Settle();
  EXPECT_EQ(S().pageNumber, 2);
  EXPECT_EQ(Control<QGroupBox>(kAlternatesGroup)->title(), "Alternates - Page 2");

  bool opened = false;
  WhenModalOpens<QtWindow>(window.get(), [&](QtWindow* box) {
    opened = true;
    QTest::keyClick(box, Qt::Key_Escape);
  });
  QTest::mouseDClick(Control<QPushButton>(kPaneInfoButton[2]), Qt::LeftButton);
  Settle();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(window->isVisible());

  const std::string saved = (dir / "saved.txt").string();
  WhenModalOpens<QFileDialog>(window.get(), [&](QFileDialog* files) {
    EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
    ChooseFile(files, saved);
  });
  window->MenuAction(kCmdSaveBuiltIn)->trigger();
  Settle();
  std::ifstream in(saved, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_TRUE(text.str().starts_with("CThis is the caption record for the built-in fingerings"));
  EXPECT_EQ(MessageField(), "BuiltIn Fingerings written successfully to disk");
  EXPECT_EQ(S().fileCaption, "Ten alternates");
  EXPECT_EQ(S().pageNumber, 2);
}

}  // namespace
}  // namespace holvinde

namespace holvinde {
namespace {

// The marking frames the client area draws, in layout pixels.
std::vector<QRect> MarkFrames(const ClientArea& area) {
  std::vector<QRect> frames;
  for (const auto& picture : area.Pictures())
    if (!picture.frame.isEmpty()) frames.emplace_back(picture.at.toPoint(), picture.frame);
  return frames;
}

// Find Fingering in the real window: the double-clicked trill fingering
// shows its note, and a frame in the highlight colour marks its pane until
// the next click anywhere in the window.
TEST_F(QtCommandsTest, FindFingeringMarksTheFoundPaneUntilAClick) {
  Start();
  WhenModalOpens<QtWindow>(window.get(), [](QtWindow* find) {
    auto* field = find->findChild<QLineEdit*>(ControlName(ids::find::kNotation));
    auto* list = find->findChild<QListWidget*>(ControlName(ids::find::kResults));
    ASSERT_TRUE(field && list);
    field->selectAll();
    QTest::keyClicks(field, "0 123 45/-");
    QListWidgetItem* item = nullptr;
    for (int row = 0; row < list->count(); ++row)
      if (list->item(row)->text().contains("A#/Bb, octave 1, alternate 1")) item = list->item(row);
    ASSERT_NE(item, nullptr);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(S().note, 5);
  EXPECT_EQ(S().octave, 0);
  const Rect mark = PaneMarkRect(*window, 1);
  ASSERT_EQ(MarkFrames(*window->Client()),
            std::vector<QRect>{QRect(mark.x, mark.y, mark.width, mark.height)});
  // On the screen: the frame's band in the highlight colour, its inside not.
  const QImage shot = Screenshot(window->Client(), "find-marked-pane.png");
  const qreal scale = window->Client()->PictureScale() * shot.devicePixelRatio();
  const QColor highlight = window->Client()->palette().color(QPalette::Highlight);
  const auto pixel = [&](int x, int y) {
    return shot.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
  };
  // (Inside the band, one layout pixel in from the edges, whatever the
  // rounding to device pixels.)
  const int middleY = mark.y + mark.height / 2;
  EXPECT_EQ(pixel(mark.x + 1, middleY), highlight);
  EXPECT_EQ(pixel(mark.x + mark.width - 1, middleY), highlight);
  EXPECT_EQ(pixel(mark.x + mark.width / 2, mark.y + 1), highlight);
  EXPECT_EQ(pixel(mark.x + mark.width / 2, mark.y + mark.height - 1), highlight);
  EXPECT_NE(pixel(mark.x + kMarkFrameWidth + 1, middleY), highlight);

  // A click on the window's background takes it away.
  QTest::mouseClick(window->Client(), Qt::LeftButton, {}, QPoint(3, 3));
  Settle();
  EXPECT_TRUE(MarkFrames(*window->Client()).empty());
  EXPECT_EQ(S().note, 5);
  const QImage after = window->Client()->grab().toImage();
  EXPECT_NE(
      after.pixelColor(static_cast<int>((mark.x + 1) * scale), static_cast<int>(middleY * scale)),
      highlight);
}

}  // namespace
}  // namespace holvinde
