#pragma once

#include <QAccessibleWidget>

class QWidget;

namespace holvinde {

// The interface of one of the program's controls, or of its client area or
// a group box, in the tree a screen reader reads: a control in a group box
// has the box as its parent, and a box and the client area have as children
// the controls that lie in them (Accessibility.h, PlaceInGroup).
class TreeWidgetInterface : public QAccessibleWidget {
 public:
  TreeWidgetInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QAccessibleInterface* parent() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
};

// A text box (QLineEdit or QPlainTextEdit) of a window: editable text with
// its text, caret and selection, in the tree above.
QAccessibleInterface* MakeTextBoxInterface(QWidget* edit);

// A list (QListWidget) of a window: a list whose rows are its children, in
// the tree above.
QAccessibleInterface* MakeListInterface(QWidget* list);

}  // namespace holvinde
