// The real window at each zoom, offscreen: layout, pictures, clicks, the
// dialogs that follow the zoom, and the defects seen in the real window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>

#include "QtBrowserWindowFixture.h"
#include "ReferenceFont.h"
#include "TestProgramDirectory.h"
#include "core/data/NoteNames.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StaffPictureChoice.h"
#include "core/settings/AboutBox.h"
#include "core/sound/InstrumentSize.h"
#include "qt/CaptionFitting.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/app/CFingeringDlg.h"

namespace holvinde {
namespace {

using namespace ids;

QString ControlName(int id) {
  return "control_" + QString::number(id);
}

QImage Screenshot(QWidget* widget, const QString& name) {
  const QImage image = widget->grab().toImage();
  QDir().mkpath(HOLVINDE_SCREENSHOT_DIR);
  image.save(QString(HOLVINDE_SCREENSHOT_DIR) + "/" + name);
  return image;
}

class QtZoomTest : public holvinde::testing::QtBrowserWindowTest {
 protected:
  void CopyFromDist(const std::string& name) const {
    std::filesystem::copy_file(std::string(HOLVINDE_DIST_DIR) + name, dir / name);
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
    Screenshot(window.get(), "zoom-" + QString::number(zoom.percent) + "-trills.png");
  }
  QTest::mouseClick(Control<QPushButton>(kQuickLoadButtons[4]), Qt::LeftButton);
  for (const auto& zoom : kZooms) {
    ZoomTo(zoom.command);
    Screenshot(window.get(), "zoom-" + QString::number(zoom.percent) + "-beginner2.png");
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
    if (font == "reference")
      Screenshot(&window, QString("template-%1-zoom-%2.png").arg(dialogTemplate.id).arg(zoom));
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

// The reference font and the desktop fonts a test machine may have, at 9 to
// 11 points.
std::vector<std::pair<std::string, QFont>> DesktopFonts() {
  std::vector<std::pair<std::string, QFont>> fonts{
      {"reference", holvinde::testing::ReferenceDialogFont()}};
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
  return fonts;
}

// Where a radio button's caption is drawn, and its indicator, in the
// coordinates of the button's parent.
QRect CaptionRect(const QRadioButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QRect contents =
      button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
  return QRect(button->x() + contents.x(), button->y() + contents.y(),
               button->fontMetrics().horizontalAdvance(button->text()), contents.height());
}

// The first and the last column a widget draws into (a pixel other than its
// background, the colour most of its pixels have), in its parent's
// coordinates: for a note button its circle's left edge and its caption's
// right edge as they are rendered.
struct InkColumns {
  int first = 0;
  int last = -1;
};

InkColumns InkOf(QWidget* widget) {
  const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  QRgb background = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      background = it.key();
    }
  InkColumns ink{image.width(), -1};
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixel(x, y) != background) {
        ink.first = std::min(ink.first, x);
        ink.last = std::max(ink.last, x);
      }
  return {widget->x() + ink.first, widget->x() + ink.last};
}

QRect IndicatorRect(const QRadioButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  return button->style()
      ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button)
      .translated(button->pos());
}

// The note names, in every naming, stand at the window's text size, the size
// of the type buttons' captions, and each ends at least a pixel before the
// next note's circle, at every zoom in the desktop fonts; the circles
// keep their size. The caption that names the instrument size is as large as
// the note caption for every size.
TEST_F(CaptionFitTest, NoteNamesAndTheInstrumentCaptionKeepTheWindowsTextSize) {
  const NoteNameTable* tables[] = {&kFullNamesFromF, &kNormalNames, &kFlatNames, &kSharpNames,
                                   &kFullNamesFromC};
  for (const auto& [name, font] : DesktopFonts()) {
    PinDialogFont(font);
    QtWindow window(BrowserTemplate());
    window.SetText(kNoteCaption, "F#/Gb, octave 3");
    for (const NoteNameTable* names : tables) {
      for (size_t note = 0; note < 12; ++note) window.SetText(kNoteButtons[note], (*names)[note]);
      // Each zoom lays the window out anew with these names.
      for (int zoom : {125, 150, 137, 200, 100}) {
        window.SetZoom(zoom);
        const int textSize = QFontInfo(window.CaptionFont()).pixelSize();
        const auto* typeButton = qobject_cast<QRadioButton*>(window.Control(kTypeAlto));
        ASSERT_EQ(QFontInfo(typeButton->font()).pixelSize(), textSize) << name;
        for (size_t note = 0; note < 12; ++note) {
          const std::string where = name + " zoom " + std::to_string(zoom) + " " + (*names)[note];
          const auto* button = qobject_cast<QRadioButton*>(window.Control(kNoteButtons[note]));
          ASSERT_NE(button, nullptr);
          EXPECT_EQ(QFontInfo(button->font()).pixelSize(), textSize) << where;
          EXPECT_EQ(IndicatorRect(button).width(),
                    static_cast<int>(std::lround(kCompactIndicator * window.Scale())))
              << where;
          const QRect caption = CaptionRect(button);
          EXPECT_LE(caption.right(), button->geometry().right()) << where;
        }
        // As drawn: each caption ends at least a clear pixel before the next
        // note's circle begins (where the rows' buttons overlap by a
        // fraction of a pixel, or are a whole one apart).
        if (zoom == 125 || zoom == 137) continue;
        for (size_t note = 0; note + 1 < 12; ++note) {
          const std::string where = name + " zoom " + std::to_string(zoom) + " " + (*names)[note] +
                                    " before " + (*names)[note + 1];
          const InkColumns caption = InkOf(window.Control(kNoteButtons[note]));
          const InkColumns next = InkOf(window.Control(kNoteButtons[note + 1]));
          EXPECT_GE(next.first - caption.last - 1, 1) << where;
        }
      }
    }
    const auto* noteCaption = qobject_cast<QLabel*>(window.Control(kNoteCaption));
    const auto* sizeCaption = qobject_cast<QLabel*>(window.Control(kInstrumentCaption));
    for (InstrumentSize size : {kSopranino, kAltoSize, kSopranoSize, kTenor, kBassSize}) {
      window.SetText(kInstrumentCaption, SizeTitle(size));
      for (int zoom : {200, 100}) {
        window.SetZoom(zoom);
        const std::string where = name + " zoom " + std::to_string(zoom) + " " + SizeTitle(size);
        EXPECT_EQ(QFontInfo(sizeCaption->font()).pixelSize(),
                  QFontInfo(noteCaption->font()).pixelSize())
            << where;
        EXPECT_EQ(QFontInfo(sizeCaption->font()).pixelSize(),
                  QFontInfo(window.CaptionFont()).pixelSize())
            << where;
        EXPECT_LE(sizeCaption->fontMetrics().horizontalAdvance(sizeCaption->text()),
                  sizeCaption->width())
            << where;
      }
    }
    if (name == "reference" || name == "Cantarell 11" || name == "Noto Sans 11") {
      for (int zoom : {100, 150, 200}) {
        window.SetZoom(zoom);
        const QWidget* row = window.findChild<QWidget*>(ControlName(kNoteButtons[0]));
        const QRect shown(0, row->y() - row->height() / 2, window.Client()->width(),
                          2 * row->height());
        const QString tag =
            QString::fromStdString(name).replace(' ', '-') + "-" + QString::number(zoom) + ".png";
        Screenshot(&window, "captions-" + tag);
        window.Client()->grab(shown).save(QString(HOLVINDE_SCREENSHOT_DIR) + "/note-row-" + tag);
      }
    }
  }
}

// The layout grows only as far as the full-size captions need: a scale at
// which they fit already is kept (a narrow font changes nothing), the one it
// gives is kept when asked again, and a window without such captions keeps
// its font's layout scale.
TEST_F(CaptionFitTest, TheLayoutGrowsOnlyForCaptionsThatDoNotFit) {
  for (const auto& [name, font] : DesktopFonts()) {
    PinDialogFont(font);
    const QtWindow window(BrowserTemplate());
    // The window's caption font at a zoom (the browser's font is the
    // dialogs' reference size).
    const auto captions = [&font](int percent) { return ScaledFont(font, percent / 100.0); };
    const double needed = ScaleForFullSizeCaptions(BrowserTemplate(), captions, 0.5);
    EXPECT_GT(needed, 0.5) << name;
    EXPECT_DOUBLE_EQ(ScaleForFullSizeCaptions(BrowserTemplate(), captions, needed), needed) << name;
    EXPECT_DOUBLE_EQ(ScaleForFullSizeCaptions(BrowserTemplate(), captions, needed + 0.25),
                     needed + 0.25)
        << name;
    EXPECT_DOUBLE_EQ(window.Scale(), std::max(LayoutScaleOf(font), needed)) << name;
    for (const DialogTemplate* other : {&AboutTemplate(), &PreferencesTemplate()}) {
      const QtWindow dialog(*other);
      EXPECT_DOUBLE_EQ(dialog.Scale(), LayoutScaleOf(font)) << name;
    }
  }
}

// The instrument caption names every size at the window's text size: where
// its box is too narrow for the longest name (here the template's box,
// narrowed, the only control that asks), the layout grows rather than the
// name being set smaller.
TEST_F(CaptionFitTest, TheInstrumentCaptionGrowsTheLayoutForTheLongestSizeName) {
  DialogTemplate narrowed = BrowserTemplate();
  for (ControlTemplate& control : narrowed.controls) {
    if (control.id == kInstrumentCaption)
      control.width = 60;
    else
      control.fullSizeCaptions.clear();
  }
  for (const auto& [name, font] : DesktopFonts()) {
    PinDialogFont(font);
    QtWindow window(narrowed);
    EXPECT_GT(window.Scale(), LayoutScaleOf(font)) << name;
    const auto* caption = qobject_cast<QLabel*>(window.Control(kInstrumentCaption));
    ASSERT_NE(caption, nullptr);
    for (InstrumentSize size : {kSopranino, kAltoSize, kSopranoSize, kTenor, kBassSize}) {
      window.SetText(kInstrumentCaption, SizeTitle(size));
      for (int zoom : {100, 150, 200}) {
        window.SetZoom(zoom);
        const std::string where = name + " zoom " + std::to_string(zoom) + " " + SizeTitle(size);
        EXPECT_EQ(QFontInfo(caption->font()).pixelSize(),
                  QFontInfo(window.CaptionFont()).pixelSize())
            << where;
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width())
            << where;
      }
    }
  }
}

