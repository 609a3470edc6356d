// What a screen reader finds in the windows: the tree Qt's accessibility
// interfaces give for the main window, its menus and every dialog, read
// offscreen as an AT-SPI bridge would read it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "PracticeTestContext.h"
#include "QtBrowserWindowFixture.h"
#include "TempFolder.h"
#include "TestProgramDirectory.h"
#include "core/data/BuiltInFingerings.h"
#include "core/data/FingeringDescription.h"
#include "core/data/FingeringPattern.h"
#include "core/data/ShownFingering.h"
#include "core/resources/MenuTemplate.h"
#include "core/resources/ResourceIds.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/browser/PaneInfo.h"
#include "ui/dialogs/CFindFingeringDlg.h"
#include "ui/dialogs/CPracticeDlg.h"

namespace holvinde {
namespace {

using namespace ids;

void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QString NameOf(QObject* object) {
  QAccessibleInterface* a = Accessible(object);
  return a ? a->text(QAccessible::Name) : QString();
}

// Every interface below `root`, depth first, each child checked to name its
// parent (a tree a screen reader can walk both ways).
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
  visit(root);
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    ASSERT_NE(child, nullptr);
    // (Qt gives a closed submenu its owner menu as parent rather than the
    // item that opens it, so the menus are left out of this check.)
    const QAccessible::Role role = child->role();
    if (role != QAccessible::PopupMenu && role != QAccessible::MenuItem) {
      QAccessibleInterface* parent = child->parent();
      ASSERT_NE(parent, nullptr);
      EXPECT_EQ(parent->object(), root->object()) << child->text(QAccessible::Name).toStdString();
    }
    Walk(child, visit);
  }
}

// The role each kind of template control has for a screen reader.
QAccessible::Role RoleOfKind(ControlKind kind) {
  switch (kind) {
    case ControlKind::GroupBox:
      return QAccessible::Grouping;
    case ControlKind::RadioButton:
      return QAccessible::RadioButton;
    case ControlKind::CheckBox:
      return QAccessible::CheckBox;
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
      return QAccessible::Button;
    case ControlKind::StaticText:
      return QAccessible::StaticText;
    case ControlKind::EditBox:
      return QAccessible::EditableText;
    case ControlKind::ListBox:
      return QAccessible::List;
    case ControlKind::Picture:
    case ControlKind::Icon:
      return QAccessible::Graphic;
  }
  return QAccessible::NoRole;
}

class QtAccessibilityTest : public ::testing::TestWithParam<int> {};

const DialogTemplate& TemplateOf(int id) {
  switch (id) {
    case kAboutTemplate:
      return AboutTemplate();
    case kReportTemplate:
      return ReportTemplate();
    case kInfoBoxTemplate:
      return InfoBoxTemplate();
    case kPreferencesTemplate:
      return PreferencesTemplate();
    case kChartTemplate:
      return ChartTemplate();
    case kFindTemplate:
      return FindTemplate();
    case kTunerTemplate:
      return TunerTemplate();
    case kPieceTemplate:
      return PieceTemplate();
    case kPracticeTemplate:
      return PracticeTemplate();
    default:
      return BrowserTemplate();
  }
}

// Every control of every window is in the tree with the role of its kind and
// a name of its own: no access-key mark, no key column, not the window's
// caption standing in for a missing name.
TEST_P(QtAccessibilityTest, EveryControlHasItsRoleAndAName) {
  const DialogTemplate& t = TemplateOf(GetParam());
  QtWindow window(t);
  window.show();
  Settle();
  QAccessibleInterface* root = Accessible(&window);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->role(), t.menuId != 0 ? QAccessible::Window : QAccessible::Dialog);
  EXPECT_EQ(root->text(QAccessible::Name).toStdString(), t.caption);

  std::map<QObject*, QAccessibleInterface*> reached;
  Walk(root, [&](QAccessibleInterface* a) { reached[a->object()] = a; });

  int staticIndex = 0;
  for (const ControlTemplate& control : t.controls) {
    const QString objectName = control.id == kStatic ? "static_" + QString::number(staticIndex++)
                                                     : "control_" + QString::number(control.id);
    QWidget* widget = window.findChild<QWidget*>(objectName);
    ASSERT_NE(widget, nullptr) << objectName.toStdString();
    SCOPED_TRACE(objectName.toStdString() + " \"" + control.text + "\"");
    ASSERT_TRUE(reached.count(widget)) << "not in the tree";
    QAccessibleInterface* a = reached[widget];
    EXPECT_EQ(a->role(), RoleOfKind(control.kind));
    const QString name = a->text(QAccessible::Name);
    EXPECT_FALSE(name.trimmed().isEmpty());
    EXPECT_FALSE(name.contains('\t'));
    EXPECT_NE(name.toStdString(), t.caption);
    // A single '&' only marks the access key; "&&" is read as one '&'.
    if (control.text.find("&&") == std::string::npos) {
      EXPECT_FALSE(name.contains('&'));
    }
  }
}

