/*
 * Emulates a dialog window in memory. The constructor builds a state for each control and menu
 * item from the dialog template and its menu, and Open attaches a Dialog and runs its start-up
 * callbacks. The action methods then call the dialog's handlers the way the platform would. Each
 * action first checks that the window has not ended and that its target is usable. After each
 * handler, FinishEvent destroys and detaches a dialog that called EndDialog. Paint runs OnPaint
 * against a recording Canvas, and the zoom, screen area and position model fitting and clamping on
 * a virtual screen.
 */
#include "headless/HeadlessWindow.h"

#include <algorithm>
#include <stdexcept>

#include "core/resources/MenuTemplate.h"
#include "core/resources/ResourceIds.h"
#include "headless/HeadlessServices.h"
#include "headless/ImageFileProbe.h"
#include "platform/Dialog.h"
#include "platform/RadioGroups.h"

namespace holvinde {

// Turns each draw call into a DrawOp appended to the window's ops_, which it holds by reference,
// so it must not outlive that vector. The scaled and column variants reuse the simpler call and
// then fill in extra fields on the op just pushed.
class HeadlessWindow::Recorder : public Canvas {
 public:
  explicit Recorder(std::vector<DrawOp>& ops) : ops_(ops) {}
  void DrawBitmap(int anchorId, int x, int y, int bitmapId) override {
    DrawOp op;
    op.kind = DrawOp::Kind::Bitmap;
    op.anchorId = anchorId;
    op.x = x;
    op.y = y;
    op.bitmapId = bitmapId;
    ops_.push_back(op);
  }
  void DrawBitmapScaled(int anchorId, int x, int y, int bitmapId, double scale) override {
    DrawBitmap(anchorId, x, y, bitmapId);
    ops_.back().scale = scale;
  }
  void DrawBitmapColumns(int anchorId, int x, int y, int bitmapId, int partX, int partWidth,
                         double scale) override {
    DrawBitmapScaled(anchorId, x, y, bitmapId, scale);
    ops_.back().partX = partX;
    ops_.back().partWidth = partWidth;
  }
  // A file is drawn only when ProbeBitmapFile reads a size from it; otherwise false is returned
  // and no op is recorded.
  bool DrawImageFile(int anchorId, int x, int y, const std::string& path) override {
    const auto size = ProbeBitmapFile(path);
    if (!size) return false;
    DrawOp op;
    op.kind = DrawOp::Kind::ImageFile;
    op.anchorId = anchorId;
    op.x = x;
    op.y = y;
    op.path = path;
    op.width = size->width;
    op.height = size->height;
    ops_.push_back(op);
    return true;
  }
  bool DrawImageFileColumns(int anchorId, int x, int y, const std::string& path, int partX,
                            int partWidth, double scale) override {
    // `!(scale > 0)` also rejects NaN. ops_.back() is touched only after DrawImageFile has pushed
    // an op.
    if (!(scale > 0) || partWidth <= 0 || !DrawImageFile(anchorId, x, y, path)) return false;
    ops_.back().scale = scale;
    ops_.back().partX = partX;
    ops_.back().partWidth = partWidth;
    return true;
  }
  void DrawMarkFrame(int anchorId, const Rect& rect) override {
    DrawOp op;
    op.kind = DrawOp::Kind::MarkFrame;
    op.anchorId = anchorId;
    op.x = rect.x;
    op.y = rect.y;
    op.width = rect.width;
    op.height = rect.height;
    ops_.push_back(op);
  }

