/*
 * Installs a Qt accessibility factory that gives the program's windows, client areas and controls
 * interfaces of their own. It also reshapes the tree a screen reader walks, so that controls
 * placed in a group box appear below that box while their widget parent stays the client area.
 * PlaceInGroup, NameByShownText and SetMenuItemSpeech store group membership, a label's blank-text
 * name and a menu item's spoken caption and key as dynamic properties. The interfaces read these
 * properties back each time they are queried. Text boxes and lists are handed to
 * MakeTextBoxInterface and MakeListInterface.
 */
#include "qt/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "qt/AccessibilityTree.h"

namespace holvinde {

namespace {

// Names of the dynamic properties that carry data from the functions at the end of this file to
// the interfaces; a property never set reads as an invalid QVariant, which is how "not set" is
// told apart from any string value.
constexpr const char* kNameWhenBlank = "holvindeNameWhenBlank";
constexpr const char* kMenuName = "holvindeMenuName";
constexpr const char* kMenuKey = "holvindeMenuKey";
constexpr const char* kGroup = "holvindeGroup";

// A control of one of the program's windows: a widget of its client area.
// (Decided by the parent, which a control has from its construction on:
// Qt may ask for its interface while the widget is still being made.)
bool IsOurControl(const QObject* object) {
  // A top-level widget has no parent, hence the null test; inherits() compares class names along
  // the meta-object chain, so subclasses of ClientArea count too.
  return object->parent() && object->parent()->inherits("holvinde::ClientArea");
}

// The group box a control lies in, as PlaceInGroup recorded it; null for a
// control outside every group.
QWidget* GroupOf(const QObject* control) {
  // PlaceInGroup stores the box as a QObject*, so it is read back as one and then narrowed to a
  // widget.
  const QVariant group = control->property(kGroup);
  return group.isValid() ? qobject_cast<QWidget*>(group.value<QObject*>()) : nullptr;
}

// Children a screen reader finds below a widget, as Qt counts them: its
// child widgets other than windows, menus and focus frames.
QList<QWidget*> ChildWidgets(const QWidget* widget) {
  QList<QWidget*> children;
  // Kept in the order of QObject::children(), which every tree query below relies on, so that
  // indices stay stable between calls.
  for (QObject* object : widget->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (child && !child->isWindow() && !qobject_cast<QMenu*>(child) &&
        !qobject_cast<QFocusFrame*>(child))
      children.append(child);
  }
  return children;
}

// The children of a widget in the tree a screen reader reads: the client
// area keeps its controls outside any group box, a group box takes the
// controls that lie in it (both in the client area's order).
QList<QWidget*> TreeChildren(const QWidget* widget) {
  // The client area drops the controls that belong to a group, since those are listed under their
  // box instead.
  if (widget->inherits("holvinde::ClientArea")) {
    QList<QWidget*> children = ChildWidgets(widget);
    children.removeIf([](const QWidget* child) { return GroupOf(child) != nullptr; });
    return children;
  }
  // A group box lists its own child widgets first, then the client-area siblings placed in it;
  // e.g. client area children [A, Box, B, C] with B and C placed in Box give the client area [A,
  // Box] and Box [its own widgets, B, C].
  QList<QWidget*> children = ChildWidgets(widget);
  if (qobject_cast<const QGroupBox*>(widget) && widget->parentWidget())
    for (QWidget* sibling : ChildWidgets(widget->parentWidget()))
      if (GroupOf(sibling) == widget) children.append(sibling);
  return children;
}

}  // namespace

// Must agree with TreeChildren: a placed control names its box as parent, so walking up and down
// the tree meets the same nodes.
QAccessibleInterface* TreeWidgetInterface::parent() const {
  if (QWidget* group = GroupOf(widget())) return QAccessible::queryAccessibleInterface(group);
  return QAccessibleWidget::parent();
}

// Recomputed on each call rather than cached, so a later PlaceInGroup or a new child shows at
// once.
int TreeWidgetInterface::childCount() const {
  return static_cast<int>(TreeChildren(widget()).size());
}

QAccessibleInterface* TreeWidgetInterface::child(int index) const {
  const QList<QWidget*> children = TreeChildren(widget());
  // Out-of-range indices, negative ones included, give null rather than a fault.
  if (index < 0 || index >= children.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(children[index]);
}

int TreeWidgetInterface::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  // Only widget-backed children can be found; a null child, one without a widget or one not in
  // this node's tree list gives -1.
  auto* object = qobject_cast<QWidget*>(child->object());
  return object ? static_cast<int>(TreeChildren(widget()).indexOf(object)) : -1;
}

QAccessibleInterface* TreeWidgetInterface::childAt(int x, int y) const {
  // Walks from the last child to the first, so where children overlap the one listed later wins; x
  // and y are compared with rect(), which is in screen coordinates.
  for (int i = childCount() - 1; i >= 0; --i) {
    QAccessibleInterface* c = child(i);
    if (c && c->isValid() && !c->state().invisible && c->rect().contains(x, y)) return c;
  }
  return nullptr;
}

namespace {

// A group box: a group of the controls inside it, named by its title.
class GroupBoxInterface : public TreeWidgetInterface {
 public:
  explicit GroupBoxInterface(QWidget* widget)
      : TreeWidgetInterface(widget, QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      // Without an explicit accessible name the title is read with its mnemonic marks removed,
      // e.g. "&Notes" reads as "Notes".
      return name.isEmpty() ? static_cast<QGroupBox*>(widget())->title().remove('&') : name;
    }
    return QAccessibleWidget::text(t);
  }
};

// A push button or a check box of a window.
class ButtonInterface : public TreeWidgetInterface {
 public:
  ButtonInterface(QWidget* widget, QAccessible::Role role) : TreeWidgetInterface(widget, role) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      return name.isEmpty() ? Button()->text().remove('&') : name;
    }
    if (t == QAccessible::Accelerator) {
      // The key comes from the '&' mark in the caption, e.g. "&Play" gives Alt+P in native form; a
      // caption without a mark gives an empty string.
      const QKeySequence key = QKeySequence::mnemonic(Button()->text());
      return key.toString(QKeySequence::NativeText);
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // pressed reflects the button being held down at this moment, not its checked state.
    s.pressed = Button()->isDown();
    if (Button()->isCheckable()) {
      s.checkable = true;
      s.checked = Button()->isChecked();
    }
    // Only push buttons can be the default button; a check box leaves the flag as the base state
    // set it.
    if (auto* push = qobject_cast<QPushButton*>(widget())) s.defaultButton = push->isDefault();
    return s;
  }
  QStringList actionNames() const override {
    // A disabled button offers no actions, and doAction ignores any request for it, so a screen
    // reader cannot click it.
    if (!widget()->isEnabled()) return {};
    return {Action(), setFocusAction()};
  }
  void doAction(const QString& name) override {
    if (!widget()->isEnabled()) return;
    if (name == Action())
      Button()->click();
    else
      QAccessibleWidget::doAction(name);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    const QString key = text(QAccessible::Accelerator);
    // Only the main action has a key binding, and only when the caption has a mnemonic.
    if (name != Action() || key.isEmpty()) return {};
    return {key};
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
  // A check box toggles and a push button presses; the role chosen at construction decides which.
  QString Action() const {
    return role() == QAccessible::CheckBox ? toggleAction() : pressAction();
  }
};

// A radio button the window checks itself: Qt takes a radio button that is
// not auto-exclusive for a check box, so it is described here.
class RadioButtonInterface : public TreeWidgetInterface {
 public:
  explicit RadioButtonInterface(QWidget* widget)
      : TreeWidgetInterface(widget, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      return name.isEmpty() ? Button()->text().remove('&') : name;
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // Always reported as checkable, since a radio button can be checked even while it is not.
    s.checkable = true;
    s.checked = Button()->isChecked();
    return s;
  }
  QStringList actionNames() const override {
    if (!widget()->isEnabled()) return {};
    // Pressing is the radio button's action; it goes through click(), so the widget's own signals
    // fire as for a mouse click.
    return {pressAction(), setFocusAction()};
  }
  void doAction(const QString& name) override {
    if (!widget()->isEnabled()) return;
    if (name == pressAction())
      Button()->click();
    else
      QAccessibleWidget::doAction(name);
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A label of a window: its text can be read through a text interface, and a
// label that shows what is on view is named by it. A label that shows a
// bitmap is a picture.
class LabelInterface : public TreeWidgetInterface, public QAccessibleTextInterface {
 public:
  explicit LabelInterface(QWidget* widget) : TreeWidgetInterface(widget, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    // Evaluated on each query, so a label that switches between a bitmap and text changes role
    // accordingly.
    return IsPicture() ? QAccessible::Graphic : QAccessible::StaticText;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // A picture has no text interface; only a text label offers one.
    if (t == QAccessible::TextInterface && !IsPicture())
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString shown = Shown();
      const QVariant whenBlank = widget()->property(kNameWhenBlank);
      // With NameByShownText the shown text wins unless it is blank after trimming, e.g. a
      // whenBlank of "No note" gives "C4" while "C4" is shown and "No note" while only spaces are.
      if (whenBlank.isValid()) return shown.trimmed().isEmpty() ? whenBlank.toString() : shown;
      const QString name = widget()->accessibleName();
      // Without that property an explicit accessible name takes precedence over the text shown.
      return name.isEmpty() ? shown : name;
    }
    if (t == QAccessible::Description) return widget()->accessibleDescription();
    return QAccessibleWidget::text(t);
  }

  // QAccessibleTextInterface: the label's text, read only, no selection.
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  // A label has no caret or selection, so these report none and ignore requests to set one.
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    const QString shown = Shown();
    // Offsets are clamped to the text and a negative end means its end; with "Hello", (1, 3) gives
    // "el", (2, -1) gives "llo", and (4, 2) gives "" because the end is clamped up to the start.
    const int from = std::clamp(startOffset, 0, static_cast<int>(shown.size()));
    const int to = endOffset < 0 ? static_cast<int>(shown.size())
                                 : std::clamp(endOffset, from, static_cast<int>(shown.size()));
    return shown.mid(from, to - from);
  }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  // No per-character geometry is offered; an empty rectangle and offset -1 mean unknown.
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = -1;
    return {};
  }

