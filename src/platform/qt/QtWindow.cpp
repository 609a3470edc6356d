/*
 * Builds a Qt dialog from a dialog template and serves it to a Dialog through the Window
 * interface. The constructor makes the menu bar, the client area and one widget per template
 * control; controls are kept by id in controls_ with the text last set, and menu actions by
 * command in actions_. An application-wide event filter turns key presses, double clicks and focus
 * changes into Dialog calls, and widget signals become commands through Command. Invalidate queues
 * a single Paint, which runs the dialog's OnPaint through a recorder of draw operations and images
 * for the client area. Once EndDialog sets ended_, events, commands and paints stop reaching the
 * dialog; only the destructor still calls OnDestroy and Detach.
 */
#include "platform/qt/QtWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/Dialog.h"
#include "platform/Keys.h"
#include "platform/RadioGroups.h"
#include "platform/qt/QtText.h"
#include "resources/BitmapResources.h"
#include "resources/MenuTemplate.h"
#include "resources/ResourceIds.h"

namespace holvinde {

namespace {

// A dynamic property that tags each control widget with its template id; IdOf walks up the parents
// to find it.
constexpr const char* kIdProperty = "controlId";
// The pixel size of the 8-point dialog font; larger fonts in proportion.
constexpr int kFontPixels = 10;

// Our key codes from Qt's: letters and digits by their upper-case
// character, keypad digits and signs apart from the main keys.
int KeyCode(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = (event.modifiers() & Qt::KeypadModifier) != 0;
  // The keypad is checked first, so keypad digits, plus and minus get numpad codes rather than '0'
  // to '9'.
  if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return keys::kNumpad0 + (key - Qt::Key_0);
  if (keypad && key == Qt::Key_Plus) return keys::kAdd;
  if (keypad && key == Qt::Key_Minus) return keys::kSubtract;
  // Qt reports letter keys the same with or without Shift, so 'A' to 'Z' covers both cases; Shift
  // travels separately in KeyEvent.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return keys::kReturn;
    case Qt::Key_Escape:
      return keys::kEscape;
    case Qt::Key_PageUp:
      return keys::kPageUp;
    case Qt::Key_PageDown:
      return keys::kPageDown;
    case Qt::Key_F1:
      return keys::kF1;
    case Qt::Key_F5:
      return keys::kF5;
    // Any other key becomes 0, which eventFilter never offers to PreTranslateKey.
    default:
      return 0;
  }
}

// Radio buttons and check boxes are made as wide as their caption needs when
// the template is narrower than this platform's font; in a row of radio
// buttons (the note buttons) the caption is set more compactly instead, so
// neighbours never overlap.
void FitCaption(const ControlTemplate& layout, QWidget* widget) {
  // A wrapped text that needs more lines than its box holds in this font is
  // set a little smaller rather than cut off at the bottom.
  if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap()) {
    QFont smaller = label->font();
    // Shrinks one pixel at a time and stops at 8 pixels or once the wrapped height fits; a font
    // sized in points reports a pixel size of -1 and is never shrunk.
    while (smaller.pixelSize() > 8 && label->heightForWidth(label->width()) > label->height()) {
      smaller.setPixelSize(smaller.pixelSize() - 1);
      label->setFont(smaller);
    }
    return;
  }
  if (layout.kind != ControlKind::RadioButton && layout.kind != ControlKind::CheckBox) return;
  // At 24 dialog units or less the compact setting applies; its style sheet names only
  // QRadioButton, so a narrow check box gets only the smaller font and the width.
  if (layout.width <= 24) {
    QFont compact = widget->font();
    compact.setPixelSize(9);
    widget->setFont(compact);
    widget->setStyleSheet(
        "QRadioButton { spacing: 1px; } QRadioButton::indicator { width: 8px; height: 8px; }");
    // Up to the next measure of the staff above, 37 pixels on.
    widget->resize(37, widget->height());
    return;
  }
  // Otherwise the width only grows to the size hint, never shrinks, and the template height stays.
  widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
}

// The style sheet SetFrame applies; an empty sheet removes it again.
const char* kFramedStyle =
    "QPushButton { border: 3px outset #606060; background: #d4d4d4; padding: 1px; }";

}  // namespace

