// What a screen reader is told when the user picks another note, octave,
// recorder type or page: an event for each control that reads differently
// afterwards, one per control, sent when the new text can be read, and none
// for a control that reads as before.
//
// Qt sends its accessibility events only while its platform accessibility
// is active; offscreen nothing activates it, so the tests switch it on, as
// the AT-SPI bridge does when a screen reader starts, and listen through an
// update handler in the bridge's place.

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMetaEnum>
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "QtBrowserWindowFixture.h"
#include "QtControlAccess.h"
#include "TestProgramDirectory.h"
#include "core/data/BuiltInFingerings.h"
#include "core/resources/ResourceIds.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/browser/LargeRecorder.h"
#include "ui/dialogs/CFindFingeringDlg.h"

namespace holvinde {
namespace {

using namespace ids;

// What a screen reader reads of a control.
struct Reading {
  QString name;
  QString description;
  QString text;
  bool checked = false;
  bool enabled = false;
  bool shown = false;

  bool operator==(const Reading&) const = default;
};

std::string Show(const Reading& r) {
  return "name \"" + r.name.toStdString() + "\" description \"" +
         r.description.left(30).toStdString() + "\" text \"" + r.text.left(30).toStdString() +
         "\"" + (r.checked ? " checked" : "") + (r.enabled ? "" : " greyed") +
         (r.shown ? "" : " hidden");
}

Reading Read(QAccessibleInterface* a) {
  Reading r;
  if (!a) return r;
  r.name = a->text(QAccessible::Name);
  r.description = a->text(QAccessible::Description);
  if (QAccessibleTextInterface* text = a->textInterface())
    r.text = text->text(0, text->characterCount());
  r.checked = a->state().checked;
  r.enabled = !a->state().disabled;
  if (auto* widget = qobject_cast<QWidget*>(a->object())) r.shown = !widget->isHidden();
  return r;
}

std::string EventName(QAccessible::Event type) {
  const char* key = QMetaEnum::fromType<QAccessible::Event>().valueToKey(type);
  return key ? key : std::to_string(type);
}

// One event as the listener heard it, with what the control read then.
struct Heard {
  QPointer<QObject> object;
  QAccessible::Event type;
  Reading reading;
};

std::vector<Heard>* heard = nullptr;

void Listen(QAccessibleEvent* event) {
  if (heard) heard->push_back({event->object(), event->type(), Read(event->accessibleInterface())});
}

// A screen reader listening while the object lives: accessibility active,
// every event heard; the handler before and the inactive state put back.
class ScreenReader {
 public:
  ScreenReader() {
    Bridge()->setActive(true);
    before_ = QAccessible::installUpdateHandler(&Listen);
    heard = &events;
  }
  ~ScreenReader() {
    heard = nullptr;
    QAccessible::installUpdateHandler(before_);
    Bridge()->setActive(false);
  }
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  std::vector<Heard> events;