 private:
  std::vector<DrawOp>& ops_;
};

HeadlessWindow::HeadlessWindow(const DialogTemplate& dialogTemplate, HeadlessServices& services)
    : template_(dialogTemplate), services_(services) {
  // Controls with the kStatic id get no state, so State, Mutable and the setters throw for that
  // id, and Usable is false for it.
  for (const auto& control : template_.controls) {
    if (control.id == ids::kStatic) continue;
    ControlState state;
    state.kind = control.kind;
    state.text = control.text;
    state.wraps = control.kind == ControlKind::StaticText && (control.style & kStyleWrap) != 0;
    state.rect = DialogRectToPixels(control.x, control.y, control.width, control.height,
                                    template_.fontPoints);
    controls_[control.id] = state;
  }
  // size_ is the client size at zoom 100 in layout pixels; OuterSize and ResizeByUser scale from
  // it.
  const Rect client =
      DialogRectToPixels(0, 0, template_.width, template_.height, template_.fontPoints);
  size_ = {client.width, client.height};
  // With no menu found, menu_ stays empty, so every MenuCommand returns false and every menu query
  // reads unchecked, disabled and hidden.
  if (const auto* menu = FindMenu(template_.menuId)) {
    ForEachCommand(*menu, [this](const MenuItem& item) {
      menu_[item.command] = MenuState{item.checked, !item.greyed, item.Checkable(), item.text};
    });
  }
}

Size HeadlessWindow::OuterSize(int percent) const {
  // Rounds to the nearest pixel: a width of 301 at 125% gives (37625 + 50) / 100 = 376.
  return {(size_.width * percent + 50) / 100, (size_.height * percent + 50) / 100};
}

Rect HeadlessWindow::ScreenRect() const {
  const Size outer = OuterSize(Zoom());
  return {left_, top_, outer.width, outer.height};
}

// Steps down one percent at a time until the outer size fits, stopping at kSmallestZoom even if it
// still does not fit. A request below kSmallestZoom comes back unchanged. Example: size 400×300,
// area 500×400, request 150: the width of 600 is too wide, and at 125 the width is (50000 + 50) /
// 100 = 500 and the height is 375, so 125 is returned.
int HeadlessWindow::FittingZoom(int percent) const {
  if (!screenArea_) return percent;
  // Wide enough for the template's full width, so the window still fits
  // when the large text panel is shown.
  const Rect full =
      DialogRectToPixels(0, 0, template_.width, template_.height, template_.fontPoints);
  int fitting = percent;
  for (; fitting > kSmallestZoom; --fitting) {
    const Size outer = OuterSize(fitting);
    if ((std::max(size_.width, full.width) * fitting + 50) / 100 <= screenArea_->width &&
        outer.height <= screenArea_->height)
      break;
  }
  return fitting;
}

void HeadlessWindow::KeepOnScreen() {
  if (!screenArea_) return;
  const Rect outer = ScreenRect();
  const Rect& area = *screenArea_;
  // Clamps the corner into the area; when the window is larger than the area, the max puts it at
  // the area's top-left. Example: area x 0 width 1000, window at 900 width 300 gives min(900, 700)
  // = 700.
  left_ = std::max(area.x, std::min(outer.x, area.x + area.width - outer.width));
  top_ = std::max(area.y, std::min(outer.y, area.y + area.height - outer.height));
}

void HeadlessWindow::SetZoom(int percent) {
  if (!dialog_) {
    // Before the window is made: the zoom it is made at.
    zoomGiven_ = true;
    Window::SetZoom(percent);
    return;
  }
  // After opening, an unchanged zoom costs no layout, and a changed one counts one and re-clamps.
  // Unlike ResizeByUser, this path does not call OnZoomChanged.
  if (percent == Zoom()) return;
  Window::SetZoom(percent);
  ++layouts_;
  KeepOnScreen();
}

void HeadlessWindow::ResizeByUser(int width, int height) {
  // The zoom is the smaller of the truncated width and height ratios, clamped to the zoom range.
  // For example, with size 400×300, a drag to 600×390 gives min(150, 130) = 130.
  const int percent =
      std::max(kSmallestZoom,
               std::min({kLargestZoom, width * 100 / size_.width, height * 100 / size_.height}));
  // This has no effect before Open. The dialog hears the new zoom, and FinishEvent handles an end
  // requested inside that handler.
  if (percent == Zoom() || !dialog_) return;
  Window::SetZoom(percent);
  ++layouts_;
  dialog_->OnZoomChanged(percent);
  FinishEvent();
}

HeadlessWindow::~HeadlessWindow() {
  // A dialog not already destroyed by FinishEvent is destroyed and detached here, so it is not
  // left attached to a window that is gone.
  if (dialog_ && !destroyed_) {
    dialog_->OnDestroy();
    dialog_->Detach();
  }
}

void HeadlessWindow::Open(Dialog& dialog) {
  dialog_ = &dialog;
  // The zoom is settled before Attach and OnInitDialog, so the dialog sees its final zoom, and
  // creation counts as the one layout.
  if (!zoomGiven_) Window::SetZoom(FittingZoom(dialog.InitialZoom()));
  layouts_ = 1;
  KeepOnScreen();
  dialog.Attach(this);
  const bool defaultFocus = dialog.OnInitDialog();
  // The default focus goes to the first focusable, usable control in template order, but only if
  // OnInitDialog returned true and set no focus itself. focus_ is written directly, so an edit box
  // gets no OnSetFocus here.
  if (defaultFocus && focus_ == 0) {
    for (const auto& control : template_.controls) {
      const bool focusable =
          control.kind != ControlKind::StaticText && control.kind != ControlKind::GroupBox &&
          control.kind != ControlKind::Picture && control.kind != ControlKind::Icon;
      if (focusable && Usable(control.id)) {
        focus_ = control.id;
        break;
      }
    }
  }
  invalid_ = true;
  // OnInitDialog may have ended the dialog, in which case it is destroyed here and never reported
  // shown.
  FinishEvent();
  // The headless window is "on the screen" as soon as it is made.
  if (!ended_) {
    shown_ = true;
    dialog.OnWindowShown();
    FinishEvent();
  }
}

// Unknown ids throw; Usable below is the non-throwing check that the action methods use.
const HeadlessWindow::ControlState& HeadlessWindow::State(int id) const {
  const auto it = controls_.find(id);
  if (it == controls_.end()) throw std::out_of_range("no control " + std::to_string(id));
  return it->second;
}

HeadlessWindow::ControlState& HeadlessWindow::Mutable(int id) {
  const auto it = controls_.find(id);
  if (it == controls_.end()) throw std::out_of_range("no control " + std::to_string(id));
  return it->second;
}

bool HeadlessWindow::Usable(int id) const {
  const auto it = controls_.find(id);
  return it != controls_.end() && it->second.visible && it->second.enabled;
}

// destroyed_ makes the destruction happen once, whether from a later event or the destructor.
void HeadlessWindow::FinishEvent() {
  if (ended_ && !destroyed_ && dialog_) {
    destroyed_ = true;
    dialog_->OnDestroy();
    dialog_->Detach();
  }
}

bool HeadlessWindow::Click(int id) {
  if (ended_ || !dialog_ || !Usable(id)) return false;
  dialog_->OnMouseDown();
  ControlState& state = Mutable(id);
  // The checked state changes before DispatchCommand, so the handler reads the new value. A radio
  // click unchecks every other member of its group.
  if (state.kind == ControlKind::RadioButton) {
    for (int member : RadioGroupOf(template_, id)) Mutable(member).checked = member == id;
  } else if (state.kind == ControlKind::CheckBox) {
    state.checked = !state.checked;
  }
  // Static text and pictures do not take the focus.
  if (state.kind != ControlKind::StaticText && state.kind != ControlKind::Picture) SetFocus(id);
  dialog_->DispatchCommand(id);
  FinishEvent();
  return true;
}

bool HeadlessWindow::DoubleClick(int id) {
  if (!Click(id)) return false;
  // If the click ended the dialog, OnDoubleClick is skipped but the action still counts as taken.
  if (ended_) return true;
  dialog_->OnDoubleClick(id);
  FinishEvent();
  return true;
}

bool HeadlessWindow::MenuCommand(int command) {
  if (ended_ || !dialog_) return false;
  const auto it = menu_.find(command);
  if (it == menu_.end() || !it->second.enabled || !it->second.visible) return false;
  dialog_->DispatchCommand(command);
  FinishEvent();
  return true;
}

bool HeadlessWindow::ClickInto(int id) {
  if (ended_ || !dialog_ || !Usable(id)) return false;
  dialog_->OnMouseDown();
  SetFocus(id);
  FinishEvent();
  return true;
}

bool HeadlessWindow::KeyDown(const KeyEvent& key) {
  if (ended_ || !dialog_) return false;
  // The dialog gets the first chance at the key. Otherwise Return sends OK, Escape sends Cancel,
  // F1 returns what OnHelp returns, and any other key is not consumed.
  bool consumed = dialog_->PreTranslateKey(key);
  if (!consumed) {
    if (key.key == keys::kReturn) {
      dialog_->DispatchCommand(kResultOk);
      consumed = true;
    } else if (key.key == keys::kEscape) {
      dialog_->DispatchCommand(kResultCancel);
      consumed = true;
    } else if (key.key == keys::kF1) {
      consumed = dialog_->OnHelp();
    }
  }
  FinishEvent();
  return consumed;
}

bool HeadlessWindow::MouseDown(int x, int y) {
  if (ended_ || !dialog_) return false;
  dialog_->OnMouseDown();
  dialog_->OnLButtonDown(x, y);
  FinishEvent();
  return true;
}

bool HeadlessWindow::TypeText(int id, const std::string& text) {
  if (ended_ || !dialog_ || !Usable(id)) return false;
  // The focus moves first, so an edit box hears OnSetFocus before OnEditChange. The whole text is
  // replaced rather than appended to.
  SetFocus(id);
  Mutable(id).text = text;
  dialog_->OnEditChange(id);
  FinishEvent();
  return true;
}

bool HeadlessWindow::SelectListItem(int id, int index) {
  if (ended_ || !dialog_ || !Usable(id)) return false;
  ControlState& state = Mutable(id);
  // Rows out of range and title rows are refused before any handler runs. No command is dispatched
  // for the new selection; the dialog hears only the mouse press.
  if (index < 0 || index >= static_cast<int>(state.items.size())) return false;
  if (std::find(state.titles.begin(), state.titles.end(), index) != state.titles.end())
    return false;
  dialog_->OnMouseDown();
  SetFocus(id);
  state.selection = index;
  FinishEvent();
  return true;
}

void HeadlessWindow::Close() {
  if (ended_ || !dialog_) return;
  dialog_->DispatchCommand(kResultCancel);
  FinishEvent();
}

const std::vector<DrawOp>& HeadlessWindow::Paint() {
  invalid_ = false;
  // The ops are cleared first, so an ended or unattached window returns an empty list and does not
  // add to paintCount_.
  ops_.clear();
  if (dialog_ && !ended_) {
    Recorder recorder(ops_);
    dialog_->OnPaint(recorder);
    ++paintCount_;
    FinishEvent();
  }
  return ops_;
}

bool HeadlessWindow::PaintIfInvalid() {
  if (!invalid_) return false;
  Paint();
  return true;
}

void HeadlessWindow::SetText(int id, const std::string& text) {
  Mutable(id).text = text;
}
std::string HeadlessWindow::Text(int id) const {
  return State(id).text;
}

void HeadlessWindow::Show(int id, bool visible) {
  Mutable(id).visible = visible;
  // Hiding or disabling the focused control leaves no control focused.
  if (!visible && focus_ == id) focus_ = 0;
}
bool HeadlessWindow::IsVisible(int id) const {
  return State(id).visible;
}

void HeadlessWindow::Enable(int id, bool enabled) {
  Mutable(id).enabled = enabled;
  if (!enabled && focus_ == id) focus_ = 0;
}
bool HeadlessWindow::IsEnabled(int id) const {
  return State(id).enabled;
}

void HeadlessWindow::SetFocus(int id) {
  // State throws for an unknown id before the focus changes. Focusing the already focused control
  // does not notify again.
  const ControlState& state = State(id);
  if (focus_ == id) return;
  focus_ = id;
  // A text box reports the focus it gains, whoever moved it there.
  if (state.kind == ControlKind::EditBox && dialog_ && !ended_) dialog_->OnSetFocus(id);
}

Rect HeadlessWindow::ControlRect(int id) const {
  return State(id).rect;
}

void HeadlessWindow::ResizeControl(int id, int width, int height) {
  ControlState& state = Mutable(id);
  state.rect.width = width;
  state.rect.height = height;
}

void HeadlessWindow::SetFrame(int id, bool framed) {
  Mutable(id).framed = framed;
}
bool HeadlessWindow::HasFrame(int id) const {
  return State(id).framed;
}
void HeadlessWindow::SetChecked(int id, bool checked) {
  Mutable(id).checked = checked;
}
bool HeadlessWindow::IsChecked(int id) const {
  return State(id).checked;
}
void HeadlessWindow::SetControlFont(int id, const FontSpec& font) {
  Mutable(id).font = font;
}

void HeadlessWindow::SetListItems(int id, const std::vector<std::string>& items) {
  ControlState& state = Mutable(id);
  state.items = items;
  // New items clear the title rows and the selection.
  state.titles.clear();
  state.selection = -1;
}
int HeadlessWindow::ListSelection(int id) const {
  return State(id).selection;
}
void HeadlessWindow::SetListSelection(int id, int index) {
  ControlState& state = Mutable(id);
  const bool title =
      std::find(state.titles.begin(), state.titles.end(), index) != state.titles.end();
  // Example: with 3 items and titles {0}, index 0 gives -1, index 2 gives 2, and index 5 gives -1.
  state.selection =
      index >= 0 && index < static_cast<int>(state.items.size()) && !title ? index : -1;
}
void HeadlessWindow::SetListTitles(int id, const std::vector<int>& rows) {
  ControlState& state = Mutable(id);
  state.titles = rows;
  // A selection that becomes a title row is dropped.
  if (std::find(rows.begin(), rows.end(), state.selection) != rows.end()) state.selection = -1;
}

void HeadlessWindow::SetDescription(int id, const std::string& text) {
  Mutable(id).description = text;
}

void HeadlessWindow::SetMeter(int id, const MeterReading& reading) {
  Mutable(id).meter = reading;
}

// As in the real window, only an item the menu lets carry a check mark
// takes one.
void HeadlessWindow::CheckMenuItem(int command, bool checked) {
  const auto it = menu_.find(command);
  // Unknown commands are ignored here and in the other menu setters.
  if (it != menu_.end() && it->second.checkable) it->second.checked = checked;
}

bool HeadlessWindow::IsMenuItemChecked(int command) const {
  const auto it = menu_.find(command);
  return it != menu_.end() && it->second.checked;
}

void HeadlessWindow::EnableMenuItem(int command, bool enabled) {
  const auto it = menu_.find(command);
  if (it != menu_.end()) it->second.enabled = enabled;
}

bool HeadlessWindow::IsMenuItemEnabled(int command) const {
  const auto it = menu_.find(command);
  return it != menu_.end() && it->second.enabled;
}

void HeadlessWindow::SetMenuItemText(int command, const std::string& text) {
  const auto it = menu_.find(command);
  if (it != menu_.end()) it->second.text = text;
}

std::string HeadlessWindow::MenuItemText(int command) const {
  const auto it = menu_.find(command);
  // An unknown command has empty text.
  return it == menu_.end() ? std::string() : it->second.text;
}

void HeadlessWindow::ShowMenuItem(int command, bool visible) {
  const auto it = menu_.find(command);
  if (it != menu_.end()) it->second.visible = visible;
}

bool HeadlessWindow::IsMenuItemVisible(int command) const {
  const auto it = menu_.find(command);
  return it != menu_.end() && it->second.visible;
}

void HeadlessWindow::EndDialog(int result) {
  // Only the first result is kept. The dialog is destroyed at the next FinishEvent, so the running
  // handler finishes with the dialog still attached.
  if (ended_) return;
  ended_ = true;
  result_ = result;
}

}  // namespace holvinde