QtWindow::QtWindow(const DialogTemplate& dialogTemplate, QWidget* owner)
    : QDialog(owner), template_(dialogTemplate) {
  setObjectName("dialog_" + QString::number(template_.id));
  setWindowTitle(BytesToQString(template_.caption));
  // Window and Base are both grey, so the client area and edit backgrounds match.
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  grey.setColor(QPalette::Base, QColor(192, 192, 192));
  // Disabled captions in dark grey: the style's own light grey would vanish
  // on the grey background.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    grey.setColor(QPalette::Disabled, role, QColor(112, 112, 112));
  setPalette(grey);
  QFont font(BytesToQString(template_.fontFace));
  font.setStyleHint(QFont::SansSerif);
  // A template at kDialogFontPoints gets 10 pixels and one at twice that size gets 20; integer
  // division truncates anything in between.
  font.setPixelSize(kFontPixels * template_.fontPoints / kDialogFontPoints);
  setFont(font);
  // The menu is made first so its height is known when the client area is placed below it.
  CreateMenu();
  client_ = new ClientArea(this);
  const Rect client =
      DialogRectToPixels(0, 0, template_.width, template_.height, template_.fontPoints);
  // Without a menu the client area starts at the top of the window.
  const int top = menuBar_ ? menuBar_->sizeHint().height() : 0;
  if (menuBar_) menuBar_->setGeometry(0, 0, client.width, top);
  client_->setGeometry(0, top, client.width, client.height);
  client_->onLeftButtonDown = [this](int x, int y) {
    if (dialog_ && !ended_) dialog_->OnLButtonDown(x, y);
  };
  // Controls are made after client_, which is their parent.
  CreateControls();
  // Fixed at the menu bar height plus the template's client size in pixels, so the user cannot
  // resize the window.
  setFixedSize(client.width, client.height + top);
  // Installed on the whole application, so key presses reach eventFilter before the focused widget
  // handles them.
  qApp->installEventFilter(this);
}

QtWindow::~QtWindow() {
  // The filter is removed first; the dialog is told and detached even after EndDialog.
  qApp->removeEventFilter(this);
  if (dialog_) {
    dialog_->OnDestroy();
    dialog_->Detach();
  }
}

void QtWindow::CreateMenu() {
  const auto* menu = FindMenu(template_.menuId);
  if (!menu) return;
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName("menubar");
  // Held in a std::function so the lambda can call itself for nested submenus.
  std::function<void(QMenu*, const std::vector<MenuItem>&)> fill = [&](QMenu* into,
                                                                       const auto& items) {
    for (const auto& item : items) {
      if (item.separator) {
        into->addSeparator();
      } else if (!item.items.empty()) {
        fill(into->addMenu(BytesToQString(item.text)), item.items);
      } else {
        QAction* action = into->addAction(BytesToQString(item.text));
        action->setObjectName("command_" + QString::number(item.command));
        // Only items checked in the template start checkable; CheckMenuItem makes others checkable
        // when they are first checked.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        action->setEnabled(!item.greyed);
        const int command = item.command;
        // The command is copied into the lambda, which runs long after this loop.
        connect(action, &QAction::triggered, this, [this, command] { Command(command); });
        actions_[command] = action;
      }
    }
  };
  for (const auto& popup : *menu) {
    QMenu* top = menuBar_->addMenu(BytesToQString(popup.text));
    // '&' mnemonic markers are removed from the name, so "&File" gives "menu_File".
    top->setObjectName("menu_" + QString(popup.text.c_str()).remove('&'));
    fill(top, popup.items);
  }
}