 private:
  static QPlatformAccessibility* Bridge() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
  }
  QAccessible::UpdateHandler before_ = nullptr;
};

// The controls of a window (the widgets made from its template), by id.
std::map<QWidget*, int> ControlsOf(const QtWindow& window) {
  std::map<QWidget*, int> controls;
  for (QWidget* w : window.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->property("controlId").isValid()) controls[w] = w->property("controlId").toInt();
  return controls;
}

std::map<QWidget*, Reading> ReadAll(const QtWindow& window) {
  std::map<QWidget*, Reading> all;
  for (const auto& [widget, id] : ControlsOf(window))
    all[widget] = Read(QAccessible::queryAccessibleInterface(widget));
  return all;
}

// The events a control that read `before` and reads `now` is owed: shown or
// hidden when that changed; else, while shown, one for its name, its
// description or its text, the first that changed; and one for its check
// and one for its greying.
std::multiset<QAccessible::Event> Owed(const Reading& before, const Reading& now) {
  if (before.shown != now.shown)
    return {now.shown ? QAccessible::ObjectShow : QAccessible::ObjectHide};
  std::multiset<QAccessible::Event> owed;
  if (!now.shown) return owed;
  if (before.name != now.name)
    owed.insert(QAccessible::NameChanged);
  else if (before.description != now.description)
    owed.insert(QAccessible::DescriptionChanged);
  else if (before.text != now.text)
    owed.insert(QAccessible::TextUpdated);
  if (before.checked != now.checked) owed.insert(QAccessible::StateChanged);
  if (before.enabled != now.enabled) owed.insert(QAccessible::StateChanged);
  return owed;
}

std::string Dump(const std::vector<Heard>& events, const std::map<QWidget*, int>& controls) {
  std::string out;
  for (const Heard& e : events) {
    const auto it = controls.find(qobject_cast<QWidget*>(e.object.data()));
    out += "  " + EventName(e.type) + " " +
           (it != controls.end() ? std::to_string(it->second)
                                 : (e.object ? e.object->objectName().toStdString() : "?")) +
           ": " + Show(e.reading) + "\n";
  }
  return out;
}

// Runs the action in the window and checks what the screen reader heard:
// for every control exactly the events it is owed, each heard when the
// control already read as it does at the end; the last focus event for the
// control that has the focus at the end; nothing for anything else. Returns the changed
// controls' ids.
std::set<int> CheckAnnouncements(QtWindow& window, const std::function<void()>& action) {
  ScreenReader reader;
  const std::map<QWidget*, int> controls = ControlsOf(window);
  const std::map<QWidget*, Reading> before = ReadAll(window);
  QWidget* focusBefore = QApplication::focusWidget();
  action();
  ProcessEvents();
  const std::map<QWidget*, Reading> after = ReadAll(window);
  QWidget* focusAfter = QApplication::focusWidget();
  SCOPED_TRACE("heard:\n" + Dump(reader.events, controls));

  std::map<QWidget*, std::multiset<QAccessible::Event>> got;
  QWidget* focusHeard = focusBefore;
  for (const Heard& e : reader.events) {
    auto* widget = qobject_cast<QWidget*>(e.object.data());
    if (e.type == QAccessible::Focus) {
      focusHeard = widget;
      continue;
    }
    // A list tells of its new rows itself, through Qt's model events.
    if (e.type == QAccessible::TableModelChanged) continue;
    const auto control = controls.find(widget);
    if (control == controls.end()) {
      ADD_FAILURE() << EventName(e.type) << " for something else than a control";
      continue;
    }
    got[widget].insert(e.type);
    // The new text is there to read when the event comes.
    EXPECT_EQ(Show(e.reading), Show(after.at(widget)))
        << EventName(e.type) << " for control " << control->second << " heard too early";
  }
  if (focusAfter) {
    EXPECT_EQ(focusHeard, focusAfter) << "the focus moved unheard";
  }

  std::set<int> changed;
  for (const auto& [widget, id] : controls) {
    const std::multiset<QAccessible::Event> owed = Owed(before.at(widget), after.at(widget));
    std::multiset<QAccessible::Event> events = got[widget];
    std::vector<std::string> owedNames, gotNames;
    for (const auto type : owed) owedNames.push_back(EventName(type));
    for (const auto type : events) gotNames.push_back(EventName(type));
    EXPECT_EQ(gotNames, owedNames) << "control " << id << " before: " << Show(before.at(widget))
                                   << ", after: " << Show(after.at(widget));
    if (!owed.empty()) changed.insert(id);
  }
  return changed;
}

class QtAccessibilityEventsTest : public holvinde::testing::QtBrowserWindowTest {
 public:
  // The main window on the built-in chart (F of octave 1 on the alto),
  // active, as a screen reader's user has it.
  void StartActive() {
    Start();
    QApplication::setActiveWindow(window.get());
    ProcessEvents();
  }

  void Click(int id) {
    QTest::mouseClick(window->Control(id), Qt::LeftButton);
    ProcessEvents();
  }
  void PressKey(char key) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : window.get(), key);
    ProcessEvents();
  }
  // The program starts on a chart whose F of octave 1 has ten alternates,
  // two pages: each alternate with an info text of its own.
  void StartOnTwoPages() {
    std::string chart = "CTen alternates\r\nRa\r\nNfn1\r\nF00dc-c-c-c-c-c-c-c-c-c-o-00\r\n";
    for (int i = 1; i <= 10; ++i)
      chart += "F" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
               "dc-c-c-c-c-c1c-o-o-o-o-00\r\nIAlternate " + std::to_string(i) + "\r\n";
    Write("hvdauto.txt", chart);
    StartActive();
    std::filesystem::remove(dir / "hvdauto.txt");
    ASSERT_TRUE(window->IsEnabled(kForward));
  }
};