 private:
  QString Shown() const { return static_cast<QLabel*>(widget())->text(); }
  bool IsPicture() const { return !static_cast<QLabel*>(widget())->pixmap().isNull(); }
};

// A command item of the menu bar: read by its caption without the key
// column, which it gives as its accelerator.
class MenuItemInterface : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  // Wraps a QAction rather than a widget, so tree, geometry and state are all derived from the
  // menu that holds the action.
  explicit MenuItemInterface(QAction* action) : QAccessibleObject(action) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    // Only the action interface is offered; every other type returns null.
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  QAccessibleInterface* parent() const override {
    QMenu* menu = Menu();
    return menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QWindow* window() const override {
    QMenu* menu = Menu();
    return menu ? menu->windowHandle() : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        // Factory creates this interface only for actions that have this property, so the name is
        // the caption SetMenuItemSpeech gave.
        return Action()->property(kMenuName).toString();
      case QAccessible::Accelerator:
        // An action given no key yields an empty string, and keyBindingsForAction then reports
        // none.
        return Action()->property(kMenuKey).toString();
      default:
        return {};
    }
  }
  QRect rect() const override {
    QMenu* menu = Menu();
    // A closed menu has no geometry, so the item reports an empty rectangle.
    if (!menu || !menu->isVisible()) return {};
    const QRect r = menu->actionGeometry(Action());
    // actionGeometry is in the menu's coordinates; the rectangle is moved to screen coordinates as
    // the interface requires.
    return {menu->mapToGlobal(r.topLeft()), r.size()};
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    QMenu* menu = Menu();
    // The item is visible and focused only while its menu is open and, for focus, while it is the
    // menu's active action.
    s.invisible = !menu || !menu->isVisible();
    s.focusable = true;
    s.focused = menu && menu->activeAction() == Action();
    s.checkable = Action()->isCheckable();
    s.checked = Action()->isChecked();
    s.disabled = !Action()->isEnabled();
    return s;
  }

  QStringList actionNames() const override {
    if (!Action()->isEnabled()) return {};
    return {pressAction()};
  }
  void doAction(const QString& name) override {
    // Triggering a disabled action is ignored, matching the empty action list reported for it.
    if (name == pressAction() && Action()->isEnabled()) Action()->trigger();
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    const QString key = text(QAccessible::Accelerator);
    if (name != pressAction() || key.isEmpty()) return {};
    return {key};
  }

 private:
  QAction* Action() const { return static_cast<QAction*>(object()); }
  // The first QMenu among the action's associated objects; a menu bar is not a QMenu, so an action
  // placed only on the bar gets null here.
  QMenu* Menu() const {
    for (QObject* owner : Action()->associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(owner)) return menu;
    return nullptr;
  }
};