// Every group box holds controls: a screen reader finds what it groups below
// it, not beside it.
TEST_P(QtAccessibilityTest, EveryGroupBoxHasChildren) {
  const DialogTemplate& t = TemplateOf(GetParam());
  QtWindow window(t);
  window.show();
  Settle();
  const QList<QGroupBox*> boxes = window.findChildren<QGroupBox*>();
  EXPECT_EQ(boxes.size(), std::count_if(t.controls.begin(), t.controls.end(), [](const auto& c) {
              return c.kind == ControlKind::GroupBox;
            }));
  for (QGroupBox* box : boxes) {
    QAccessibleInterface* a = Accessible(box);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Grouping);
    EXPECT_GT(a->childCount(), 0) << box->title().toStdString();
  }
}

// The role's name as Qt spells it, for the messages and the dump.
std::string RoleName(QAccessible::Role role) {
  const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
  return key ? key : std::to_string(role);
}

// A name that says what a control is: a word, not only digits and symbols
// ("1", "^", "♪").
bool SaysWhatItIs(const QString& name) {
  return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
}

// Every node a screen reader can read: a role, a name that is a word, and
// the tree written out (build/screenshots/a11y-<template>.txt) to read by
// eye.
TEST_P(QtAccessibilityTest, EveryNodeOfTheTreeHasARoleAndAWordForAName) {
  const DialogTemplate& t = TemplateOf(GetParam());
  QtWindow window(t);
  window.show();
  Settle();
  std::string dump;
  int nodes = 0;
  std::function<void(QAccessibleInterface*, int)> read = [&](QAccessibleInterface* a, int depth) {
    ++nodes;
    const QString name = a->text(QAccessible::Name);
    const QString description = a->text(QAccessible::Description);
    dump += std::string(static_cast<std::size_t>(depth) * 2, ' ') + RoleName(a->role()) + " \"" +
            name.toStdString() + "\"" +
            (description.isEmpty() ? "" : " [" + description.toStdString() + "]") +
            (a->state().invisible ? " (hidden)" : "") + "\n";
    SCOPED_TRACE(RoleName(a->role()) + " \"" + name.toStdString() + "\"");
    EXPECT_NE(a->role(), QAccessible::NoRole);
    // A hidden node is not read; a shown one says what it is. (The client
    // area, the menu bar and a separator are read by their role alone.)
    const bool structural = a->role() == QAccessible::Client || a->role() == QAccessible::MenuBar ||
                            a->role() == QAccessible::Separator;
    if (!a->state().invisible && !structural) {
      EXPECT_TRUE(SaysWhatItIs(name));
    }
    for (int i = 0; i < a->childCount(); ++i) read(a->child(i), depth + 1);
  };
  read(Accessible(&window), 0);
  EXPECT_GT(nodes, 2);
  std::filesystem::create_directories(HOLVINDE_SCREENSHOT_DIR);
  std::ofstream(std::string(HOLVINDE_SCREENSHOT_DIR) + "/a11y-" + std::to_string(t.id) + ".txt")
      << dump;
}

