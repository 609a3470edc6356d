#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

class QObject;

namespace holvinde {

// Tells a screen reader what the program changed in a window's controls:
// one event per changed control and action, and none for a control that
// reads as before.
//
// The program often clears a control and fills it again in one action (the
// panes are emptied before a note's fingerings are drawn), and Qt's widgets
// report every step, the same text set again included. So while the program
// changes a control, the window holds back Qt's own events of that control
// (its name, description, text, checked state, shown or hidden) and records
// how a screen reader read it before the action's first change. When the
// action is over (the event loop runs again, and the paint the action asked
// for is done) each control that reads differently gets one event, sent
// when its new text can be read: the control appearing or disappearing, or
// else a new name, a new description (a picture's fingering in words) or a
// new text; and a radio button or check box whose check changed, a state
// change. A hidden control, or a control of a hidden window, is not read and
// gets none.
//
// Nothing of this runs while no screen reader listens (QAccessible is not
// active): a change then costs one check.
class ChangeAnnouncer {
 public:
  // The changes of one control, from Changing() to the end of the scope.
  class [[nodiscard]] Change {
   public:
    Change() = default;
    explicit Change(QWidget* control);
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

   private:
    QWidget* control_ = nullptr;
  };

  // The events are sent on the window's event loop.
  explicit ChangeAnnouncer(QObject* window) : window_(window) {}
  ChangeAnnouncer(const ChangeAnnouncer&) = delete;
  ChangeAnnouncer& operator=(const ChangeAnnouncer&) = delete;

  // The program is about to change the control; keep the result while it
  // does.
  Change Changing(QWidget* control);
  // A paint of the window is on its way: what it changes belongs to the
  // action that asked for it.
  void Hold();
  // The paint is done: the action's changes are told unless another paint
  // is on its way.
  void Release();

 private:
  // What a screen reader reads of a control.
  struct Reading {
    QString name;
    QString description;
    QString text;
    bool checked = false;
    bool shown = false;
  };
  struct Pending {
    QPointer<QWidget> control;
    Reading before;
  };

  static Reading Read(QWidget* control);
  static void Announce(QWidget* control, const Reading& before, const Reading& now);
  void Flush();

  QObject* window_;
  std::vector<Pending> pending_;
  int holds_ = 0;
  bool flushQueued_ = false;
};

}  // namespace holvinde