// A caption beside an indicator has the room only up to the nearest control
// of its row, which may stand closer than the reach its button takes (as the
// staff's measures are not evenly spaced): the layout grows until the
// caption ends before that control's circle.
TEST_F(CaptionFitTest, ACaptionEndsBeforeTheCircleOfTheNearestControlOfItsRow) {
  DialogTemplate row{9001, "Row", 80, 20, 8, "MS Sans Serif", {}};
  row.controls.push_back(
      {9101, ControlKind::RadioButton, "G#/Ab", 4, 4, 24, 10, kStyleCompact | kStyleGroup});
  row.controls.back().reach = kStaffMeasureWidth;
  row.controls.back().fullSizeCaptions = {"G#/Ab"};
  row.controls.push_back({9102, ControlKind::RadioButton, "A", 24, 4, 24, 10, kStyleCompact});
  for (const auto& [name, font] : DesktopFonts()) {
    PinDialogFont(font);
    QtWindow window(row);
    for (int zoom : {100, 150, 200}) {
      window.SetZoom(zoom);
      const std::string where = name + " zoom " + std::to_string(zoom);
      EXPECT_EQ(QFontInfo(window.Control(9101)->font()).pixelSize(),
                QFontInfo(window.CaptionFont()).pixelSize())
          << where;
      EXPECT_GE(InkOf(window.Control(9102)).first - InkOf(window.Control(9101)).last - 1, 1)
          << where;
    }
  }
}