TEST_F(QtAccessibilityEventsTest, EachChangedControlIsToldOnceAndNoOtherIs) {
  const struct {
    const char* action;
    // Starts the window and leads to the action (none: F of octave 1 on the
    // built-in chart).
    std::function<void(QtAccessibilityEventsTest&)> prepare;
    std::function<void(QtAccessibilityEventsTest&)> run;
    std::set<int> told;    // among the controls told of
    std::set<int> silent;  // among those not
  } cases[] = {
      {"a note key",
       nullptr,
       [](auto& t) { t.PressKey('G'); },
       {kNoteCaption, kNoteButtons[0], kNoteButtons[2], kPanePicture[0], kMessageField},
       {kInstrumentCaption, kOctave1, kTypeAlto, kNoteButtons[1]}},
      {"another octave",
       nullptr,
       [](auto& t) { t.Click(kOctave2); },
       {kNoteCaption, kOctave1, kOctave2, kPanePicture[0], kMessageField},
       {kInstrumentCaption, kOctave3, kNoteButtons[0], kTypeAlto}},
      {"another recorder type",
       nullptr,
       [](auto& t) { t.Click(kTypeSoprano); },
       {kInstrumentCaption, kTypeAlto, kTypeSoprano},
       {kOctave1, kOctave2, kTypeBass}},
      {"the next page of alternates",
       [](auto& t) { t.StartOnTwoPages(); },
       [](auto& t) { t.Click(kForward); },
       // (The message field had said that the chart was loaded.)
       {kPanePicture[1], kPanePicture[3], kMessageField},
       {kNoteCaption, kInstrumentCaption, kPanePicture[0]}},
      {"the page before",
       [](auto& t) {
         t.StartOnTwoPages();
         t.Click(kForward);
       },
       [](auto& t) { t.Click(kBack); },
       {kPanePicture[1]},
       {kNoteCaption, kInstrumentCaption, kPanePicture[0], kMessageField}},
      {"the note on view again",
       nullptr,
       [](auto& t) { t.Click(kNoteButtons[0]); },
       {},
       {kNoteCaption, kNoteButtons[0], kPanePicture[0], kPanePicture[1], kMessageField}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    if (c.prepare)
      c.prepare(*this);
    else
      StartActive();
    const std::set<int> changed = CheckAnnouncements(*window, [&] { c.run(*this); });
    for (const int id : c.told) EXPECT_TRUE(changed.count(id)) << id << " not told of";
    for (const int id : c.silent) EXPECT_FALSE(changed.count(id)) << id << " told of";
  }
}

// A changed control is told of whatever the steps between: a pane emptied
// and filled again in one action, a caption set twice.
TEST_F(QtAccessibilityEventsTest, OnlyTheLastOfAnActionsChangesIsTold) {
  StartActive();
  ScreenReader reader;
  const QString before = window->Control(kNoteCaption)->property("text").toString();
  window->SetText(kNoteCaption, "Something else");
  window->SetText(kNoteCaption, before.toStdString());
  window->SetDescription(kPanePicture[0], "");
  window->SetDescription(kPanePicture[0], "Another fingering");
  ProcessEvents();
  std::vector<std::pair<QObject*, QAccessible::Event>> got;
  for (const Heard& e : reader.events) got.emplace_back(e.object.data(), e.type);
  const std::vector<std::pair<QObject*, QAccessible::Event>> expected{
      {window->Control(kPanePicture[0]), QAccessible::DescriptionChanged}};
  EXPECT_EQ(got, expected);
  ASSERT_EQ(reader.events.size(), 1u);
  EXPECT_EQ(reader.events[0].reading.description.toStdString(), "Another fingering");
}

// Find: a hole clicked on the large recorder gives it another fingering
// and the field another notation; both are told of, once.
TEST(QtFindAccessibilityEvents, AClickedHoleIsTold) {
  QtServices services;
  FingeringTable table;
  FillBuiltIn(table);
  CFindFingeringDlg dialog(services, BuildSearchSet("Built-in", table, NoteNaming()), nullptr, "");
  QtWindow window(FindTemplate());
  window.Open(dialog);
  window.show();
  QApplication::setActiveWindow(&window);
  ProcessEvents();
  // The middle of hole 7 of the large recorder (second column, seventh row
  // of places), in client pixels.
  const QPoint hole7 = window.Control(find::kRecorder)->pos() +
                       QPoint(kLargeRecorderMargin + 63 + 30, kLargeRecorderMargin + 6 * 51 + 25);
  const std::set<int> changed = CheckAnnouncements(
      window, [&] { QTest::mouseClick(window.Client(), Qt::LeftButton, {}, hole7); });
  EXPECT_EQ(window.Text(find::kNotation), "0 123 456-");
  EXPECT_TRUE(changed.count(find::kRecorder));
  EXPECT_TRUE(changed.count(find::kNotation));
}

}  // namespace
}  // namespace holvinde
