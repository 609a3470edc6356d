// What a screen reader finds in the windows: the tree Qt's accessibility
// interfaces give for the main window, its menus and every dialog, read
// offscreen as an AT-SPI bridge would read it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "TestProgramDirectory.h"
#include "core/resources/MenuTemplate.h"
#include "core/resources/ResourceIds.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/dialogs/CFindFingeringDlg.h"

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

INSTANTIATE_TEST_SUITE_P(AllWindows, QtAccessibilityTest,
                         ::testing::Values(kAboutTemplate, kBrowserTemplate, kReportTemplate,
                                           kInfoBoxTemplate, kPreferencesTemplate, kChartTemplate,
                                           kFindTemplate, kTunerTemplate));

class QtBrowserAccessibilityTest : public ::testing::Test,
                                   protected holvinde::testing::TestProgramDirectory {
 protected:
  void SetUp() override { CreateProgramDirectory("holvinde_qt_access_"); }
  void TearDown() override {
    window.reset();
    dialog.reset();
    RemoveProgramDirectory();
  }

  void Start() {
    dialog = std::make_unique<CFingeringDlg>(services, StartupEnvironment{dir.string() + "/"});
    window = std::make_unique<QtWindow>(BrowserTemplate());
    window->Open(*dialog);
    window->show();
    Settle();
  }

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

  QtServices services;
  std::unique_ptr<CFingeringDlg> dialog;
  std::unique_ptr<QtWindow> window;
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
// hears none); it keeps no fixed name, so Qt tells a screen reader of each
// new note as a new name.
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
// client area. Nested boxes nest in the tree too. Text boxes and lists keep
// their place below the client area.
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
  // A pane's text box stays below the client area, with Qt's own text
  // interface.
  QtWindow browser(BrowserTemplate());
  QAccessibleInterface* text = Accessible(browser.Control(kPaneTextBox[1]));
  EXPECT_EQ(text->parent()->object(), browser.Client());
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
