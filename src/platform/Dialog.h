#pragma once

#include "platform/Canvas.h"
#include "platform/DataExchange.h"
#include "platform/Keys.h"
#include "platform/Services.h"
#include "platform/Window.h"

namespace holvinde {

// Results of a modal run.
inline constexpr int kResultOk = 1;
inline constexpr int kResultCancel = 2;

// Base of the program's dialogs: holds the dialog's logic and talks to its
// window only through the platform interfaces. The platform creates the
// window from the template, attaches it, calls OnInitDialog and then routes
// every event to the handlers below.
class Dialog {
 public:
  Dialog(int templateId, Services& services) : templateId_(templateId), services_(services) {}
  virtual ~Dialog() = default;
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  int TemplateId() const { return templateId_; }
  Services& Platform() { return services_; }
  bool HasWindow() const { return window_ != nullptr; }
  Window& Wnd() { return *window_; }
  const Window& Wnd() const { return *window_; }

  // Runs the dialog modally; returns the result it ended with.
  int DoModal(Dialog* owner = nullptr) { return services_.RunModal(*this, owner); }

  // Called by the platform around the window's life.
  void Attach(Window* window) { window_ = window; }
  void Detach() { window_ = nullptr; }

  // Event entry points of the platform.
  // A click on a button or a menu command: 1 (Enter) goes to OnOK, 2
  // (Escape, the close box) to OnCancel, everything else to OnCommand.
  void DispatchCommand(int id);

  // The zoom of a window that has no owner to take it from, asked for before
  // the window is made, so that it is laid out once, at that zoom.
  virtual int InitialZoom() { return 100; }
  virtual bool OnInitDialog() { return true; }
  // The user resized the window and its layout followed: the window's zoom
  // (Window::Zoom) is now `percent`.
  virtual void OnZoomChanged(int /*percent*/) {}
  // Once, after the window has first appeared on the screen, from the event
  // loop: for what must come after the window is up (a start-up warning).
  virtual void OnWindowShown() {}
  virtual void OnCommand(int /*id*/) {}
  virtual void OnDoubleClick(int /*id*/) {}
  // A text box gained the focus.
  virtual void OnSetFocus(int /*id*/) {}
  // The user changed the text of an edit box (typing, pasting); not called
  // when the program sets the text.
  virtual void OnEditChange(int /*id*/) {}
  virtual void OnPaint(Canvas& /*canvas*/) {}
  // A mouse button went down anywhere in the window (on a control, the
  // client area or the menu bar), before the press does anything else; may
  // be heard more than once for one press.
  virtual void OnMouseDown() {}
  // Left button down at client pixel (x, y).
  virtual void OnLButtonDown(int /*x*/, int /*y*/) {}
  // Sees every key press before the focused control; true consumes it.
  virtual bool PreTranslateKey(const KeyEvent& /*key*/) { return false; }
  // F1; true when handled.
  virtual bool OnHelp() { return false; }
  virtual void OnOK();
  virtual void OnCancel();
  virtual void OnDestroy() {}

  // With save true takes the controls into the members, otherwise shows the
  // members in the controls.
  bool UpdateData(bool save);
  virtual void DoDataExchange(DataExchange& /*dx*/) {}
  void EndDialog(int result);

 private:
  int templateId_;
  Services& services_;
  Window* window_ = nullptr;
};

}  // namespace holvinde