void QtWindow::CreateControls() {
  int staticIndex = 0;
  for (const auto& layout : template_.controls) {
    // Static texts share one id, so they get running numbers for their object names and are left
    // out of controls_.
    QWidget* widget = CreateControl(layout, layout.id == ids::kStatic ? staticIndex++ : 0);
    const Rect r =
        DialogRectToPixels(layout.x, layout.y, layout.width, layout.height, template_.fontPoints);
    widget->setGeometry(r.x, r.y, r.width, r.height);
    // Fitting comes after the template geometry is set, since FitCaption starts from that size.
    FitCaption(layout, widget);
    // A bitmap control takes the size of its bitmap.
    if (auto* label = qobject_cast<QLabel*>(widget); label && layout.bitmapId != 0)
      label->resize(label->pixmap().size());
    widget->setProperty(kIdProperty, layout.id);
    widget->show();
    // A later control with the same id replaces the earlier entry.
    if (layout.id != ids::kStatic)
      controls_[layout.id] = ControlEntry{&layout, widget, layout.text};
  }
  // Group boxes go to the back so the controls inside them stay usable.
  for (auto& [id, entry] : controls_)
    if (entry.layout->kind == ControlKind::GroupBox) entry.widget->lower();
  // This also lowers group boxes without an id, which are not in controls_.
  for (QGroupBox* box : client_->findChildren<QGroupBox*>()) box->lower();
}

QWidget* QtWindow::CreateControl(const ControlTemplate& layout, int staticIndex) {
  const QString name = layout.id == ids::kStatic ? "static_" + QString::number(staticIndex)
                                                 : "control_" + QString::number(layout.id);
  QWidget* widget = nullptr;
  const QString text = BytesToQString(layout.text);
  const int id = layout.id;
  switch (layout.kind) {
    case ControlKind::GroupBox:
      // Transparent to the mouse, so clicks reach the controls inside the box.
      widget = new QGroupBox(LabelText(layout.text), client_);
      widget->setAttribute(Qt::WA_TransparentForMouseEvents);
      break;
    case ControlKind::RadioButton: {
      auto* radio = new QRadioButton(text, client_);
      // Exclusivity comes from the template's radio groups instead of Qt's grouping of siblings: a
      // click checks the clicked member and clears the others before the command is sent.
      radio->setAutoExclusive(false);
      connect(radio, &QRadioButton::clicked, this, [this, id] {
        for (int member : RadioGroupOf(template_, id)) SetChecked(member, member == id);
        Command(id);
      });
      widget = radio;
      break;
    }
    case ControlKind::CheckBox: {
      auto* check = new QCheckBox(text, client_);
      connect(check, &QCheckBox::clicked, this, [this, id] { Command(id); });
      widget = check;
      break;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
      auto* button = new QPushButton(text, client_);
      // Without auto-default, focusing a button does not make Return press it; eventFilter turns
      // Return into the OK command.
      button->setAutoDefault(false);
      button->setDefault(layout.kind == ControlKind::DefaultPushButton);
      connect(button, &QPushButton::clicked, this, [this, id] { Command(id); });
      if ((layout.style & kStyleNotify) != 0) button->installEventFilter(this);
      widget = button;
      break;
    }
    case ControlKind::StaticText: {
      auto* label = new QLabel(LabelText(layout.text), client_);
      // Boxes taller than 10 dialog units wrap, which also lets FitCaption shrink their font.
      label->setWordWrap(layout.height > 10);
      label->setAlignment(((layout.style & kStyleCentred) != 0 ? Qt::AlignHCenter : Qt::AlignLeft) |
                          Qt::AlignTop);
      widget = label;
      break;
    }
    case ControlKind::EditBox:
      // Multi-line boxes have no textEdited handler, so typing in them does not change the stored
      // bytes.
      if ((layout.style & kStyleMultiLine) != 0) {
        auto* edit = new QPlainTextEdit(text, client_);
        edit->setReadOnly((layout.style & kStyleReadOnly) != 0);
        edit->setVerticalScrollBarPolicy(
            (layout.style & kStyleVScroll) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if ((layout.style & kStyleNoBorder) != 0) edit->setFrameShape(QFrame::NoFrame);
        widget = edit;
      } else {
        auto* edit = new QLineEdit(text, client_);
        edit->setReadOnly((layout.style & kStyleReadOnly) != 0);
        // What the user types is the control's text from now on.
        connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& typed) {
          // Qt emits textEdited only for typing, not for setText, so SetText does not come back
          // here.
          if (ControlEntry* entry = Entry(id)) entry->bytes = typed.toUtf8().toStdString();
          if (dialog_ && !ended_) dialog_->OnEditChange(id);
        });
        widget = edit;
      }
      break;
    case ControlKind::ListBox: {
      auto* list = new QListWidget(client_);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      // The application palette instead of the window's grey, so the list keeps its normal
      // background.
      list->setPalette(QApplication::palette());
      connect(list, &QListWidget::itemDoubleClicked, this, [this, id] {
        if (dialog_ && !ended_) dialog_->OnDoubleClick(id);
      });
      widget = list;
      break;
    }
    case ControlKind::Picture:
    case ControlKind::Icon: {
      // A picture that names a bitmap shows it at its own size, as a static
      // bitmap control does; others are only anchors for drawings. Clicks go
      // through to the client area.
      const auto bitmap = layout.bitmapId != 0 ? LoadBitmapResource(layout.bitmapId) : std::nullopt;
      if (bitmap) {
        auto* label = new QLabel(client_);
        label->setPixmap(QPixmap::fromImage(BitmapToImage(*bitmap, true)));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
      } else {
        widget = new QWidget(client_);
      }
      widget->setAttribute(Qt::WA_TransparentForMouseEvents);
      break;
    }
  }
  widget->setObjectName(name);
  return widget;
}

