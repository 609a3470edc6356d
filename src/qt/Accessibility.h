#pragma once

class QAction;
class QString;
class QWidget;

namespace holvinde {

// What a screen reader is told about the program's windows beyond Qt's own
// defaults, through accessibility factories installed once:
// - the main window (a window with a menu bar) is an application window
//   (a frame), the other windows dialogs;
// - radio buttons are radio buttons (the window checks their groups itself,
//   and Qt would otherwise report them as check boxes);
// - a label has a text interface, and a label given NameByShownText is
//   named by the text it shows (the note on view);
// - a menu item of the menu bar is named by its caption without the access
//   key mark and the key column, and reports that key as its accelerator;
// - text boxes and lists have interfaces of their own (their text, caret and
//   selection; their rows as children);
// - a group box is the parent of every control that lies in it
//   (PlaceInGroup), without moving the widgets.
void InstallAccessibility();

// The control lies in the group box: a screen reader finds it below the box.
void PlaceInGroup(QWidget* control, QWidget* group);

// The label is named by its current text whenever it shows one, by
// `whenBlank` otherwise; a new text is told to a screen reader as a new name
// (AccessibilityEvents.h).
void NameByShownText(QWidget* label, const QString& whenBlank);

// The menu item's caption as read (no '&', no key column) and its key.
void SetMenuItemSpeech(QAction* action, const QString& name, const QString& accelerator);

}  // namespace holvinde