// Qt calls each factory with every class name along an object's meta-object chain, most derived
// first, until one returns an interface; returning null leaves the object to Qt's own interfaces.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("holvinde::QtWindow")) {
    auto* window = static_cast<QWidget*>(object);
    // The window with the menu bar is the program's main window.
    const bool main =
        window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
    return new QAccessibleWidget(window, main ? QAccessible::Window : QAccessible::Dialog);
  }
  if (className == QLatin1String("holvinde::ClientArea"))
    return new TreeWidgetInterface(static_cast<QWidget*>(object), QAccessible::Client);
  // Each control class is taken over only when its parent is a ClientArea; the same class
  // elsewhere keeps Qt's interface.
  if (className == QLatin1String("QGroupBox") && IsOurControl(object))
    return new GroupBoxInterface(static_cast<QWidget*>(object));
  if (className == QLatin1String("QPushButton") && IsOurControl(object))
    return new ButtonInterface(static_cast<QWidget*>(object), QAccessible::Button);
  if (className == QLatin1String("QCheckBox") && IsOurControl(object))
    return new ButtonInterface(static_cast<QWidget*>(object), QAccessible::CheckBox);
  if (className == QLatin1String("QRadioButton") && IsOurControl(object))
    return new RadioButtonInterface(static_cast<QWidget*>(object));
  if ((className == QLatin1String("QLineEdit") || className == QLatin1String("QPlainTextEdit")) &&
      IsOurControl(object))
    return MakeTextBoxInterface(static_cast<QWidget*>(object));
  if (className == QLatin1String("QListWidget") && IsOurControl(object))
    return MakeListInterface(static_cast<QWidget*>(object));
  if (className == QLatin1String("QLabel") && IsOurControl(object))
    return new LabelInterface(static_cast<QLabel*>(object));
  // The bare anchor of a drawing (a fingering, the staff, the large
  // recorder) is a picture.
  if (className == QLatin1String("QWidget") && object->metaObject() == &QWidget::staticMetaObject &&
      IsOurControl(object))
    return new TreeWidgetInterface(static_cast<QWidget*>(object), QAccessible::Graphic);
  // Actions without a spoken caption are left to Qt.
  if (className == QLatin1String("QAction") && object->property(kMenuName).isValid())
    return new MenuItemInterface(static_cast<QAction*>(object));
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  // A function-local static is initialised only once, so the factory is installed on the first
  // call and later calls do nothing.
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

void PlaceInGroup(QWidget* control, QWidget* group) {
  // A group that is not a QGroupBox, null included, is ignored, and so is a box placed in itself,
  // which would list itself as its own child and parent.
  if (!qobject_cast<QGroupBox*>(group) || control == group) return;
  control->setProperty(kGroup, QVariant::fromValue(static_cast<QObject*>(group)));
}

void NameByShownText(QWidget* label, const QString& whenBlank) {
  // The property's presence, not its value, switches LabelInterface to naming by the shown text.
  label->setProperty(kNameWhenBlank, whenBlank);
}

void SetMenuItemSpeech(QAction* action, const QString& name, const QString& accelerator) {
  // Both strings are read back unchanged by MenuItemInterface, so they are stored as they should
  // be spoken.
  action->setProperty(kMenuName, name);
  action->setProperty(kMenuKey, accelerator);
}

}  // namespace holvinde