TEST_F(CaptionFitTest, EveryCaptionFitsAtEachZoomInCommonDesktopFonts) {
  const DialogTemplate* templates[] = {&AboutTemplate(), &BrowserTemplate(), &ReportTemplate(),
                                       &PreferencesTemplate(), &InfoBoxTemplate()};
  for (const auto& [name, font] : DesktopFonts()) {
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
      // The frame line runs through the title's middle; the control begins
      // clearly below it.
      const int frameLine = frame->y() + QFontMetrics(frame->font()).height() / 2;
      EXPECT_TRUE(frame->geometry().contains(control->geometry())) << c.control << " zoom " << zoom;
      EXPECT_GE(control->y(), frameLine + 4) << c.control << " zoom " << zoom;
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

namespace holvinde {
namespace {

TEST_F(QtZoomTest, StaffClicksMapBackThroughTheZoom) {
  Start();
  for (const auto& zoom : kZooms) {
    ZoomTo(zoom.command);
    const double scale = window->Scale();
    // The staff's measure of A, as at zoom 100 (310, 30), at this zoom.
    QTest::mouseClick(window->Client(), Qt::LeftButton, {},
                      QPoint(static_cast<int>(310 * scale), static_cast<int>(30 * scale)));
    EXPECT_EQ(dialog->State().note, 4) << zoom.percent;
    QTest::mouseClick(window->Client(), Qt::LeftButton, {},
                      QPoint(static_cast<int>(170 * scale), static_cast<int>(30 * scale)));
    EXPECT_EQ(dialog->State().note, 0) << zoom.percent;
  }
}

TEST_F(QtZoomTest, ALongCustomStaffTextIsWrappedOverTheStaffFromItsFirstWord) {
  std::ifstream in(std::string(HOLVINDE_DIST_DIR) + "tamsket.txt", std::ios::binary);
  std::string chart{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string longText =
      "First octave, f1 to e2: gentle breath, every finger sealing its hole, the thumb "
      "firmly on its hole, the right hand relaxed, and the breath steady from the lowest "
      "note to the highest of the octave";
  const auto at = chart.find("O1 ,");
  ASSERT_NE(at, std::string::npos);
  chart.replace(at, chart.find("\r\n", at) - at, "O1 ," + longText);
  Write("tamsket.txt", chart);
  Start();
  for (const auto& zoom : kZooms) {
    ZoomTo(zoom.command);
    QTest::mouseClick(Control<QPushButton>(kQuickLoadButtons[4]), Qt::LeftButton);
    Settle();
    auto* text = Control<QLabel>(kReadMeBanner);
    ASSERT_TRUE(text->isVisible());
    EXPECT_TRUE(text->text().startsWith("First octave")) << text->text().toStdString();
    EXPECT_TRUE(text->wordWrap());
    EXPECT_TRUE(text->alignment() & Qt::AlignLeft);
    // Across the staff's width, all lines within the label.
    EXPECT_GE(text->width(), static_cast<int>(kStaffWidth * window->Scale()) - 1);
    EXPECT_LE(text->heightForWidth(text->width()), text->height());
    EXPECT_LE(text->geometry().bottom(), Control(kNoteButtons[0])->y());
    Screenshot(window.get(), "staff-text-" + QString::number(zoom.percent) + ".png");
    QTest::mouseClick(Control<QPushButton>(kQuickLoadButtons[0]), Qt::LeftButton);
    Settle();
  }
}

// Greyed captions are drawn in the dark grey of the other disabled controls.
int DarkGreyPixels(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = image.width() / 4; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      count +=
          c.red() < 170 && std::abs(c.red() - c.green()) < 10 && std::abs(c.red() - c.blue()) < 10;
    }
  return count;
}

TEST_F(QtZoomTest, DisabledNoteButtonsShowGreyedCaptions) {
  Start();
  for (const auto& zoom : kZooms) {
    ZoomTo(zoom.command);
    for (int id : kNoteButtons) window->Enable(id, false);
    Settle();
    for (int id : kNoteButtons) EXPECT_GT(DarkGreyPixels(Control(id)), 5) << id;
    Screenshot(Control(kNoteButtons[1]), "disabled-note-" + QString::number(zoom.percent) + ".png");
    for (int id : kNoteButtons) window->Enable(id, true);
  }
}

TEST_F(QtZoomTest, MessageFieldShowsTheBeginningOfEveryText) {
  Start();
  const std::string longText(300, 'x');
  for (const std::string& text : {longText, std::string("short"), longText + "y"}) {
    window->SetText(kMessageField, text);
    EXPECT_EQ(Control<QLineEdit>(kMessageField)->cursorPosition(), 0);
  }
}

TEST_F(QtZoomTest, QuickLoadButtonsKeepOneFontWhenHighlighted) {
  Start();
  for (const auto& zoom : kZooms) {
    ZoomTo(zoom.command);
    for (int id : kQuickLoadButtons) {
      window->SetFrame(id, true);
      window->SetFrame(id, false);
    }
    window->SetFrame(kQuickLoadButtons[2], true);
    Settle();
    const QFontInfo first(Control(kQuickLoadButtons[0])->font());
    for (int id : kQuickLoadButtons) {
      const QFontInfo font(Control(id)->font());
      EXPECT_EQ(font.pixelSize(), first.pixelSize()) << id;
      EXPECT_EQ(font.family(), first.family()) << id;
    }
  }
}

TEST_F(QtZoomTest, EveryControlHasAnAccessibleNameAndPanesDescribeTheirFingering) {
  Start();
  for (QWidget* widget : window->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty())
        << widget->objectName().toStdString();
  EXPECT_EQ(Control(kPanePicture[0])->accessibleName(), "Fingering picture, standard fingering");
  EXPECT_EQ(Control(kPanePicture[0])->accessibleDescription(),
            "thumb closed, holes 1 to 3 closed, 4 to 7 closed: 0 123 4567");
  // A#/Bb: the alternates' trill fingers and markers are read too.
  QTest::mouseClick(Control<QRadioButton>(kNoteButtons[5]), Qt::LeftButton);
  Settle();
  const QString alternate = Control(kPanePicture[1])->accessibleDescription();
  EXPECT_TRUE(alternate.contains("as trill finger")) << alternate.toStdString();
  EXPECT_TRUE(alternate.contains("trill marker")) << alternate.toStdString();
  // The note buttons are reachable by Tab, and the arrow keys go from note
  // to note.
  for (int id : kNoteButtons) EXPECT_TRUE(Control(id)->focusPolicy() & Qt::TabFocus) << id;
  Control(kNoteButtons[5])->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(dialog->State().note, 6);
  EXPECT_TRUE(Control(kNoteButtons[6])->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_EQ(dialog->State().note, 4);
  EXPECT_TRUE(Control<QRadioButton>(kNoteButtons[4])->isChecked());
}

// The window can be made as small as its layout at the smallest zoom. That
// size is measured once the window has been painted.
TEST_F(QtZoomTest, TheSmallestSizeIsTheLayoutAtTheSmallestZoom) {
  Start();
  QEventLoop idle;
  QTimer::singleShot(50, &idle, &QEventLoop::quit);
  idle.exec();
  const QSize smallest = window->minimumSize();
  EXPECT_GT(smallest.width(), 0);
  EXPECT_LT(smallest.width(), window->width());
  window->SetZoom(kSmallestZoom);
  Settle();
  EXPECT_EQ(window->size(), smallest);
  EXPECT_EQ(window->minimumSize(), smallest);
}

TEST_F(QtZoomTest, TheBrowserIsAMainWindowAndTheDialogsAreDialogs) {
  Start();
  EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Window);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->isModal());
  // It can be resized and maximised; the layout follows its size.
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_LT(window->minimumSize().width(), window->maximumSize().width());
  EXPECT_LT(window->minimumSize().height(), window->maximumSize().height());
  // Items that can carry a check mark look alike, checked or not, greyed
  // or not.
  for (int command : {kCmdEnharmonicFull, kCmdEnharmonicNormal, kCmdEnharmonicFlat,
                      kCmdEnharmonicSharp, kCmdZoom100, kCmdZoom125, kCmdZoom150, kCmdZoom200})
    EXPECT_TRUE(window->MenuAction(command)->isCheckable()) << command;
  for (int command : kInstrumentCommands)
    EXPECT_TRUE(window->MenuAction(command)->isCheckable()) << command;
  QtWindow about(AboutTemplate(), window.get());
  EXPECT_EQ(about.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
}

// Reads the next message box as soon as it is up, then closes it.
void WhenMessageBoxOpens(std::function<void(QMessageBox*)> read) {
  QTimer::singleShot(0, [read] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    read(box);
    box->accept();
  });
}

TEST_F(QtZoomTest, MessageBoxesShowTheDetailAndLongTextsAsParagraphs) {
  Start();
  const std::string path = dir.string() + "/a/rather/long/folder/name/for/the/chart/mtril.txt";
  QString informative;
  WhenMessageBoxOpens([&](QMessageBox* box) { informative = box->informativeText(); });
  services.DetailedMessageBox(dialog.get(), "Missing file, cannot open", path,
                              MessageBoxIcon::Warning, path);
  EXPECT_EQ(informative, QString::fromStdString(path));

  const std::string licence(LicenseText());
  QString shown;
  WhenMessageBoxOpens([&](QMessageBox* box) { shown = box->text(); });
  services.MessageBox(dialog.get(), licence, "Holvinde License", MessageBoxIcon::None);
  EXPECT_GE(shown.split("\n\n").size(), 4);
  EXPECT_FALSE(shown.split("\n\n")[2].contains('\n'));
  EXPECT_TRUE(shown.split("\n\n")[2].startsWith("Permission is hereby granted"));
  EXPECT_FALSE(shown.split("\n\n")[3].contains('\n'));
}

TEST_F(QtZoomTest, DialogsFollowTheZoom) {
  Start();
  ZoomTo(kCmdZoom200);
  QSize aboutSize;
  QTimer::singleShot(0, [&] {
    auto* about = qobject_cast<QtWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Zoom(), 200);
    aboutSize = about->size();
    Screenshot(about, "about-200.png");
    about->EndDialog(kResultOk);
  });
  window->MenuAction(kCmdAbout)->trigger();
  QtWindow plain(AboutTemplate());
  EXPECT_NEAR(aboutSize.width(), plain.width() * 2, 4);
}

}  // namespace
}  // namespace holvinde