// The smallest group box whose rectangle holds the control's, or null.
QWidget* EnclosingGroupBox(const QtWindow& window, const QWidget* control) {
  QWidget* best = nullptr;
  for (QGroupBox* box : window.Client()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
    if (box == control || !box->geometry().contains(control->geometry())) continue;
    const auto area = [](const QWidget* w) { return w->width() * w->height(); };
    // A box holds another only when it is the larger.
    if (qobject_cast<const QGroupBox*>(control) && area(box) <= area(control)) continue;
    if (!best || area(box) < area(best)) best = box;
  }
  return best;
}

// Every control whose rectangle lies inside a group box, whatever its kind
// (buttons, labels, pictures, text boxes, lists, boxes), is that box's child
// in the tree, and only there.
TEST_P(QtAccessibilityTest, EveryControlInsideAGroupBoxIsItsChild) {
  const DialogTemplate& t = TemplateOf(GetParam());
  QtWindow window(t);
  window.show();
  Settle();
  QAccessibleInterface* client = Accessible(window.Client());
  int grouped = 0;
  for (QWidget* control : window.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // The template's controls, not the window's helpers (a focus frame).
    if (!control->property("controlId").isValid()) continue;
    SCOPED_TRACE(control->objectName().toStdString() + " " + control->metaObject()->className());
    QAccessibleInterface* a = Accessible(control);
    ASSERT_NE(a, nullptr);
    QWidget* box = EnclosingGroupBox(window, control);
    if (!box) continue;
    ++grouped;
    ASSERT_NE(a->parent(), nullptr);
    EXPECT_EQ(a->parent()->object(), box);
    QAccessibleInterface* group = Accessible(box);
    const int index = group->indexOfChild(a);
    ASSERT_GE(index, 0);
    EXPECT_EQ(group->child(index)->object(), control);
    EXPECT_LT(client->indexOfChild(a), 0);
  }
  const bool hasBoxes = !window.Client()->findChildren<QGroupBox*>().isEmpty();
  EXPECT_EQ(grouped > 0, hasBoxes);
}

INSTANTIATE_TEST_SUITE_P(AllWindows, QtAccessibilityTest,
                         ::testing::Values(kAboutTemplate, kBrowserTemplate, kReportTemplate,
                                           kInfoBoxTemplate, kPreferencesTemplate, kChartTemplate,
                                           kFindTemplate, kTunerTemplate, kPieceTemplate,
                                           kPracticeTemplate));

class QtBrowserAccessibilityTest : public holvinde::testing::QtBrowserWindowTest {
 protected:
  QAccessibleInterface* Control(int id) const { return Accessible(window->Control(id)); }

  // The menu item of a command as a screen reader reaches it: through the
  // popup's children.
  QAccessibleInterface* ItemOf(int command) const {
    QAction* action = window->MenuAction(command);
    for (QMenu* menu : window->findChildren<QMenu*>()) {
      QAccessibleInterface* popup = Accessible(menu);
      for (int i = 0; popup && i < popup->childCount(); ++i)
        if (popup->child(i)->object() == action) return popup->child(i);
    }
    return nullptr;
  }
};

TEST_F(QtBrowserAccessibilityTest, ControlsSayWhatTheyAreFor) {
  Start();
  const struct {
    int id;
    const char* name;
    QAccessible::Role role;
  } cases[] = {
      {kOctave1, "Octave 1", QAccessible::RadioButton},
      {kOctave2, "Octave 2", QAccessible::RadioButton},
      {kOctave3, "Octave 3", QAccessible::RadioButton},
      {kTypeAlto, "F (Alto)", QAccessible::RadioButton},
      {kNoteButtons[0], "F", QAccessible::RadioButton},
      {kPlayButton, "Play the note", QAccessible::Button},
      {kDisplayTrill, "Display Trill Fingers", QAccessible::CheckBox},
      {kPanePicture[0], "Fingering picture, standard fingering", QAccessible::Graphic},
  };
  for (const auto& c : cases) {
    QAccessibleInterface* a = Control(c.id);
    ASSERT_NE(a, nullptr) << c.name;
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_EQ(a->role(), c.role) << c.name;
  }
  // The radio buttons say which one is chosen.
  EXPECT_TRUE(Control(kOctave1)->state().checked);
  EXPECT_TRUE(Control(kOctave1)->state().checkable);
  EXPECT_FALSE(Control(kOctave2)->state().checked);
}

