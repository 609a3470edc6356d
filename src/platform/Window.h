#pragma once

#include <string>
#include <vector>

#include "core/resources/DialogTemplate.h"
#include "platform/Geometry.h"

namespace holvinde {

// The range of zooms a window takes, in percent: below the smallest its text
// would be too small to read, above the largest its pictures too costly.
inline constexpr int kSmallestZoom = 50;
inline constexpr int kLargestZoom = 400;

// A font asked for by the program; the platform matches the face to one it has.
struct FontSpec {
  int pixelHeight = 0;
  int weight = 400;  // 700 bold
  std::string face;
};

// What a meter control shows: a needle `cents` off the centre of a scale of
// -50..+50 cents (kept on its ends beyond them) when there is a reading, and
// the note it measures against with that note's frequency, as text.
struct MeterReading {
  bool needle = false;
  double cents = 0;
  std::string target;
  bool operator==(const MeterReading&) const = default;
};

// A dialog window made from a template, addressed by control id. Menu
// operations take command ids; a window without a menu ignores them.
class Window {
 public:
  virtual ~Window() = default;

  virtual const DialogTemplate& Template() const = 0;

  virtual void SetText(int id, const std::string& text) = 0;
  virtual std::string Text(int id) const = 0;
  virtual void Show(int id, bool visible) = 0;
  virtual bool IsVisible(int id) const = 0;
  virtual void Enable(int id, bool enabled) = 0;
  virtual bool IsEnabled(int id) const = 0;
  virtual void SetFocus(int id) = 0;
  // The control that has the focus, 0 when none of ours has it.
  virtual int Focus() const = 0;
  // The control's rectangle in client pixels.
  virtual Rect ControlRect(int id) const = 0;
  // New size, same top-left corner.
  virtual void ResizeControl(int id, int width, int height) = 0;
  // The raised modal frame of a button.
  virtual void SetFrame(int id, bool framed) = 0;
  virtual bool HasFrame(int id) const = 0;
  // Check boxes and radio buttons.
  virtual void SetChecked(int id, bool checked) = 0;
  virtual bool IsChecked(int id) const = 0;
  virtual void SetControlFont(int id, const FontSpec& font) = 0;
  // List boxes: the rows, and the selected row (-1 none). Setting the rows
  // clears the selection.
  virtual void SetListItems(int id, const std::vector<std::string>& items) = 0;
  virtual int ListSelection(int id) const = 0;
  virtual void SetListSelection(int id, int index) = 0;
  // List boxes: rows that only title the rows below them (set after the
  // rows): shown, never selected, neither by the user nor by
  // SetListSelection.
  virtual void SetListTitles(int /*id*/, const std::vector<int>& /*rows*/) {}
  // What a screen reader says about a control beyond its name (a picture's
  // content in words).
  virtual void SetDescription(int /*id*/, const std::string& /*text*/) {}
  // A meter (a static text of style kStyleMeter): draws the reading; its
  // text stays what a screen reader reads.
  virtual void SetMeter(int /*id*/, const MeterReading& /*reading*/) {}

  // The whole window's outer size; resizing keeps its position.
  virtual Size WindowSize() const = 0;
  virtual void ResizeWindow(int width, int height) = 0;
  virtual void SetIcon(int iconId) = 0;
  virtual bool IsMinimized() const = 0;

  virtual void CheckMenuItem(int command, bool checked) = 0;
  virtual bool IsMenuItemChecked(int command) const = 0;
  virtual void EnableMenuItem(int command, bool enabled) = 0;
  virtual bool IsMenuItemEnabled(int command) const = 0;
  // Items whose caption the program changes as it runs (the recent pieces):
  // the caption, with '&' before the access key as in the menu template,
  // and whether the item is in the menu at all.
  virtual void SetMenuItemText(int /*command*/, const std::string& /*text*/) {}
  virtual std::string MenuItemText(int /*command*/) const { return {}; }
  virtual void ShowMenuItem(int /*command*/, bool /*visible*/) {}
  virtual bool IsMenuItemVisible(int /*command*/) const { return true; }

  // The zoom in percent (100 is the layout of the templates): the window,
  // its fonts and pictures grow by it. Positions and sizes that the window
  // reports or takes (ControlRect, WindowSize, mouse clicks, drawings) stay in
  // the pixels of zoom 100, whatever the zoom. A new zoom gives the window
  // its size at that zoom and moves it as far as needed to lie inside the
  // available area of its screen.
  virtual void SetZoom(int percent) { zoomPercent_ = percent; }
  virtual int Zoom() const { return zoomPercent_; }
  // The largest zoom, up to `percent`, at which the whole window (its frame
  // included) fits the available area of its screen; never below
  // kSmallestZoom. A window that knows no screen returns `percent`.
  virtual int FittingZoom(int percent) const { return percent; }

  // Asks for one repaint of the whole window, later, on the event loop.
  virtual void Invalidate() = 0;
  // Ends the window's modal run with the result.
  virtual void EndDialog(int result) = 0;

 private:
  int zoomPercent_ = 100;
};

}  // namespace holvinde