void QtWindow::Open(Dialog& dialog) {
  dialog_ = &dialog;
  // The window is attached before OnInitDialog runs.
  dialog.Attach(this);
  dialog.OnInitDialog();
  Invalidate();
}

int QtWindow::RunModal() {
  // If EndDialog already ran, for example from OnInitDialog, the stored result is returned without
  // entering exec.
  if (ended_) return result();
  return exec();
}

QWidget* QtWindow::Control(int id) const {
  const ControlEntry* entry = Entry(id);
  return entry ? entry->widget : nullptr;
}

QAction* QtWindow::MenuAction(int command) const {
  const auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

QtWindow::ControlEntry* QtWindow::Entry(int id) {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : &it->second;
}

const QtWindow::ControlEntry* QtWindow::Entry(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : &it->second;
}

int QtWindow::IdOf(const QObject* object) const {
  // Walks up from the object to the first one carrying an id, so an inner child of a control maps
  // to that control; the walk stops at the client area and gives 0 outside any control.
  for (; object; object = object->parent()) {
    const QVariant id = object->property(kIdProperty);
    if (id.isValid()) return id.toInt();
    if (object == client_) break;
  }
  return 0;
}

void QtWindow::Command(int id) {
  // Commands before Open or after EndDialog are dropped.
  if (!dialog_ || ended_) return;
  dialog_->DispatchCommand(id);
}

void QtWindow::DropFocus(ControlEntry& entry) {
  entry.widget->clearFocus();
  // Reset, so the next focus on the same control is reported again.
  focusReported_ = 0;
}

void QtWindow::ReportFocus(QWidget* widget) {
  const int id = IdOf(widget);
  // Only a change of control is reported, and only edit boxes reach OnSetFocus; focusReported_
  // still tracks every other control.
  if (id == 0 || id == focusReported_) return;
  focusReported_ = id;
  const ControlEntry* entry = Entry(id);
  if (entry && entry->layout->kind == ControlKind::EditBox && dialog_ && !ended_)
    dialog_->OnSetFocus(id);
}

bool QtWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!dialog_ || ended_) return QDialog::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  // Only direct children of the client area match; a list's double click lands on its viewport,
  // whose parent is the list, so it passes on and reaches the dialog through itemDoubleClicked.
  if (event->type() == QEvent::MouseButtonDblClick && widget && widget->parent() == client_) {
    const int id = IdOf(widget);
    // The double click is swallowed even on a disabled control, but reported only on an enabled
    // one.
    if (widget->isEnabled()) dialog_->OnDoubleClick(id);
    return true;  // the double click is reported once, not as a second click
  }
  if (event->type() == QEvent::FocusIn && widget && widget->window() == this) {
    ReportFocus(widget);
  }
  if (event->type() == QEvent::KeyPress && widget && widget->window() == this) {
    // Every key press once, on its first delivery (to the focus widget or,
    // without one, to the window), before any control sees it.
    QWidget* first = focusWidget() ? focusWidget() : this;
    // The application filter sees the same press again as it moves up to parent widgets, and those
    // later deliveries pass through untouched.
    if (widget != first) return QDialog::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const KeyEvent key{KeyCode(*keyEvent), (keyEvent->modifiers() & Qt::ShiftModifier) != 0,
                       (keyEvent->modifiers() & Qt::ControlModifier) != 0};
    // Alt combinations are the menu's mnemonics, not key presses the
    // dialog looks at.
    const bool alt = (keyEvent->modifiers() & Qt::AltModifier) != 0;
    // A true return from PreTranslateKey consumes the key; Alt keeps a key from PreTranslateKey
    // but not from the switch below.
    if (key.key != 0 && !alt && dialog_->PreTranslateKey(key)) return true;
    switch (key.key) {
      case keys::kReturn:
        // Return is OK and Escape is Cancel, whichever control has the focus, so they never reach
        // a focused button or edit.
        Command(kResultOk);
        return true;
      case keys::kEscape:
        Command(kResultCancel);
        return true;
      case keys::kF1:
        dialog_->OnHelp();
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void QtWindow::closeEvent(QCloseEvent* event) {
  // The close is refused; whether the window ends is left to the dialog's handling of Cancel.
  event->ignore();
  Command(kResultCancel);
}

void QtWindow::reject() {
  // Qt's own reject path also becomes Cancel instead of closing the window directly.
  Command(kResultCancel);
}

void QtWindow::changeEvent(QEvent* event) {
  // Minimising, maximising or restoring queues a repaint.
  if (event->type() == QEvent::WindowStateChange) Invalidate();
  QDialog::changeEvent(event);
}

void QtWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first show is reported.
  if (shownReported_) return;
  shownReported_ = true;
  // Queued, so the window is on the screen and painted before the dialog
  // hears of it.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (dialog_ && !ended_) dialog_->OnWindowShown();
      },
      Qt::QueuedConnection);
}

