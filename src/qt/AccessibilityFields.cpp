// The text boxes and lists of the program's windows as a screen reader reads
// them. They are described here rather than by Qt's own interfaces so that
// they take their place in the tree below the group box they lie in (a Qt
// interface names the widget's parent, the client area, as its parent).

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <map>

#include "qt/AccessibilityTree.h"

namespace holvinde {

namespace {

// Keeps an offset within 0..length, e.g. Clamp(-3, 10) is 0 and Clamp(12, 10) is 10.
int Clamp(int offset, int length) {
  return std::clamp(offset, 0, length);
}

// What the text interface reads and moves, on either kind of text box.
class TextBoxInterface : public TreeWidgetInterface,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
 public:
  // Serves both QLineEdit and QPlainTextEdit; each method tells them apart by casting the widget
  // on every call.
  explicit TextBoxInterface(QWidget* widget)
      : TreeWidgetInterface(widget, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // The editable interface is withheld from a read-only box, so a screen reader sees it as text
    // it cannot change.
    if (t == QAccessible::EditableTextInterface && !ReadOnly())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // Its scroll bars and viewport are parts of the box, not controls.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Text();
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    // Only the Value text can be set, and only on an editable box; it replaces the whole content.
    if (t != QAccessible::Value || ReadOnly()) return;
    if (Line())
      Line()->setText(text);
    else
      Plain()->setPlainText(text);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !ReadOnly();
    s.readOnly = ReadOnly();
    s.selectableText = true;
    s.multiLine = Plain() != nullptr;
    s.focusable = widget()->focusPolicy() != Qt::NoFocus;
    return s;
  }

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    // A box has at most one selection; any other index reads as the empty range 0..0.
    if (selectionIndex != 0) return;
    if (const QLineEdit* line = Line()) {
      // QLineEdit reports -1 as selection start when nothing is selected, so that case keeps 0..0
      // instead.
      if (!line->hasSelectedText()) return;
      *startOffset = line->selectionStart();
      *endOffset = line->selectionEnd();
    } else {
      // A cursor without a selection has equal start and end, which selectionCount reads as no
      // selection.
      const QTextCursor cursor = Plain()->textCursor();
      *startOffset = cursor.selectionStart();
      *endOffset = cursor.selectionEnd();
    }
  }
  int selectionCount() const override {
    int start = 0, end = 0;
    selection(0, &start, &end);
    // Derived from the range, so one selection when it is non-empty and none otherwise.
    return start == end ? 0 : 1;
  }
  void addSelection(int startOffset, int endOffset) override {
    // With a single selection, adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex != 0) return;
    if (QLineEdit* line = Line()) {
      line->deselect();
    } else {
      QTextCursor cursor = Plain()->textCursor();
      cursor.clearSelection();
      Plain()->setTextCursor(cursor);
    }
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex != 0) return;
    const int length = characterCount();
    const int start = Clamp(startOffset, length), end = Clamp(endOffset, length);
    if (QLineEdit* line = Line()) {
      // A reversed range gives a negative length, which QLineEdit selects backwards; e.g. (8, 3)
      // becomes setSelection(8, -5), selecting 3..8.
      line->setSelection(start, end - start);
    } else {
      QTextCursor cursor = Plain()->textCursor();
      // The anchor goes at start and the position at end, so the caret ends at end and a reversed
      // range selects backwards here too.
      cursor.setPosition(start);
      cursor.setPosition(end, QTextCursor::KeepAnchor);
      Plain()->setTextCursor(cursor);
    }
  }
  int cursorPosition() const override {
    if (const QLineEdit* line = Line()) return line->cursorPosition();
    return Plain()->textCursor().position();
  }
  void setCursorPosition(int position) override {
    // Clamped so an offset past the text puts the caret at its end.
    const int at = Clamp(position, characterCount());
    if (QLineEdit* line = Line()) {
      line->setCursorPosition(at);
    } else {
      QTextCursor cursor = Plain()->textCursor();
      cursor.setPosition(at);
      Plain()->setTextCursor(cursor);
    }
  }
  QString text(int startOffset, int endOffset) const override {
    const QString all = Text();
    const int length = static_cast<int>(all.size());
    const int from = Clamp(startOffset, length);
    // A negative end means the end of the text, and a reversed range gives an empty string; e.g.
    // with "abcdef", (2, 4) gives "cd" and (4, 2) gives "".
    const int to = endOffset < 0 ? length : Clamp(endOffset, length);
    return to > from ? all.mid(from, to - from) : QString();
  }
  int characterCount() const override { return static_cast<int>(Text().size()); }
  QRect characterRect(int offset) const override {
    QRect local;
    if (const QLineEdit* line = Line()) {
      // Where the caret stands before the character, one character wide.
      const QString all = line->displayText();
      const QFontMetrics metrics(line->font());
      const QRect contents = line->contentsRect();
      // Measured on the text as displayed, so the rectangle matches what is drawn.
      const int at = Clamp(offset, static_cast<int>(all.size()));
      const int x = metrics.horizontalAdvance(all.left(at));
      // Past the last character the rectangle is one pixel wide, as a caret.
      const int width = at < all.size() ? metrics.horizontalAdvance(all.at(at)) : 1;
      local = {contents.x() + x, contents.y(), width, contents.height()};
      return {line->mapToGlobal(local.topLeft()), local.size()};
    }
    QTextCursor cursor(Plain()->document());
    cursor.setPosition(Clamp(offset, characterCount()));
    // cursorRect is in viewport coordinates, so the viewport, not the box, maps it to the screen.
    local = Plain()->cursorRect(cursor);
    return {Plain()->viewport()->mapToGlobal(local.topLeft()), local.size()};
  }
  int offsetAtPoint(const QPoint& point) const override {
    if (QLineEdit* line = Line()) return line->cursorPositionAt(line->mapFromGlobal(point));
    const QPoint local = Plain()->viewport()->mapFromGlobal(point);
    // The point is made local to the viewport before asking which text position lies under it.
    return Plain()->cursorForPosition(local).position();
  }
  void scrollToSubstring(int startIndex, int) override {
    // Only a plain text box scrolls, by moving its caret to the start index, which drops any
    // selection; the end index and line edits are left alone.
    if (QPlainTextEdit* plain = Plain()) {
      QTextCursor cursor(plain->document());
      cursor.setPosition(Clamp(startIndex, characterCount()));
      plain->setTextCursor(cursor);
      plain->ensureCursorVisible();
    }
  }
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = -1;
    return {};
  }

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override {
    // Deleting and inserting are both replacements, so the read-only check and selection logic
    // live in replaceText only.
    replaceText(startOffset, endOffset, {});
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    if (ReadOnly()) return;
    // The range is selected first so that the insertion replaces it; an empty range just places
    // the caret at the offset.
    setSelection(0, startOffset, endOffset);
    if (QLineEdit* line = Line())
      line->insert(text);
    else
      Plain()->insertPlainText(text);
  }

 private:
  QLineEdit* Line() const { return qobject_cast<QLineEdit*>(widget()); }
  QPlainTextEdit* Plain() const { return qobject_cast<QPlainTextEdit*>(widget()); }
  // These assume the widget is one of the two kinds; Factory creates this interface only for
  // QLineEdit and QPlainTextEdit.
  bool ReadOnly() const { return Line() ? Line()->isReadOnly() : Plain()->isReadOnly(); }
  QString Text() const { return Line() ? Line()->text() : Plain()->toPlainText(); }
};