// A note button is read by the name it shows under every choice of note
// names, not by the one it had when the window opened.
TEST_F(QtBrowserAccessibilityTest, NoteButtonsAreReadByTheNamesTheyShow) {
  Start();
  for (int command : {kCmdEnharmonicFlat, kCmdEnharmonicSharp, kCmdEnharmonicFull}) {
    window->MenuAction(command)->trigger();
    Settle();
    for (int id : kNoteButtons) {
      const auto* button = qobject_cast<QAbstractButton*>(window->Control(id));
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(Control(id)->text(QAccessible::Name), button->text().remove('&'))
          << command << " " << id;
    }
  }
  // A button named for what it does keeps that name.
  EXPECT_EQ(Control(kPlayButton)->text(QAccessible::Name).toStdString(), "Play the note");
}

TEST_F(QtBrowserAccessibilityTest, TheNoteAndTheInstrumentOnViewAreRead) {
  Start();
  for (const auto& [id, shown] : {std::pair{kNoteCaption, "F, octave 1"},
                                  std::pair{kInstrumentCaption, "Alto recorder in F"}}) {
    QAccessibleInterface* a = Control(id);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), shown);
    QAccessibleTextInterface* text = a->textInterface();
    ASSERT_NE(text, nullptr) << shown;
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), shown);
  }
  // Another note: the name and the text follow it.
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused ? focused : window.get(), 'G');
  Settle();
  EXPECT_EQ(Control(kNoteCaption)->text(QAccessible::Name).toStdString(), "G, octave 1");
  QAccessibleTextInterface* text = Control(kNoteCaption)->textInterface();
  EXPECT_EQ(text->text(0, -1).toStdString(), "G, octave 1");
}

// The tuner's note is named by the note it hears (by what it is while it
// hears none); it keeps no fixed name, so each new note is a new name.
TEST(QtTunerAccessibility, TheNoteHeardNamesItself) {
  QtWindow window(TunerTemplate());
  window.show();
  Settle();
  QWidget* note = window.Control(tuner::kNote);
  EXPECT_EQ(NameOf(note).toStdString(), "Note heard");
  window.SetText(tuner::kNote, "A, octave 1");
  EXPECT_EQ(NameOf(note).toStdString(), "A, octave 1");
  EXPECT_TRUE(note->accessibleName().isEmpty());
  // A status is named by what it is, its text read through its text
  // interface.
  window.SetText(tuner::kStatus, "Listening");
  QAccessibleInterface* status = Accessible(window.Control(tuner::kStatus));
  EXPECT_EQ(status->text(QAccessible::Name).toStdString(), "Microphone status");
  EXPECT_EQ(status->textInterface()->text(0, -1).toStdString(), "Listening");
}

// Every fingering pane of the first page says in words what it shows, the
// same words Find's recorder uses for a fingering, with the windway mark and
// the info text; another note, other words. (What a screen reader is told
// of the change: QtAccessibilityEventsTest.)
TEST_F(QtBrowserAccessibilityTest, PanesReadTheFingeringOfTheNoteOnView) {
  Start();
  bool sawInfo = false;
  QString previous = Control(kPanePicture[0])->text(QAccessible::Description);
  for (const int note : {7, 5, 0, 11}) {
    SCOPED_TRACE(note);
    QTest::mouseClick(window->Control(kNoteButtons[static_cast<std::size_t>(note)]),
                      Qt::LeftButton);
    Settle();
    const BrowserState& state = dialog->State();
    ASSERT_EQ(state.note, note);
    std::array<std::string, kPaneCount> expected{};
    for (const ListedFingering& listed : ShowNote(state.table, state.naming, PaneNoteView(state))) {
      if (listed.alternate >= kPaneCount || !listed.shown.IsFingering()) continue;
      expected[static_cast<std::size_t>(listed.alternate)] = DescribePaneFingering(listed.shown);
    }
    ASSERT_FALSE(expected[0].empty());
    for (int pane = 0; pane < kPaneCount; ++pane) {
      const auto i = static_cast<std::size_t>(pane);
      QAccessibleInterface* picture = Control(kPanePicture[i]);
      EXPECT_EQ(picture->text(QAccessible::Description).toStdString(), expected[i]) << pane;
      sawInfo = sawInfo || expected[i].find("; info: ") != std::string::npos;
    }
    const QString standard = Control(kPanePicture[0])->text(QAccessible::Description);
    EXPECT_NE(standard, previous);
    previous = standard;
  }
  EXPECT_TRUE(sawInfo) << "no pane with an info text among the notes";
  // B of octave 1 on the alto in words, as a screen reader reads it.
  EXPECT_EQ(Control(kPanePicture[0])->text(QAccessible::Description).toStdString(),
            DescribeFingering(ShowNote(dialog->State().table, dialog->State().naming,
                                       PaneNoteView(dialog->State()))[0]
                                  .shown.drawn,
                              ""));
}