void QtWindow::Invalidate() {
  // Several calls before the queued Paint runs give one paint; three calls in one handler paint
  // once, and none are queued after EndDialog.
  if (paintPending_ || ended_) return;
  paintPending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { Paint(); }, Qt::QueuedConnection);
}

// Runs the dialog's paint, which sets control states and records drawings,
// then lets the client area show them.
void QtWindow::Paint() {
  // Cleared first, so an Invalidate from inside OnPaint queues another paint.
  paintPending_ = false;
  if (!dialog_ || ended_) return;
  class Recorder : public Canvas {
   public:
    Recorder(QtWindow& window, std::vector<DrawOp>& ops, std::vector<ClientArea::Picture>& pictures)
        : window_(window), ops_(ops), pictures_(pictures) {}
    void DrawBitmap(int anchorId, int x, int y, int bitmapId) override {
      const auto bitmap = LoadBitmapResource(bitmapId);
      // A bitmap that fails to load records nothing.
      if (!bitmap) return;
      Add({DrawOp::Kind::Bitmap, anchorId, x, y, bitmapId, "", bitmap->width, bitmap->height},
          BitmapToImage(*bitmap, true));
    }
    void DrawBitmapScaled(int anchorId, int x, int y, int bitmapId, double scale) override {
      const auto bitmap = LoadBitmapResource(bitmapId);
      if (!bitmap || scale <= 0) return;
      // Rounded to the nearest pixel: a 32-pixel side at scale 1.3 is 41.6, plus 0.5 gives 42.
      const int width = static_cast<int>(bitmap->width * scale + 0.5);
      const int height = static_cast<int>(bitmap->height * scale + 0.5);
      // Smoothly enlarged pixels until the pieces can be drawn as shapes.
      const QImage image =
          BitmapToImage(*bitmap, true)
              .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      // The operation keeps the scale as well as the rounded size.
      DrawOp op{DrawOp::Kind::Bitmap, anchorId, x, y, bitmapId, "", width, height};
      op.scale = scale;
      Add(op, image);
    }
    bool DrawImageFile(int anchorId, int x, int y, const std::string& path) override {
      std::error_code error;
      // An empty path, or a missing, non-regular or unreadable file, returns false with nothing
      // recorded; the error_code overload keeps filesystem errors from throwing.
      if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
      QImage image(QString::fromLocal8Bit(path.c_str()));
      if (image.isNull()) return false;
      Add({DrawOp::Kind::ImageFile, anchorId, x, y, 0, path, image.width(), image.height()}, image);
      return true;
    }

   private:
    void Add(const DrawOp& op, const QImage& image) {
      QPoint at(op.x, op.y);
      // With an anchor that exists, the position is relative to that control; otherwise it is used
      // as given in client-area pixels.
      if (op.anchorId != 0) {
        if (QWidget* anchor = window_.Control(op.anchorId)) at += anchor->pos();
      }
      // ops_ and pictures stay in step, one entry each per drawing.
      ops_.push_back(op);
      pictures_.push_back({at, image});
    }
    QtWindow& window_;
    std::vector<DrawOp>& ops_;
    std::vector<ClientArea::Picture>& pictures_;
  };
  // The last paint's operations are replaced, not added to.
  ops_.clear();
  std::vector<ClientArea::Picture> pictures;
  Recorder recorder(*this, ops_, pictures);
  dialog_->OnPaint(recorder);
  // Counted only after OnPaint returns, so it counts completed paints.
  ++paintCount_;
  client_->SetPictures(std::move(pictures));
}

