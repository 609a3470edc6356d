// The Play button's caption, an eighth note, drawn as a picture in the
// button's text colour at any zoom.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"
#include "qt/CaptionFitting.h"
#include "qt/NoteButton.h"
#include "qt/QtWindow.h"

namespace holvinde {
namespace {

using ids::kPlayButton;

QFont PixelFont(int pixels) {
  QFont font = QApplication::font();
  font.setPixelSize(pixels);
  return font;
}

// The smallest rectangle holding every pixel of exactly `colour`; null when
// there is none.
QRect PixelsOf(const QImage& image, const QColor& colour) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QRect found;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x)
      if (QColor(rgb.pixel(x, y)) == colour) found |= QRect(x, y, 1, 1);
  return found;
}

// The smallest rectangle holding every pixel much nearer `ink` than `face`:
// the note with its edges, drawn anti-aliased.
QRect InkOf(const QImage& image, const QColor& ink, const QColor& face) {
  const auto distance = [](const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
  };
  const int contrast = distance(ink, face);
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QRect found;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x)
      if (3 * distance(QColor(rgb.pixel(x, y)), ink) < contrast) found |= QRect(x, y, 1, 1);
  return found;
}

QRect ContentsOf(const NoteButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = button.rect();
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// The one control whose caption is a note is drawn so; its text and the
// name a screen reader reads stay those of the template.
TEST(NoteButton, ThePlayButtonIsTheOneNoteButton) {
  QtWindow window(BrowserTemplate());
  int notes = 0;
  for (const ControlTemplate& layout : BrowserTemplate().controls) {
    QWidget* widget = window.Control(layout.id);
    if (!widget || !dynamic_cast<NoteButton*>(widget)) continue;
    ++notes;
    EXPECT_EQ(layout.id, kPlayButton);
  }
  EXPECT_EQ(notes, 1);
  auto* play = dynamic_cast<NoteButton*>(window.Control(kPlayButton));
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->text(), QString(QChar(kEighthNote)));
  EXPECT_EQ(window.Text(kPlayButton), "\xE2\x99\xAA");
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(play);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "Play the note");
  EXPECT_EQ(a->role(), QAccessible::Button);
}

// The note takes the text colour of the button's state: the palette's
// button text, and its disabled colour when the button is disabled.
TEST(NoteButton, NoteTakesTheTextColourOfItsState) {
  const QColor active(170, 20, 20), disabled(20, 20, 170);
  QPalette palette = QApplication::style()->standardPalette();
  palette.setColor(QPalette::Active, QPalette::ButtonText, active);
  palette.setColor(QPalette::Inactive, QPalette::ButtonText, active);
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
  QPalette dark = palette;
  dark.setColor(QPalette::Button, QColor(60, 60, 64));
  dark.setColor(QPalette::Window, QColor(45, 45, 48));
  const struct {
    const char* name;
    QPalette palette;
    bool enabled;
    QColor drawn, absent;
  } cases[] = {
      {"light", palette, true, active, disabled},
      {"light disabled", palette, false, disabled, active},
      {"dark", dark, true, active, disabled},
      {"dark disabled", dark, false, disabled, active},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NoteButton button(nullptr);
    button.setPalette(c.palette);
    button.setFont(PixelFont(11));
    button.resize(20, 18);
    button.setEnabled(c.enabled);
    const QImage shot = button.grab().toImage();
    const QRect note = PixelsOf(shot, c.drawn);
    ASSERT_FALSE(note.isNull());
    EXPECT_TRUE(ContentsOf(button).contains(note));
    EXPECT_TRUE(PixelsOf(shot, c.absent).isNull());
  }
}

// The note grows with the window's zoom, centred in its button.
TEST(NoteButton, NoteGrowsWithTheZoom) {
  std::vector<QRect> notes;
  for (int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    QtWindow window(BrowserTemplate(), nullptr, zoom);
    QWidget* play = window.Control(kPlayButton);
    ASSERT_NE(play, nullptr);
    const QImage shot = play->grab().toImage();
    const QRect note = InkOf(shot, play->palette().color(QPalette::ButtonText),
                             play->palette().color(QPalette::Button));
    ASSERT_FALSE(note.isNull());
    EXPECT_LE(std::abs(note.left() - (play->width() - 1 - note.right())), 2);
    EXPECT_LE(std::abs(note.top() - (play->height() - 1 - note.bottom())), 3);
    notes.push_back(note);
  }
  EXPECT_GE(notes[0].height(), 6);
  EXPECT_NEAR(notes[1].height(), 2 * notes[0].height(), 2);
  EXPECT_NEAR(notes[1].width(), 2 * notes[0].width(), 2);
}

// In a button lower than its font the whole note is still drawn, inside
// the button's frame.
TEST(NoteButton, NoteFitsALowButton) {
  NoteButton button(nullptr);
  button.setFont(PixelFont(40));
  button.resize(24, 16);
  const QRect note =
      PixelsOf(button.grab().toImage(), button.palette().color(QPalette::ButtonText));
  ASSERT_FALSE(note.isNull());
  EXPECT_TRUE(ContentsOf(button).contains(note));
  EXPECT_GE(note.height(), ContentsOf(button).height() / 2);
}

// Its caption is never set smaller to fit: the note is drawn to fit, and the
// glyph is never measured.
TEST(NoteButton, CaptionFittingLeavesItsFont) {
  const ControlTemplate layout{kPlayButton, ControlKind::PushButton, "\xE2\x99\xAA", 0, 0, 2, 11};
  NoteButton button(nullptr);
  button.setFont(PixelFont(11));
  button.resize(5, 18);
  FitCaption(layout, &button, 1.0, 1.0);
  EXPECT_EQ(QFontInfo(button.font()).pixelSize(), 11);
}

// It is clicked as a push button, by the mouse and the space bar.
TEST(NoteButton, ClickedAsAButton) {
  NoteButton button(nullptr);
  button.resize(20, 18);
  QSignalSpy clicked(&button, &QPushButton::clicked);
  QTest::mouseClick(&button, Qt::LeftButton);
  QTest::keyClick(&button, Qt::Key_Space);
  EXPECT_EQ(clicked.count(), 2);
}

}  // namespace
}  // namespace holvinde