TEST_F(QtBrowserAccessibilityTest, EmptyPanesAreHidden) {
  Start();
  // F of octave 1 on the alto: the standard and fewer than eight alternates.
  int shown = 0;
  int hidden = 0;
  for (int pane = 0; pane < kPaneCount; ++pane) {
    QAccessibleInterface* picture = Control(kPanePicture[pane]);
    const bool empty = window->Control(kPanePicture[pane])->accessibleDescription().isEmpty();
    EXPECT_EQ(picture->state().invisible, empty) << pane;
    ++(empty ? hidden : shown);
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(hidden, 0);
}

TEST_F(QtBrowserAccessibilityTest, MenuItemsAreNamedWithoutTheirKeys) {
  Start();
  const struct {
    int command;
    const char* name;
    const char* key;
  } cases[] = {
      {kCmdFindFingering, "Find Fingering...", "Ctrl+F"},
      {kCmdRefresh, "Refresh", "F5"},
      {kCmdPlayNote, "Play Note", "P"},
      {kCmdZoomIn, "Zoom In", "Ctrl++"},
      {kCmdZoomReset, "Actual Size", "Ctrl+0"},
      {kCmdLoadLearn, "Load Learn.txt (Beginner)", ""},
      {kCmdZoom150, "150 %", ""},
  };
  for (const auto& c : cases) {
    QAccessibleInterface* item = ItemOf(c.command);
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_EQ(item->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_EQ(item->text(QAccessible::Accelerator).toStdString(), c.key);
  }
  // Every command item of the menu has a name without its key column.
  ForEachCommand(BrowserMenu(), [&](const MenuItem& menuItem) {
    QAccessibleInterface* item = ItemOf(menuItem.command);
    ASSERT_NE(item, nullptr) << menuItem.text;
    const QString name = item->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << menuItem.text;
    EXPECT_FALSE(name.contains('\t') || name.contains('&')) << name.toStdString();
  });
  // The zoom levels are one exclusive set of radio items.
  QAction* zoom150 = window->MenuAction(kCmdZoom150);
  ASSERT_NE(zoom150->actionGroup(), nullptr);
  EXPECT_TRUE(zoom150->actionGroup()->isExclusive());
  EXPECT_EQ(zoom150->actionGroup(), window->MenuAction(kCmdZoom100)->actionGroup());
  zoom150->trigger();
  Settle();
  EXPECT_TRUE(ItemOf(kCmdZoom150)->state().checked);
  EXPECT_FALSE(ItemOf(kCmdZoom100)->state().checked);
  // Pressing the item through the screen reader runs the command.
  ItemOf(kCmdZoom100)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  Settle();
  EXPECT_EQ(window->Zoom(), 100);
}

// The group box's interface, found by its title.
QAccessibleInterface* GroupTitled(const QtWindow& window, const QString& title) {
  for (QGroupBox* box : window.findChildren<QGroupBox*>())
    if (box->title().remove('&') == title) return Accessible(box);
  return nullptr;
}

// The groups hold the controls that lie in them, as the parents of their
// interfaces; the widgets themselves stay where they are, children of the
// client area. Nested boxes nest in the tree too.
TEST(QtGroupAccessibility, GroupBoxesAreTheParentsOfTheirControls) {
  namespace report = ids::report;
  const struct {
    const DialogTemplate& t;
    const char* group;
    std::vector<int> ids;
    const char* parentGroup;  // the box around the box, "" for none
  } cases[] = {
      {BrowserTemplate(), "Type", {kTypeAlto, kTypeSoprano, kTypeBass}, ""},
      {BrowserTemplate(), "Octave", {kOctave1, kOctave2, kOctave3}, ""},
      {BrowserTemplate(), "Note", {kNoteButtons[0], kNoteButtons[5], kNoteButtons[11]}, ""},
      {BrowserTemplate(), "Standard", {kPanePicture[0], kPaneInfoButton[0]}, ""},
      {BrowserTemplate(), "Alternates", {kPanePicture[1], kPanePicture[8], kPaneInfoButton[8]}, ""},
      {PreferencesTemplate(),
       "Pitch of A (Play Note, Tuner)",
       {prefs::kPitchRadios[0], prefs::kPitchRadios[2]},
       ""},
      {ReportTemplate(),
       "Create Report For:",
       {report::kCurrentNote, report::kCurrentOctave, report::kAllNotes},
       ""},
      {ReportTemplate(), "Misc Settings", {report::kIncludeText, report::kTrillWording}, ""},
      {ReportTemplate(), "Report Type", {report::kTextReport, report::kWordprocessorReport}, ""},
      {ReportTemplate(), "Text Report Options", {report::kReformatLongLines}, "Report Type"},
      {ReportTemplate(),
       "Wordprocessor Report Options",
       {report::kCyanRed, report::kBlackWhite},
       "Report Type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    QtWindow window(c.t);
    window.show();
    Settle();
    QAccessibleInterface* group = GroupTitled(window, c.group);
    ASSERT_NE(group, nullptr);
    for (const int id : c.ids) {
      SCOPED_TRACE(id);
      QWidget* widget = window.Control(id);
      ASSERT_NE(widget, nullptr);
      QAccessibleInterface* control = Accessible(widget);
      ASSERT_NE(control->parent(), nullptr);
      EXPECT_EQ(control->parent()->object(), group->object());
      const int index = group->indexOfChild(control);
      ASSERT_GE(index, 0);
      EXPECT_EQ(group->child(index)->object(), widget);
      // Only the tree changes: the widget is still the client area's.
      EXPECT_EQ(widget->parentWidget(), window.Client());
      EXPECT_LT(Accessible(window.Client())->indexOfChild(control), 0);
    }
    QAccessibleInterface* outer = group->parent();
    ASSERT_NE(outer, nullptr);
    if (*c.parentGroup) {
      EXPECT_EQ(outer->object(), GroupTitled(window, c.parentGroup)->object());
    } else {
      EXPECT_EQ(outer->object(), window.Client());
    }
    EXPECT_GE(outer->indexOfChild(group), 0);
  }
  // A pane's text box lies in its group too, and reads its text.
  QtWindow browser(BrowserTemplate());
  QAccessibleInterface* text = Accessible(browser.Control(kPaneTextBox[1]));
  EXPECT_EQ(text->parent()->object(), GroupTitled(browser, "Alternates")->object());
  EXPECT_NE(text->textInterface(), nullptr);
  // So do the controls outside every box.
  for (const int id : {kNoteCaption, kPlayButton}) {
    QAccessibleInterface* a = Accessible(browser.Control(id));
    EXPECT_EQ(a->parent()->object(), browser.Client()) << id;
    EXPECT_GE(Accessible(browser.Client())->indexOfChild(a), 0) << id;
  }
  // The buttons made here keep what Qt's own gave: the press, the check.
  QtWindow reportWindow(ReportTemplate());
  QAccessibleInterface* check = Accessible(reportWindow.Control(report::kIncludeText));
  const bool was = check->state().checked;
  check->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_NE(check->state().checked, was);
  EXPECT_TRUE(check->state().checkable);
}

// Controls whose captions say too little alone are named in full.
TEST(QtDialogAccessibility, NamesSayWhatAControlIsFor) {
  const struct {
    const DialogTemplate& t;
    int id;
    const char* name;
  } cases[] = {
      {PreferencesTemplate(), prefs::kPitchRadios[0], "Pitch of A 440 Hz"},
      {PreferencesTemplate(), prefs::kPitchRadios[2], "Pitch of A 415 Hz (baroque)"},
      {PreferencesTemplate(), prefs::kOctaveRadios[1], "Octave 2"},
      {ChartTemplate(), chart::kNotes, "Notes of a piece"},
      {TunerTemplate(), tuner::kBar, "Tuning meter"},
      {InfoBoxTemplate(), kInfoBoxText, "Info text"},
  };
  for (const auto& c : cases) {
    QtWindow window(c.t);
    EXPECT_EQ(NameOf(window.Control(c.id)).toStdString(), c.name);
  }
}

// A list reads its rows as its children: each named by its text, selected
// when it is the current row; a title row is not selectable, and a list
// given new rows reads the new ones.
TEST(QtFieldAccessibility, AListReadsItsRows) {
  QtWindow window(FindTemplate());
  window.show();
  Settle();
  window.SetListItems(find::kResults, {"Set one", "    F, octave 1", "    G, octave 2"});
  window.SetListTitles(find::kResults, {0});
  window.SetListSelection(find::kResults, 2);
  QAccessibleInterface* list = Accessible(window.Control(find::kResults));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  ASSERT_EQ(list->childCount(), 3);
  const char* names[] = {"Set one", "    F, octave 1", "    G, octave 2"};
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    QAccessibleInterface* item = list->child(row);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name).toStdString(), names[row]);
    EXPECT_EQ(item->parent(), list);
    EXPECT_EQ(list->indexOfChild(item), row);
    EXPECT_EQ(item->state().selectable, row != 0);
    EXPECT_EQ(item->state().selected, row == 2);
    // Asked again, the same row is the same interface.
    EXPECT_EQ(list->child(row), item);
  }
  // Pressing a row makes it the current one.
  list->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(window.ListSelection(find::kResults), 1);
  EXPECT_TRUE(list->child(1)->state().selected);
  EXPECT_FALSE(list->child(2)->state().selected);
  // New rows: the old ones are gone, the new ones read.
  QAccessibleInterface* old = list->child(0);
  window.SetListItems(find::kResults, {"Other"});
  EXPECT_FALSE(old->isValid());
  ASSERT_EQ(list->childCount(), 1);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name).toStdString(), "Other");
  EXPECT_EQ(list->child(1), nullptr);
}

