// The real window and the headless one made from the same template: what
// the template says about a control or a menu item (which texts wrap, which
// items carry a check mark) reaches both alike, so what the tests see on the
// headless window is what the user sees.

#include <gtest/gtest.h>

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>
#include <string>

#include "core/data/NoteNames.h"
#include "core/resources/DialogTemplate.h"
#include "core/resources/MenuTemplate.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StaffPictureChoice.h"
#include "headless/HeadlessServices.h"
#include "headless/HeadlessWindow.h"
#include "qt/QtWindow.h"

namespace holvinde {
namespace {

using namespace ids;

class WindowsAgree : public ::testing::TestWithParam<int> {
 protected:
  const DialogTemplate& Template() const { return *FindDialogTemplate(GetParam()); }
};

TEST_P(WindowsAgree, OnEveryControlOfTheTemplate) {
  HeadlessServices services;
  HeadlessWindow headless(Template(), services);
  QtWindow real(Template());
  int staticIndex = 0;
  for (const ControlTemplate& control : Template().controls) {
    const int id = control.id;
    SCOPED_TRACE(Template().caption + " control " + std::to_string(id) + " " + control.text);
    const bool wraps = (control.style & kStyleWrap) != 0;
    if (id == kStatic) {
      const auto name = "static_" + QString::number(staticIndex++);
      if (control.kind == ControlKind::StaticText) {
        auto* label = real.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->wordWrap(), wraps);
      }
      continue;
    }
    EXPECT_EQ(real.Text(id), headless.Text(id));
    EXPECT_EQ(real.ControlRect(id), headless.ControlRect(id));
    EXPECT_EQ(real.IsVisible(id), headless.IsVisible(id));
    EXPECT_EQ(real.IsEnabled(id), headless.IsEnabled(id));
    EXPECT_EQ(real.IsChecked(id), headless.IsChecked(id));
    if (control.kind == ControlKind::StaticText) {
      auto* label = qobject_cast<QLabel*>(real.Control(id));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->wordWrap(), headless.State(id).wraps);
      EXPECT_EQ(headless.State(id).wraps, wraps);
    }
  }
}

TEST_P(WindowsAgree, OnEveryMenuItemsCheckMark) {
  HeadlessServices services;
  HeadlessWindow headless(Template(), services);
  QtWindow real(Template());
  const auto* menu = FindMenu(Template().menuId);
  if (!menu) {
    // A window without a menu bar ignores check marks: no item, so none
    // reads checked.
    ForEachCommand(BrowserMenu(), [&](const MenuItem& item) {
      real.CheckMenuItem(item.command, true);
      headless.CheckMenuItem(item.command, true);
      EXPECT_EQ(real.MenuAction(item.command), nullptr);
      EXPECT_FALSE(real.IsMenuItemChecked(item.command)) << item.text;
      EXPECT_FALSE(headless.IsMenuItemChecked(item.command)) << item.text;
    });
    return;
  }
  ForEachCommand(*menu, [&](const MenuItem& item) {
    SCOPED_TRACE(item.text);
    const QAction* action = real.MenuAction(item.command);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(real.IsMenuItemChecked(item.command), item.checked);
    for (bool checked : {true, false, true}) {
      real.CheckMenuItem(item.command, checked);
      headless.CheckMenuItem(item.command, checked);
      EXPECT_EQ(real.IsMenuItemChecked(item.command), headless.IsMenuItemChecked(item.command));
      EXPECT_EQ(real.IsMenuItemChecked(item.command), checked && item.Checkable());
      // What the menu shows: a box or a radio mark in both states, or
      // nothing on a plain command.
      const bool showsBox = item.check == MenuCheck::Box || item.check == MenuCheck::Radio;
      EXPECT_EQ(action->isCheckable(), showsBox);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(AllTemplates, WindowsAgree,
                         ::testing::Values(kAboutTemplate, kBrowserTemplate, kReportTemplate,
                                           kInfoBoxTemplate, kPreferencesTemplate, kChartTemplate,
                                           kFindTemplate, kTunerTemplate));

// The note buttons take the room up to the next measure of the staff, and
// whatever the names they show, a name no wider than the template's widest
// caption keeps the font that holds that caption; a wider one is set smaller.
TEST(QtNoteButtons, TakeTheirMeasureAndTheFontOfTheWidestCaption) {
  const NoteNameTable* tables[] = {&kFullNamesFromF, &kNormalNames, &kFlatNames, &kSharpNames,
                                   &kFullNamesFromC};
  const QString widest =
      QString::fromStdString(BrowserTemplate().Find(kNoteButtons[0])->widestCaption);
  for (int zoom : {100, 125, 150, 200}) {
    QtWindow window(BrowserTemplate());
    window.SetZoom(zoom);
    window.SetText(kNoteButtons[0], widest.toStdString());
    const QFont font = window.Control(kNoteButtons[0])->font();
    const QFontMetrics metrics(font);
    for (const NoteNameTable* names : tables) {
      for (size_t note = 0; note < 12; ++note) {
        const std::string& name = (*names)[note];
        SCOPED_TRACE("zoom " + std::to_string(zoom) + " " + name);
        window.SetText(kNoteButtons[note], name);
        auto* button = qobject_cast<QRadioButton*>(window.Control(kNoteButtons[note]));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->width(), static_cast<int>(kStaffMeasureWidth * window.Scale()) - 1);
        EXPECT_LE(button->sizeHint().width(), button->width());
        // A small indicator, so the name has the room.
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        EXPECT_EQ(indicator.width(), static_cast<int>(std::lround(8 * window.Scale())));
        const int size = QFontInfo(button->font()).pixelSize();
        // Measured as the button measures its caption.
        if (metrics.size(Qt::TextShowMnemonic, QString::fromStdString(name)).width() <=
            metrics.size(Qt::TextShowMnemonic, widest).width()) {
          EXPECT_EQ(size, QFontInfo(font).pixelSize());
        } else {
          EXPECT_LE(size, QFontInfo(font).pixelSize());
        }
      }
    }
  }
}

}  // namespace
}  // namespace holvinde