class ListInterface;

// One row of a list, named by its text. It holds the row by a persistent
// index, so a row that was removed reads as no longer valid.
class ListRowInterface : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // A row has no QObject of its own, so the list widget and the row's model index are all it
  // holds.
  ListRowInterface(QListWidget* list, const QModelIndex& index) : list_(list), index_(index) {}

  // The persistent index turns invalid when its row is removed, and the QPointer turns null when
  // the list is destroyed.
  bool isValid() const override { return list_ && index_.isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  QAccessibleInterface* parent() const override {
    return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (!isValid() || t != QAccessible::Name) return {};
    // Read from the display role, the text the list shows for the row.
    return index_.data(Qt::DisplayRole).toString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect local = list_->visualRect(index_);
    // visualRect is in viewport coordinates and is mapped to the screen from there.
    return {list_->viewport()->mapToGlobal(local.topLeft()), local.size()};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    // A row that is gone reports only invalid, with no other flags.
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const Qt::ItemFlags flags = index_.flags();
    s.selectable = (flags & Qt::ItemIsSelectable) != 0;
    s.focusable = s.selectable;
    s.selected = list_->selectionModel()->isSelected(index_);
    s.focused = list_->hasFocus() && list_->currentIndex() == index_;
    s.disabled = !list_->isEnabled() || !(flags & Qt::ItemIsEnabled);
    s.invisible = !list_->isVisible();
    // A row scrolled out of the viewport reports offscreen while the list itself stays visible.
    s.offscreen = !list_->viewport()->rect().intersects(list_->visualRect(index_));
    return s;
  }

  // A press makes the row the current one, as a click does.
  QStringList actionNames() const override {
    // No action for a row that is gone, not selectable, or in a disabled list.
    if (!isValid() || !(index_.flags() & Qt::ItemIsSelectable) || !list_->isEnabled()) return {};
    return {pressAction()};
  }
  void doAction(const QString& name) override {
    // The same checks as actionNames gate the press; setCurrentRow then selects according to the
    // list's selection mode.
    if (name == pressAction() && !actionNames().isEmpty()) list_->setCurrentRow(index_.row());
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The row the persistent index points to now, which follows the item when rows above it are
  // inserted or removed.
  int Row() const { return index_.row(); }

 private:
  QPointer<QListWidget> list_;
  QPersistentModelIndex index_;
};

// A list: its rows are its children, made when first asked for and kept
// while their row lasts.
class ListInterface : public TreeWidgetInterface {
 public:
  explicit ListInterface(QWidget* widget) : TreeWidgetInterface(widget, QAccessible::List) {}
  // accessibleInterface returns null for an id already deleted, so only rows still registered are
  // deleted here.
  ~ListInterface() override {
    for (const auto& [item, id] : rows_)
      if (QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return List()->count(); }
  // Rows are cached per item and reused while their index still points at the requested row;
  // otherwise the stale interface is deleted and a new one registered.
  QAccessibleInterface* child(int index) const override {
    QListWidgetItem* item = List()->item(index);
    if (!item) return nullptr;
    const auto found = rows_.find(item);
    if (found != rows_.end()) {
      auto* row = static_cast<ListRowInterface*>(QAccessible::accessibleInterface(found->second));
      if (row && row->isValid() && row->Row() == index) return row;
      QAccessible::deleteAccessibleInterface(found->second);
      rows_.erase(found);
    }
    // Pruning before a new row is added keeps the cache from growing without bound as rows come
    // and go.
    Prune();
    auto* row = new ListRowInterface(List(), List()->model()->index(index, 0));
    // Registering hands the interface to Qt's registry, which keeps it by id.
    rows_[item] = QAccessible::registerAccessibleInterface(row);
    return row;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* row = dynamic_cast<const ListRowInterface*>(child);
    // Rejects anything that is not a live row of this list, compared through the parent interface
    // Qt caches for the list widget.
    if (!row || !row->isValid() || row->parent() != this) return -1;
    const int index = row->Row();
    return index >= 0 && index < List()->count() ? index : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The screen point is made local to the viewport, where item positions are measured.
    const QPoint local = List()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = List()->indexAt(local);
    return index.isValid() ? child(index.row()) : nullptr;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = widget()->focusPolicy() != Qt::NoFocus;
    return s;
  }

 private:
  QListWidget* List() const { return static_cast<QListWidget*>(widget()); }

  // Forgets the rows that are gone (their interfaces say so when asked).
  void Prune() const {
    // Cleanup runs only once the cache exceeds 2 × rows + 16 entries, e.g. more than 36 for a list
    // of 10, so the full scan stays rare.
    if (rows_.size() <= static_cast<std::size_t>(2 * List()->count() + 16)) return;
    for (auto it = rows_.begin(); it != rows_.end();) {
      auto* row = static_cast<ListRowInterface*>(QAccessible::accessibleInterface(it->second));
      if (row && row->isValid()) {
        ++it;
      } else {
        QAccessible::deleteAccessibleInterface(it->second);
        it = rows_.erase(it);
      }
    }
  }

  // Mutable because child() is const but fills this cache; keyed by item so each row's interface
  // lives as long as its item.
  mutable std::map<const QListWidgetItem*, QAccessible::Id> rows_;
};

}  // namespace

QAccessibleInterface* MakeTextBoxInterface(QWidget* edit) {
  // Called from Factory; the returned interface is handed to Qt.
  return new TextBoxInterface(edit);
}

QAccessibleInterface* MakeListInterface(QWidget* list) {
  return new ListInterface(list);
}

}  // namespace holvinde