// Rows of an earlier filling are forgotten once the list holds far fewer:
// their interfaces are no longer registered.
TEST(QtFieldAccessibility, AListForgetsRowsThatAreGone) {
  QtWindow window(FindTemplate());
  std::vector<std::string> rows;
  for (int i = 0; i < 40; ++i) rows.push_back("Row " + std::to_string(i));
  window.SetListItems(find::kResults, rows);
  QAccessibleInterface* list = Accessible(window.Control(find::kResults));
  std::vector<QAccessible::Id> ids;
  for (int i = 0; i < list->childCount(); ++i) ids.push_back(QAccessible::uniqueId(list->child(i)));
  ASSERT_EQ(ids.size(), 40u);
  window.SetListItems(find::kResults, {"Other"});
  ASSERT_NE(list->child(0), nullptr);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name).toStdString(), "Other");
  for (const QAccessible::Id id : ids) EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

// A text box reads and changes its text, caret and selection through its
// text interfaces; a read-only one cannot be changed.
TEST(QtFieldAccessibility, ATextBoxReadsAndEditsItsText) {
  QtWindow find(FindTemplate());
  find.show();
  Settle();
  find.SetText(find::kNotation, "0 123 4567");
  QAccessibleInterface* field = Accessible(find.Control(find::kNotation));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->role(), QAccessible::EditableText);
  EXPECT_TRUE(field->state().editable);
  QAccessibleTextInterface* text = field->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), 10);
  EXPECT_EQ(text->text(2, 5).toStdString(), "123");
  EXPECT_EQ(text->text(0, -1).toStdString(), "0 123 4567");
  text->setSelection(0, 2, 5);
  int start = 0, end = 0;
  text->selection(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(2, 5));
  EXPECT_EQ(text->selectionCount(), 1);
  text->setCursorPosition(4);
  EXPECT_EQ(text->cursorPosition(), 4);
  ASSERT_NE(field->editableTextInterface(), nullptr);
  field->editableTextInterface()->replaceText(0, 1, "/");
  EXPECT_EQ(find.Text(find::kNotation), "/ 123 4567");
  EXPECT_EQ(field->text(QAccessible::Value).toStdString(), "/ 123 4567");

  // A pane's notes: several lines, read only.
  QtWindow browser(BrowserTemplate());
  browser.show();
  Settle();
  browser.SetText(kPaneTextBox[1], "First line\r\nSecond line");
  QAccessibleInterface* notes = Accessible(browser.Control(kPaneTextBox[1]));
  EXPECT_EQ(notes->role(), QAccessible::EditableText);
  EXPECT_TRUE(notes->state().readOnly);
  EXPECT_TRUE(notes->state().multiLine);
  EXPECT_EQ(notes->editableTextInterface(), nullptr);
  ASSERT_NE(notes->textInterface(), nullptr);
  EXPECT_EQ(notes->textInterface()->text(0, -1).toStdString(), "First line\nSecond line");
  EXPECT_EQ(notes->childCount(), 0);
}

