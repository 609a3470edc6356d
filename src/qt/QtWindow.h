#pragma once

#include <QDialog>
#include <QFont>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawOp.h"
#include "platform/Window.h"
#include "qt/AccessibilityEvents.h"
#include "qt/ClientArea.h"
#include "qt/MenuBar.h"

class QAction;
class QTimer;
class QMenuBar;

namespace holvinde {

class Dialog;

// A dialog window on Qt Widgets, made from a template: a menu bar when the
// template names one, and the client area with one widget per control
// (ControlFactory.h), whose captions it fits (CaptionFitting.h). What it
// knows of a control or menu item it reads from the template. Every
// widget's object name is "control_<id>" (static texts without an id are
// "static_<n>"), so tests find them with findChild. Events go to the
// attached Dialog; an invalidated window repaints once, later, on the event
// loop. A template with a menu bar is the program's main window: a normal
// top-level window that can be minimised, not a dialog.
//
// The layout is the template's at base units taken from the desktop's font
// (DialogFont.h), times the zoom. The program sees every position and size
// in the pixels of base units 6 and 13 at zoom 100 ("layout pixels"): the
// window converts on the way in and out. The main window can be resized:
// its zoom follows the size (the largest at which the layout fits, in whole
// percent), the layout keeps its proportions and any room left over is an
// even margin around it. A new zoom keeps the window inside its screen.
class QtWindow : public QDialog, public Window {
  Q_OBJECT

 public:
  // Laid out once, at the zoom (for the main window the largest up to it at
  // which the window fits its screen, the screen under the mouse pointer).
  QtWindow(const DialogTemplate& dialogTemplate, QWidget* owner = nullptr, int zoomPercent = 100);
  ~QtWindow() override;

  // Attaches the dialog, runs OnInitDialog and asks for the first paint.
  void Open(Dialog& dialog);
  // Runs the window modally and returns the dialog's result.
  int RunModal();

  ClientArea* Client() const { return client_; }
  QWidget* Control(int id) const;
  QAction* MenuAction(int command) const;
  const std::vector<DrawOp>& LastPaint() const { return ops_; }
  int PaintCount() const { return paintCount_; }
  // How many times the window has been laid out (controls placed, fonts set).
  int LayoutCount() const { return layoutCount_; }
  // Device-independent pixels per layout pixel: the font's scale times the zoom.
  double Scale() const { return scale_; }
  // The template's caption font at the current zoom.
  QFont CaptionFont() const;

  // Window
  const DialogTemplate& Template() const override { return template_; }
  void SetText(int id, const std::string& text) override;
  std::string Text(int id) const override;
  void Show(int id, bool visible) override;
  bool IsVisible(int id) const override;
  void Enable(int id, bool enabled) override;
  bool IsEnabled(int id) const override;
  void SetFocus(int id) override;
  int Focus() const override;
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
  Size WindowSize() const override;
  void ResizeWindow(int width, int height) override;
  void SetIcon(int iconId) override;
  bool IsMinimized() const override;
  void CheckMenuItem(int command, bool checked) override;
  bool IsMenuItemChecked(int command) const override;
  void EnableMenuItem(int command, bool enabled) override;
  bool IsMenuItemEnabled(int command) const override;
  void SetMenuItemText(int command, const std::string& text) override;
  std::string MenuItemText(int command) const override;
  void ShowMenuItem(int command, bool visible) override;
  bool IsMenuItemVisible(int command) const override;
  void SetZoom(int percent) override;
  int Zoom() const override { return zoomPercent_; }
  int FittingZoom(int percent) const override;
  void Invalidate() override;
  void EndDialog(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct ControlEntry {
    const ControlTemplate* layout = nullptr;
    QWidget* widget = nullptr;
    std::string bytes;  // the text last set, as the program gave it
    bool visible = true;
    bool framed = false;
    Rect logical;                  // in layout pixels, as the program sees it
    bool resized = false;          // the program gave it a size of its own
    std::optional<FontSpec> font;  // the program's font, in layout pixels
  };
  struct Placed {
    const ControlTemplate* layout;
    QWidget* widget;
  };

  void CreateControls();
  void CreateMenu();
  // Passes the control's events on to the dialog.
  void ConnectControl(const ControlTemplate& layout, QWidget* widget);
  // Places every control, sets the fonts and, unless the user chose the
  // window's size, the window's size for the current scale.
  void Layout(bool keepWindowSize = false);
  // The menu bar across the window and the client area in the middle of
  // the room below it.
  void PlaceClient();
  // The zoom and scale; no layout.
  void TakeZoom(int percent);
  // The layout for a window size the user chose: the zoom at which the
  // layout fits it, told to the dialog once the resizing pauses.
  void FollowWindowSize(const QSize& size);
  // Moves the window as far as needed to lie inside its screen's available
  // area.
  void KeepOnScreen();
  // The window's size (without frame) at a zoom.
  QSize DeviceWindowSizeAt(int percent) const;
  int MenuHeightAt(int percent) const;
  // The frame the desktop puts around the window; a guess before it is shown.
  QSize FrameExtra() const;
  bool Resizable() const { return template_.menuId != 0; }
  void PlaceControl(const Placed& placed);
  // The template rectangle in device-independent pixels at the current scale.
  QRect DeviceRect(int x, int y, int width, int height) const;
  // The window's minimum size, the layout at the smallest zoom; set once
  // the client area has been painted.
  void SetSmallestSize();
  QFont ControlFont(const ControlEntry* entry) const;
  // The control's own font waits: the main window is not yet shown, or the
  // control lies wholly beyond its width (the window is made narrower than
  // its template).
  bool OwnFontDeferred(const ControlEntry& entry) const;
  // Each control of its own font takes it, or the caption font while its
  // own waits.
  void ApplyOwnFonts();
  QFont CaptionFontAt(int percent) const;
  // A text with an overflow area, in its box or, too wide for it, wrapped
  // across the area.
  void FitOverflow(ControlEntry& entry);
  QSize DeviceWindowSize() const;
  void Paint();
  void Command(int id);
  void ReportFocus(QWidget* widget);
  // Takes the focus from a control without passing it on.
  void DropFocus(ControlEntry& entry);
  int IdOf(const QObject* object) const;
  // An arrow key on a radio button: moves to the group's next or previous
  // button and chooses it. True when handled.
  bool MoveInRadioGroup(QWidget* widget, int key);
  ControlEntry* Entry(int id);
  const ControlEntry* Entry(int id) const;

  const DialogTemplate& template_;
  Dialog* dialog_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  ClientArea* client_ = nullptr;
  std::map<int, ControlEntry> controls_;
  std::vector<Placed> placed_;
  QFont desktopFont_;
  double fontScale_ = 1.0;  // the desktop font's layout scale at zoom 100
  double scale_ = 1.0;
  int zoomPercent_ = 100;
  Size logicalWindow_;  // in layout pixels, menu bar included
  int logicalMenuHeight_ = 0;
  std::map<int, MenuCommand> menuCommands_;
  std::vector<DrawOp> ops_;
  int focusReported_ = 0;
  int paintCount_ = 0;
  bool paintPending_ = false;
  bool ended_ = false;
  bool shownReported_ = false;
  int layoutCount_ = 0;
  QSize requestedSize_;           // the size the window last gave itself
  bool resizing_ = false;         // the window is resizing itself
  bool clientPainted_ = false;    // the client area has been painted once
  QTimer* zoomReport_ = nullptr;  // tells the dialog a zoom the user chose
  // Tells a screen reader what the program changed in the controls.
  ChangeAnnouncer announcer_{this};
};

}  // namespace holvinde
