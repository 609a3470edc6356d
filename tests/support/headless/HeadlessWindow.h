#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/DrawOp.h"
#include "platform/Keys.h"
#include "platform/Window.h"

namespace holvinde {

class Dialog;
class HeadlessServices;

// A window in memory, for tests. It keeps every control's state, the menu's
// check and grey states and the drawing operations of the last paint, and
// offers the user's actions as calls. A paint happens only when the test asks
// for it (Paint or PaintIfInvalid), as the event loop would do it later.
class HeadlessWindow : public Window {
 public:
  struct ControlState {
    ControlKind kind = ControlKind::StaticText;
    std::string text;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    bool framed = false;
    Rect rect;
    FontSpec font;
    std::vector<std::string> items;  // list boxes
    std::vector<int> titles;         // rows of a list box that cannot be selected
    int selection = -1;
    std::string description;
    MeterReading meter;  // meters
    // A static text set over several lines (the template's kStyleWrap), as
    // the real window sets it.
    bool wraps = false;
  };

  HeadlessWindow(const DialogTemplate& dialogTemplate, HeadlessServices& services);
  ~HeadlessWindow() override;

  // Creates the window for the dialog: attaches it, lays it out at the zoom
  // it was given or else at the dialog's InitialZoom (as far as it fits the
  // screen), runs OnInitDialog, marks the window for its first paint and then
  // reports it shown (OnWindowShown).
  void Open(Dialog& dialog);

  // A virtual screen: the available area in screen pixels. The window's
  // outer size is its size in layout pixels times the zoom; without a screen
  // every zoom fits.
  void SetScreenArea(const Rect& area) { screenArea_ = area; }
  // Where the user put the window (its outer top-left corner).
  void MoveTo(int x, int y) {
    left_ = x;
    top_ = y;
  }
  // The outer rectangle in screen pixels at the current zoom.
  Rect ScreenRect() const;
  // Layouts made: one when the window is made, one per change of zoom after.
  int LayoutCount() const { return layouts_; }
  // The user drags the window to a new size: the zoom follows it (the
  // smaller of width and height over the size at zoom 100).
  void ResizeByUser(int width, int height);

  // The user's actions; each returns false when the window ignored it
  // (control hidden or disabled, menu item greyed or hidden, window ended).
  bool Click(int id);
  bool DoubleClick(int id);
  bool MenuCommand(int command);
  // Focus into a control by the mouse or tab key (heard as a mouse press).
  bool ClickInto(int id);
  // A key press; true when it was consumed by the dialog or by the default
  // dialog keys (Enter, Escape, F1).
  bool KeyDown(const KeyEvent& key);
  bool KeyDown(int key, bool shift = false) { return KeyDown(KeyEvent{key, shift, false}); }
  bool MouseDown(int x, int y);
  // Types into an edit box: its text becomes `text` and the dialog hears of
  // the change, as from the keyboard.
  bool TypeText(int id, const std::string& text);
  // Selects a row of a list box by the mouse (focus into the list).
  bool SelectListItem(int id, int index);
  void Close();  // the close box

  // Paints now; returns the drawing operations.
  const std::vector<DrawOp>& Paint();
  // Paints only when invalidated since the last paint; true if it painted.
  bool PaintIfInvalid();
  bool IsInvalid() const { return invalid_; }
  int PaintCount() const { return paintCount_; }
  const std::vector<DrawOp>& LastPaint() const { return ops_; }
  void SetMinimized(bool minimized) { minimized_ = minimized; }

  bool Ended() const { return ended_; }
  // The window is up: OnInitDialog has run and the window counts as shown.
  bool Shown() const { return shown_; }
  int Result() const { return result_; }
  int IconId() const { return iconId_; }
  const ControlState& State(int id) const;

  // Window
  const DialogTemplate& Template() const override { return template_; }
  void SetText(int id, const std::string& text) override;
  std::string Text(int id) const override;
  void Show(int id, bool visible) override;
  bool IsVisible(int id) const override;
  void Enable(int id, bool enabled) override;
  bool IsEnabled(int id) const override;
  void SetFocus(int id) override;
  int Focus() const override { return focus_; }
  Rect ControlRect(int id) const override;
  void ResizeControl(int id, int width, int height) override;
  void SetFrame(int id, bool framed) override;
  bool HasFrame(int id) const override;
  void SetChecked(int id, bool checked) override;
  bool IsChecked(int id) const override;
  void SetControlFont(int id, const FontSpec& font) override;
  void SetListItems(int id, const std::vector<std::string>& items) override;
  int ListSelection(int id) const override;
  void SetListSelection(int id, int index) override;
  void SetListTitles(int id, const std::vector<int>& rows) override;
  void SetDescription(int id, const std::string& text) override;
  void SetMeter(int id, const MeterReading& reading) override;
  Size WindowSize() const override { return size_; }
  void ResizeWindow(int width, int height) override { size_ = {width, height}; }
  void SetIcon(int iconId) override { iconId_ = iconId; }
  bool IsMinimized() const override { return minimized_; }
  void CheckMenuItem(int command, bool checked) override;
  bool IsMenuItemChecked(int command) const override;
  void EnableMenuItem(int command, bool enabled) override;
  bool IsMenuItemEnabled(int command) const override;
  void SetMenuItemText(int command, const std::string& text) override;
  std::string MenuItemText(int command) const override;
  void ShowMenuItem(int command, bool visible) override;
  bool IsMenuItemVisible(int command) const override;
  void SetZoom(int percent) override;
  int FittingZoom(int percent) const override;
  void Invalidate() override { invalid_ = true; }
  void EndDialog(int result) override;

 private:
  class Recorder;
  struct MenuState {
    bool checked = false;
    bool enabled = true;
    bool checkable = false;  // a check mark asked for on other items is ignored
    std::string text;
    bool visible = true;
  };

  ControlState& Mutable(int id);
  bool Usable(int id) const;
  // After a handler: a dialog that ended is destroyed.
  void FinishEvent();
  // The outer size at a zoom, in screen pixels.
  Size OuterSize(int percent) const;
  // Moves the window as far as needed to lie inside the screen.
  void KeepOnScreen();

  const DialogTemplate& template_;
  HeadlessServices& services_;
  Dialog* dialog_ = nullptr;
  std::map<int, ControlState> controls_;
  std::map<int, MenuState> menu_;
  std::vector<DrawOp> ops_;
  Size size_;
  std::optional<Rect> screenArea_;
  int left_ = 0;  // the outer top-left corner
  int top_ = 0;
  int layouts_ = 0;
  bool zoomGiven_ = false;
  int focus_ = 0;
  int iconId_ = 0;
  int paintCount_ = 0;
  int result_ = 0;
  bool invalid_ = false;
  bool minimized_ = false;
  bool ended_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace holvinde