void QtWindow::SetText(int id, const std::string& text) {
  ControlEntry* entry = Entry(id);
  if (!entry) return;
  // Stored as given even for widgets that show no text, such as lists and pictures, so Text
  // returns it.
  entry->bytes = text;
  QWidget* w = entry->widget;
  // Buttons are tested before labels, and group boxes last.
  if (auto* button = qobject_cast<QAbstractButton*>(w))
    button->setText(BytesToQString(text));
  else if (auto* label = qobject_cast<QLabel*>(w))
    label->setText(LabelText(text));
  else if (auto* line = qobject_cast<QLineEdit*>(w))
    line->setText(BytesToQString(text));
  else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
    // Line ends of the program's texts are CR LF; the box wants plain LF.
    edit->setPlainText(BytesToQString(text).replace("\r\n", "\n"));
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    box->setTitle(LabelText(text));
  }
}

std::string QtWindow::Text(int id) const {
  // Returns the stored bytes, not the widget's text: they change through SetText and typing in
  // single-line edits; an unknown id gives an empty string.
  const ControlEntry* entry = Entry(id);
  return entry ? entry->bytes : std::string();
}

void QtWindow::Show(int id, bool visible) {
  ControlEntry* entry = Entry(id);
  if (!entry) return;
  // Kept apart from the widget, so IsVisible reports what was asked even while the window itself
  // is hidden.
  entry->visible = visible;
  // A control that loses the focus by being hidden or disabled leaves the
  // window without a focused control; Qt would pass the focus on to the next
  // control, which would report a focus change nobody made.
  if (!visible && entry->widget->hasFocus()) DropFocus(*entry);
  entry->widget->setVisible(visible);
}

bool QtWindow::IsVisible(int id) const {
  const ControlEntry* entry = Entry(id);
  return entry && entry->visible;
}

void QtWindow::Enable(int id, bool enabled) {
  ControlEntry* entry = Entry(id);
  if (!entry) return;
  if (!enabled && entry->widget->hasFocus()) DropFocus(*entry);
  entry->widget->setEnabled(enabled);
}

bool QtWindow::IsEnabled(int id) const {
  const ControlEntry* entry = Entry(id);
  return entry && entry->widget->isEnabled();
}

void QtWindow::SetFocus(int id) {
  ControlEntry* entry = Entry(id);
  if (!entry) return;
  entry->widget->setFocus(Qt::OtherFocusReason);
  // Reported here as well; if the filter later sees FocusIn for the same control, focusReported_
  // makes it a no-op.
  ReportFocus(entry->widget);
}

int QtWindow::Focus() const {
  QWidget* focused = focusWidget();
  // Qt keeps the window's focus widget even while the window is inactive.
  return focused ? IdOf(focused) : 0;
}