// Practice's recorders read the fingering they show in Find's words: the
// one to name, the answer being set, the right one beside a wrong answer.
TEST(QtPracticeAccessibility, TheRecordersDescribeTheirFingerings) {
  namespace practice = ids::practice;
  test::TempFolder folder;
  QtServices services;
  PracticeContext context = test::BuiltInPracticeContext(folder.Path());
  context.seed = 3;
  CPracticeDlg dialog(services, std::move(context));
  QtWindow window(PracticeTemplate());
  window.Open(dialog);
  window.show();
  Settle();
  const auto description = [&](int id) {
    return Accessible(window.Control(id))->text(QAccessible::Description).toStdString();
  };
  EXPECT_EQ(NameOf(window.Control(practice::kRecorder)).toStdString(),
            "Recorder: click holes to change them");
  ASSERT_EQ(dialog.CurrentExercise(), Exercise::NameNote);
  EXPECT_EQ(description(practice::kRecorder), DescribeFingering(CodeOfPattern(dialog.Shown()), ""));
  EXPECT_EQ(description(practice::kExpected), "");

  QTest::mouseClick(window.Control(practice::kShowFingering), Qt::LeftButton);
  Settle();
  ASSERT_EQ(dialog.CurrentExercise(), Exercise::ShowFingering);
  EXPECT_EQ(description(practice::kRecorder),
            DescribeFingering(CodeOfPattern(dialog.Answer()), ""));
  EXPECT_NE(description(practice::kRecorder).find("thumb open"), std::string::npos);
  // All holes open is no note's fingering: a wrong answer.
  QTest::mouseClick(window.Control(practice::kCheck), Qt::LeftButton);
  Settle();
  ASSERT_TRUE(dialog.Expected().has_value());
  EXPECT_EQ(description(practice::kExpected),
            DescribeFingering(CodeOfPattern(*dialog.Expected()), ""));
}

TEST(QtFindAccessibility, TheRecorderDescribesItsFingering) {
  QtServices services;
  FingeringTable table;
  CFindFingeringDlg dialog(services, BuildSearchSet("Built-in", table, NoteNaming()), nullptr, "");
  QtWindow window(FindTemplate());
  window.Open(dialog);
  window.show();
  Settle();
  QAccessibleInterface* recorder = Accessible(window.Control(find::kRecorder));
  EXPECT_EQ(recorder->text(QAccessible::Name).toStdString(),
            "Recorder: click holes to change them");
  EXPECT_EQ(recorder->text(QAccessible::Description).toStdString(),
            "thumb closed, holes 1 to 3 closed, 4 to 7 closed: 0 123 4567");
  EXPECT_EQ(NameOf(window.Control(find::kNotation)).toStdString(), "Notation of the fingering");
  EXPECT_EQ(NameOf(window.Control(find::kStatus)).toStdString(), "Search result");
  EXPECT_EQ(NameOf(window.Control(find::kResults)).toStdString(), "Matching fingerings");
}

}  // namespace
}  // namespace holvinde
