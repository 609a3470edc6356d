#include "qt/AccessibilityEvents.h"

#include <QAccessible>
#include <QMetaObject>
#include <algorithm>
#include <cstring>

namespace holvinde {

namespace {

// The controls whose own events are held back just now (a change inside
// another change holds back both), and the handler that was in place before.
std::vector<QWidget*> held;
QAccessible::UpdateHandler handlerBefore = nullptr;

// An event that tells of something the window announces itself: a name, a
// description, a text, the check of a button, the control shown or hidden.
bool AnnouncedByTheWindow(const QAccessibleEvent* event) {
  switch (event->type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged:
      return true;
    case QAccessible::StateChanged: {
      // Only the check: a control greyed or focused is told at once.
      QAccessible::State other =
          static_cast<const QAccessibleStateChangeEvent*>(event)->changedStates();
      other.checked = false;
      other.checkable = false;
      const QAccessible::State none;
      return std::memcmp(&other, &none, sizeof none) == 0;
    }
    default:
      return false;
  }
}

// The object is a held control or a part of one (a text box's viewport).
bool IsHeld(const QObject* object) {
  for (const QObject* o = object; o && o->isWidgetType(); o = o->parent()) {
    if (std::find(held.begin(), held.end(), o) != held.end()) return true;
    if (static_cast<const QWidget*>(o)->isWindow()) break;
  }
  return false;
}

void HoldingHandler(QAccessibleEvent* event) {
  if (IsHeld(event->object()) && AnnouncedByTheWindow(event)) return;
  // Any other event goes on as if nothing were in between: to the handler
  // before, or to the platform's screen reader bridge. (The window holds
  // controls only while it sets a text, a description, a check or the
  // visibility of one of its own, none of which makes a table send its
  // model changes, which Qt would apply to the table twice here.)
  if (handlerBefore) {
    handlerBefore(event);
    return;
  }
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&HoldingHandler);
}

void Send(QAccessibleEvent&& event) {
  QAccessible::updateAccessibility(&event);
}

}  // namespace

ChangeAnnouncer::Change::Change(QWidget* control) : control_(control) {
  if (held.empty()) handlerBefore = QAccessible::installUpdateHandler(&HoldingHandler);
  held.push_back(control_);
}

ChangeAnnouncer::Change::~Change() {
  if (!control_) return;
  held.pop_back();
  if (held.empty()) {
    QAccessible::installUpdateHandler(handlerBefore);
    handlerBefore = nullptr;
  }
}

ChangeAnnouncer::Change ChangeAnnouncer::Changing(QWidget* control) {
  if (!control || !QAccessible::isActive()) return Change();
  const bool known = std::any_of(pending_.begin(), pending_.end(),
                                 [&](const Pending& p) { return p.control == control; });
  if (!known) pending_.push_back({control, Read(control)});
  if (!flushQueued_) {
    flushQueued_ = true;
    QMetaObject::invokeMethod(
        window_, [this] { Flush(); }, Qt::QueuedConnection);
  }
  return Change(control);
}

void ChangeAnnouncer::Hold() {
  ++holds_;
}

void ChangeAnnouncer::Release() {
  if (holds_ > 0) --holds_;
  if (holds_ == 0 && !pending_.empty()) Flush();
}

ChangeAnnouncer::Reading ChangeAnnouncer::Read(QWidget* control) {
  Reading r;
  r.shown = !control->isHidden();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
  if (!a) return r;
  r.name = a->text(QAccessible::Name);
  r.description = a->text(QAccessible::Description);
  if (QAccessibleTextInterface* text = a->textInterface())
    r.text = text->text(0, text->characterCount());
  r.checked = a->state().checked;
  return r;
}

void ChangeAnnouncer::Announce(QWidget* control, const Reading& before, const Reading& now) {
  if (before.shown != now.shown) {
    // A control that appears is read whole; one that disappears, not at all.
    Send(QAccessibleEvent(control, now.shown ? QAccessible::ObjectShow : QAccessible::ObjectHide));
    return;
  }
  if (!now.shown) return;
  if (before.name != now.name)
    Send(QAccessibleEvent(control, QAccessible::NameChanged));
  else if (before.description != now.description)
    Send(QAccessibleEvent(control, QAccessible::DescriptionChanged));
  else if (before.text != now.text)
    Send(QAccessibleTextUpdateEvent(control, 0, before.text, now.text));
  if (before.checked != now.checked) {
    QAccessible::State check;
    check.checked = true;
    Send(QAccessibleStateChangeEvent(control, check));
  }
}

void ChangeAnnouncer::Flush() {
  flushQueued_ = false;
  // The paint the action asked for may change more; it tells all at its end.
  if (holds_ > 0) return;
  const std::vector<Pending> pending = std::move(pending_);
  pending_.clear();
  for (const Pending& p : pending) {
    QWidget* control = p.control;
    if (!control || !control->window()->isVisible()) continue;
    Announce(control, p.before, Read(control));
  }
}

}  // namespace holvinde