Rect QtWindow::ControlRect(int id) const {
  const ControlEntry* entry = Entry(id);
  if (!entry) return {};
  // Client-area pixels, including any change by FitCaption or ResizeControl; an unknown id gives a
  // default Rect.
  const QRect r = entry->widget->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

void QtWindow::ResizeControl(int id, int width, int height) {
  if (ControlEntry* entry = Entry(id)) entry->widget->resize(width, height);
}

void QtWindow::SetFrame(int id, bool framed) {
  ControlEntry* entry = Entry(id);
  if (!entry) return;
  entry->framed = framed;
  entry->widget->setStyleSheet(framed ? kFramedStyle : "");
}

bool QtWindow::HasFrame(int id) const {
  const ControlEntry* entry = Entry(id);
  return entry && entry->framed;
}

void QtWindow::SetChecked(int id, bool checked) {
  ControlEntry* entry = Entry(id);
  if (!entry) return;
  if (auto* button = qobject_cast<QAbstractButton*>(entry->widget)) {
    // Made checkable first, since setChecked has no effect on a non-checkable button such as a
    // push button.
    button->setCheckable(true);
    button->setChecked(checked);
  }
}

bool QtWindow::IsChecked(int id) const {
  const ControlEntry* entry = Entry(id);
  const auto* button = entry ? qobject_cast<const QAbstractButton*>(entry->widget) : nullptr;
  return button && button->isChecked();
}

void QtWindow::SetListItems(int id, const std::vector<std::string>& items) {
  ControlEntry* entry = Entry(id);
  auto* list = entry ? qobject_cast<QListWidget*>(entry->widget) : nullptr;
  if (!list) return;
  list->clear();
  for (const std::string& item : items) list->addItem(BytesToQString(item));
  // No row is selected after refilling, so ListSelection returns -1 until one is chosen.
  list->setCurrentRow(-1);
}

int QtWindow::ListSelection(int id) const {
  const ControlEntry* entry = Entry(id);
  const auto* list = entry ? qobject_cast<const QListWidget*>(entry->widget) : nullptr;
  return list ? list->currentRow() : -1;
}

void QtWindow::SetListSelection(int id, int index) {
  ControlEntry* entry = Entry(id);
  auto* list = entry ? qobject_cast<QListWidget*>(entry->widget) : nullptr;
  // An index out of range, such as 5 in a list of 3, clears the selection.
  if (list) list->setCurrentRow(index >= 0 && index < list->count() ? index : -1);
}

void QtWindow::SetControlFont(int id, const FontSpec& layout) {
  ControlEntry* entry = Entry(id);
  if (!entry) return;
  QFont font(BytesToQString(layout.face));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(layout.pixelHeight);
  // Weight 700 and above is bold; anything lower, 600 included, is normal.
  font.setWeight(layout.weight >= 700 ? QFont::Bold : QFont::Normal);
  entry->widget->setFont(font);
}

Size QtWindow::WindowSize() const {
  return {width(), height()};
}

void QtWindow::ResizeWindow(int width, int height) {
  // Fixed, as in the constructor, so the user cannot resize the window; the size includes the menu
  // bar.
  setFixedSize(width, height);
}

void QtWindow::SetIcon(int iconId) {
  // An icon that fails to load leaves the current icon in place.
  if (const auto bitmap = LoadBitmapResource(iconId))
    setWindowIcon(QIcon(QPixmap::fromImage(BitmapToImage(*bitmap, true))));
}

bool QtWindow::IsMinimized() const {
  return isMinimized();
}

void QtWindow::CheckMenuItem(int command, bool checked) {
  if (QAction* action = MenuAction(command)) {
    // Checking makes the action checkable first; unchecking leaves a non-checkable action as it
    // is.
    if (checked) action->setCheckable(true);
    action->setChecked(checked);
  }
}

bool QtWindow::IsMenuItemChecked(int command) const {
  const QAction* action = MenuAction(command);
  return action && action->isChecked();
}

void QtWindow::EnableMenuItem(int command, bool enabled) {
  if (QAction* action = MenuAction(command)) action->setEnabled(enabled);
}

bool QtWindow::IsMenuItemEnabled(int command) const {
  const QAction* action = MenuAction(command);
  return action && action->isEnabled();
}

void QtWindow::EndDialog(int result) {
  // Later calls keep the first result.
  if (ended_) return;
  ended_ = true;
  setResult(result);
  // QDialog::done is called directly, so this class's reject override does not turn the end into
  // another Cancel.
  QDialog::done(result);
}

}  // namespace holvinde
