#include "qt/QtWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QGroupBox>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>

#include "core/resources/AccessibleNames.h"
#include "core/resources/ResourceIds.h"
#include "platform/Dialog.h"
#include "platform/RadioGroups.h"
#include "qt/Accessibility.h"
#include "qt/CaptionFitting.h"
#include "qt/ControlFactory.h"
#include "qt/DialogFont.h"
#include "qt/KeyMapping.h"
#include "qt/PaintRecorder.h"
#include "qt/PicturePainter.h"
#include "qt/QtText.h"
#include "qt/TunerMeter.h"
#include "qt/WindowColours.h"
#include "qt/ZoomFitting.h"

namespace holvinde {

namespace {

constexpr const char* kIdProperty = "controlId";

// A font is set only when it changes: setting it again would lay the
// widget's text out anew for nothing.
void SetFontIfChanged(QWidget* widget, const QFont& font) {
  if (!widget->testAttribute(Qt::WA_SetFont) || widget->font() != font) widget->setFont(font);
}

// An icon of one of the program's pictures, drawn sharp at a size only when
// a size is asked for, and kept.
class PictureIconEngine : public QIconEngine {
 public:
  explicit PictureIconEngine(int pictureId) : pictureId_(pictureId) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const int side = std::min(size.width(), size.height());
    if (side <= 0) return {};
    auto found = drawn_.find(side);
    if (found == drawn_.end()) {
      const QSizeF picture = PictureSize(pictureId_);
      found = drawn_.emplace(side, PicturePixmap(pictureId_, side / picture.width(), 1.0)).first;
    }
    return found->second;
  }
  // The sizes a desktop takes for the window's icon (X11's _NET_WM_ICON
  // lists each), up to the 256 pixels of large task switchers.
  QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    QList<QSize> sizes;
    for (int side : {16, 24, 32, 48, 64, 128, 256}) sizes.append(QSize(side, side));
    return sizes;
  }
  QIconEngine* clone() const override { return new PictureIconEngine(pictureId_); }
  QString key() const override { return QStringLiteral("HolvindePicture"); }

 private:
  int pictureId_;
  std::map<int, QPixmap> drawn_;
};

}  // namespace

QtWindow::QtWindow(const DialogTemplate& dialogTemplate, QWidget* owner, int zoomPercent)
    : QDialog(owner), template_(dialogTemplate) {
  InstallAccessibility();
  setObjectName("dialog_" + QString::number(template_.id));
  setWindowTitle(BytesToQString(template_.caption));
  // The window with the menu bar is the program's main window: a normal
  // window with a taskbar entry that can be minimised, maximised and
  // resized; its layout follows its size.
  if (Resizable())
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
  setPalette(ProgramWindowPalette(QApplication::palette()));
  desktopFont_ = DesktopDialogFont();
  // Large enough for the captions that keep the window's text size (the
  // note names), whatever the font.
  fontScale_ = ScaleForFullSizeCaptions(
      template_, [this](int percent) { return CaptionFontAt(percent); },
      LayoutScaleOf(desktopFont_));
  if (Resizable() && !owner) {
    // A new window comes up on the screen under the mouse pointer.
    if (QScreen* pointed = QGuiApplication::screenAt(QCursor::pos())) setScreen(pointed);
  }
  TakeZoom(std::clamp(zoomPercent, kSmallestZoom, kLargestZoom));
  setFont(CaptionFont());
  CreateMenu();
  client_ = new ClientArea(this);
  client_->onLeftButtonDown = [this](int x, int y) {
    // Back to layout pixels, as the staff's hit test counts them.
    if (dialog_ && !ended_)
      dialog_->OnLButtonDown(static_cast<int>(std::floor(x / scale_)),
                             static_cast<int>(std::floor(y / scale_)));
  };
  CreateControls();
  const Rect client =
      DialogRectToPixels(0, 0, template_.width, template_.height, template_.fontPoints);
  const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
  logicalMenuHeight_ = static_cast<int>(std::lround(menuHeight / scale_));
  logicalWindow_ = {client.width, client.height + logicalMenuHeight_};
  if (Resizable()) {
    // Never larger than the screen has room for.
    if (const int fitting = FittingZoom(zoomPercent_); fitting != zoomPercent_) TakeZoom(fitting);
    zoomReport_ = new QTimer(this);
    zoomReport_->setSingleShot(true);
    zoomReport_->setInterval(250);
    connect(zoomReport_, &QTimer::timeout, this, [this] {
      if (dialog_ && !ended_) dialog_->OnZoomChanged(zoomPercent_);
    });
  }
  Layout();
  // Where on its screen the window comes up is the desktop's choice; only a
  // window whose corner lies on another screen is brought onto its own.
  if (Resizable() && screen() && !screen()->geometry().contains(pos()))
    move(screen()->availableGeometry().topLeft());
  for (const Placed& placed : placed_) placed.widget->show();
  qApp->installEventFilter(this);
}

void QtWindow::TakeZoom(int percent) {
  zoomPercent_ = percent;
  scale_ = fontScale_ * percent / 100.0;
}

QFont QtWindow::CaptionFontAt(int percent) const {
  return ScaledFont(desktopFont_, percent / 100.0 * template_.fontPoints / kDialogFontPoints);
}

QFont QtWindow::CaptionFont() const {
  return CaptionFontAt(zoomPercent_);
}

QRect QtWindow::DeviceRect(int x, int y, int width, int height) const {
  const double unitX = 6.0 / 4.0 * template_.fontPoints / kDialogFontPoints * scale_;
  const double unitY = 13.0 / 8.0 * template_.fontPoints / kDialogFontPoints * scale_;
  const int left = static_cast<int>(std::lround(x * unitX));
  const int top = static_cast<int>(std::lround(y * unitY));
  return QRect(left, top, static_cast<int>(std::lround((x + width) * unitX)) - left,
               static_cast<int>(std::lround((y + height) * unitY)) - top);
}

QSize QtWindow::DeviceWindowSize() const {
  return DeviceWindowSizeAt(zoomPercent_);
}

int QtWindow::MenuHeightAt(int percent) const {
  if (!menuBar_) return 0;
  const int now = menuBar_->sizeHint().height();
  if (percent == zoomPercent_) return now;
  // The bar's own margins stay; its text grows with the zoom.
  return now - QFontMetrics(menuBar_->font()).height() +
         QFontMetrics(CaptionFontAt(percent)).height();
}

QSize QtWindow::DeviceWindowSizeAt(int percent) const {
  const double scale = fontScale_ * percent / 100.0;
  return {static_cast<int>(std::lround(logicalWindow_.width * scale)),
          MenuHeightAt(percent) +
              static_cast<int>(std::lround((logicalWindow_.height - logicalMenuHeight_) * scale))};
}

QSize QtWindow::FrameExtra() const {
  if (isVisible() && frameGeometry().size() != size()) return frameGeometry().size() - size();
  if (!isVisible() && Resizable()) {
    // Not yet framed: room for a title bar and thin borders.
    const int border = 4;
    return {2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border};
  }
  return {0, 0};
}

int QtWindow::FittingZoom(int percent) const {
  const QScreen* where = screen();
  if (!where) return percent;
  const QSize area = where->availableGeometry().size();
  const QSize frame = FrameExtra();
  ZoomFit fit;
  fit.areaWidth = area.width();
  fit.areaHeight = area.height();
  fit.frameWidth = frame.width();
  fit.frameHeight = frame.height();
  // Wide enough for the whole template, so the window still fits when the
  // large text panel is shown.
  fit.layoutWidth = std::max(
      logicalWindow_.width,
      DialogRectToPixels(0, 0, template_.width, template_.height, template_.fontPoints).width);
  // The client area's height as DeviceWindowSizeAt counts it.
  fit.bodyHeight = logicalWindow_.height - logicalMenuHeight_;
  fit.fontScale = fontScale_;
  // The menu bar is at least its margins tall, whatever its text.
  fit.leastMenuHeight =
      menuBar_ ? menuBar_->sizeHint().height() - QFontMetrics(menuBar_->font()).height() : 0;
  // At another zoom the menu bar's height is an estimate: its margins round
  // by a pixel either way with the font's size, so a pixel is allowed for,
  // and the zoom found before the window's first layout holds after it.
  return LargestFittingZoom(fit, std::min(percent, kLargestZoom), kSmallestZoom, [this](int zoom) {
    return MenuHeightAt(zoom) + (zoom == zoomPercent_ ? 0 : 1);
  });
}

void QtWindow::KeepOnScreen() {
  if (!Resizable() || isMinimized() || isMaximized()) return;
  const QScreen* where = screen();
  if (!where) return;
  const QRect area = where->availableGeometry();
  const QRect outer(frameGeometry().topLeft(), size() + FrameExtra());
  const int left = std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width()));
  const int top = std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height()));
  if (left != outer.left() || top != outer.top()) move(left, top);
}

void QtWindow::Layout(bool keepWindowSize) {
  ++layoutCount_;
  const QFont font = CaptionFont();
  SetFontIfChanged(this, font);
  if (menuBar_) {
    SetFontIfChanged(menuBar_, font);
    for (QMenu* menu : menuBar_->findChildren<QMenu*>()) SetFontIfChanged(menu, font);
  }
  client_->SetPictureScale(scale_);
  for (const Placed& placed : placed_) PlaceControl(placed);
  const QSize size = DeviceWindowSize();
  if (!Resizable()) {
    setFixedSize(size);
  } else {
    resizing_ = true;
    SetSmallestSize();
    if (!keepWindowSize) {
      requestedSize_ = size;
      resize(size);
    }
    resizing_ = false;
  }
  PlaceClient();
}

void QtWindow::SetSmallestSize() {
  // The layout at the smallest zoom measures the menu bar in a font of its
  // own; that font is loaded once the window is on the screen, not before
  // its first paint.
  if (!clientPainted_) return;
  const bool wasResizing = resizing_;
  resizing_ = true;
  setMinimumSize(DeviceWindowSizeAt(kSmallestZoom));
  resizing_ = wasResizing;
}

void QtWindow::PlaceClient() {
  const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
  const QRect client = DeviceRect(0, 0, template_.width, template_.height);
  const QSize natural = DeviceWindowSize();
  // A window narrower than the template (the large text panel hidden) shows
  // only that part of it, in the margins too.
  const QSize shown(std::min(client.width(), natural.width()),
                    std::min(client.height(), natural.height() - menuHeight));
  // Room beyond the layout's own size is shared out evenly on both sides.
  const int marginX = std::max(0, (width() - shown.width()) / 2);
  const int marginY = std::max(0, (height() - menuHeight - shown.height()) / 2);
  if (menuBar_) menuBar_->setGeometry(0, 0, std::max(width(), client.width()), menuHeight);
  client_->setGeometry(marginX, menuHeight + marginY, shown.width(), shown.height());
}

void QtWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (!Resizable() || resizing_) return;
  if (event->size() == requestedSize_) {
    PlaceClient();
    return;
  }
  FollowWindowSize(event->size());
}

void QtWindow::FollowWindowSize(const QSize& size) {
  // The largest whole percent at which the layout fits the size; half a
  // pixel of leeway, as the window's own sizes are rounded.
  const auto fits = [&](int menuHeight) {
    const double across = (size.width() + 0.5) * 100.0 / (logicalWindow_.width * fontScale_);
    const double down = (size.height() - menuHeight + 0.5) * 100.0 /
                        ((logicalWindow_.height - logicalMenuHeight_) * fontScale_);
    return static_cast<int>(std::floor(std::min(across, down) + 1e-9));
  };
  int percent = std::clamp(fits(MenuHeightAt(zoomPercent_)), kSmallestZoom, kLargestZoom);
  // The menu bar's height follows the zoom: measured again at the new one.
  percent = std::clamp(std::min(percent, fits(MenuHeightAt(percent))), kSmallestZoom, kLargestZoom);
  // From now on the window's size is the user's.
  requestedSize_ = QSize();
  if (percent == zoomPercent_) {
    PlaceClient();
    return;
  }
  TakeZoom(percent);
  Layout(true);
  Invalidate();
  if (zoomReport_) zoomReport_->start();
}

bool QtWindow::OwnFontDeferred(const ControlEntry& entry) const {
  return Resizable() && (!shownReported_ || entry.logical.x >= logicalWindow_.width);
}

void QtWindow::ApplyOwnFonts() {
  for (auto& [id, entry] : controls_)
    if (entry.font) SetFontIfChanged(entry.widget, ControlFont(&entry));
}

QFont QtWindow::ControlFont(const ControlEntry* entry) const {
  // In the main window a control of its own font keeps the caption font
  // until the window is shown and the control lies within its width (the
  // large text panel is beyond the narrow window): its font is loaded only
  // when it is seen.
  if (!entry || !entry->font || OwnFontDeferred(*entry)) return CaptionFont();
  QFont font(BytesToQString(entry->font->face));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(entry->font->pixelHeight * scale_))));
  font.setWeight(entry->font->weight >= 700 ? QFont::Bold : QFont::Normal);
  return font;
}

void QtWindow::PlaceControl(const Placed& placed) {
  const ControlTemplate& layout = *placed.layout;
  QWidget* widget = placed.widget;
  ControlEntry* entry = layout.id == ids::kStatic ? nullptr : Entry(layout.id);
  SetFontIfChanged(widget, ControlFont(entry));
  QRect r = DeviceRect(layout.x, layout.y, layout.width, layout.height);
  if (entry && entry->resized)
    r.setSize(QSize(static_cast<int>(std::lround(entry->logical.width * scale_)),
                    static_cast<int>(std::lround(entry->logical.height * scale_))));
  widget->setGeometry(r);
  if (auto* label = qobject_cast<QLabel*>(widget); label && layout.bitmapId != 0) {
    // A bitmap control takes the size of its bitmap, at the window's scale,
    // drawn sharp for the screen's density.
    const QPixmap pixmap = PicturePixmap(layout.bitmapId, scale_, client_->devicePixelRatioF());
    if (!pixmap.isNull()) {
      label->setPixmap(pixmap);
      label->resize(pixmap.deviceIndependentSize().toSize());
    }
    return;
  }
  if (entry && layout.overflow.width > 0) {
    FitOverflow(*entry);
    return;
  }
  FitCaption(layout, widget, scale_, zoomPercent_ / 100.0);
}

void QtWindow::FitOverflow(ControlEntry& entry) {
  auto* label = qobject_cast<QLabel*>(entry.widget);
  if (!label) return;
  const ControlTemplate& layout = *entry.layout;
  const OverflowArea& overflow = layout.overflow;
  const QRect box = DeviceRect(layout.x, layout.y, layout.width, layout.height);
  const QRect from = DeviceRect(overflow.x, overflow.y, 0, 0);
  const int bottom = DeviceRect(overflow.x, overflow.bottom, 0, 0).y();
  const QRect area(from.x(), from.y(), static_cast<int>(std::lround(overflow.width * scale_)),
                   bottom - from.y() - 1);
  FitOverflowText(label, CaptionFont(), box, area);
}

void QtWindow::SetZoom(int percent) {
  if (percent <= 0 || percent == zoomPercent_) return;
  TakeZoom(percent);
  // A zoom the program sets gives the window the size of the layout.
  if (isMaximized()) showNormal();
  Layout();
  KeepOnScreen();
  Invalidate();
}

QtWindow::~QtWindow() {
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
  menuCommands_ = FillMenuBar(menuBar_, *menu, [this](int command) { Command(command); });
}

void QtWindow::CreateControls() {
  int staticIndex = 0;
  std::vector<QWidget*> made;
  for (const auto& layout : template_.controls) {
    QWidget* widget = CreateControlWidget(layout, client_);
    made.push_back(widget);
    widget->setObjectName(layout.id == ids::kStatic ? "static_" + QString::number(staticIndex++)
                                                    : "control_" + QString::number(layout.id));
    ConnectControl(layout, widget);
    widget->setProperty(kIdProperty, layout.id);
    const QString name = BytesToQString(AccessibleNameOf(template_, layout));
    if (AccessibleNameFollowsText(template_, layout))
      NameByShownText(widget, name);
    else
      widget->setAccessibleName(name);
    // Shown once placed (the constructor's first layout): a widget shown
    // before it has a size would first be given its preferred one.
    placed_.push_back({&layout, widget});
    if (layout.id != ids::kStatic) {
      ControlEntry entry;
      entry.layout = &layout;
      entry.widget = widget;
      entry.bytes = layout.text;
      entry.logical =
          DialogRectToPixels(layout.x, layout.y, layout.width, layout.height, template_.fontPoints);
      controls_[layout.id] = entry;
    }
  }
  // A screen reader finds each control below the group box its middle lies
  // in (the smallest, where boxes nest).
  const auto& controls = template_.controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlTemplate& c = controls[i];
    const int middleX = 2 * c.x + c.width, middleY = 2 * c.y + c.height;
    std::size_t best = controls.size();
    for (std::size_t g = 0; g < controls.size(); ++g) {
      const ControlTemplate& box = controls[g];
      if (g == i || box.kind != ControlKind::GroupBox) continue;
      if (middleX <= 2 * box.x || middleX >= 2 * (box.x + box.width) || middleY <= 2 * box.y ||
          middleY >= 2 * (box.y + box.height))
        continue;
      // A box holds another only when it is the larger.
      if (c.kind == ControlKind::GroupBox && box.width * box.height <= c.width * c.height) continue;
      if (best == controls.size() ||
          box.width * box.height < controls[best].width * controls[best].height)
        best = g;
    }
    if (best != controls.size()) PlaceInGroup(made[i], made[best]);
  }
  // Group boxes go to the back so the controls inside them stay usable.
  for (auto& [id, entry] : controls_)
    if (entry.layout->kind == ControlKind::GroupBox) entry.widget->lower();
  for (QGroupBox* box : client_->findChildren<QGroupBox*>()) box->lower();
}

void QtWindow::ConnectControl(const ControlTemplate& layout, QWidget* widget) {
  const int id = layout.id;
  if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    connect(radio, &QRadioButton::clicked, this, [this, id] {
      for (int member : RadioGroupOf(template_, id)) SetChecked(member, member == id);
      Command(id);
    });
  } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    connect(check, &QCheckBox::clicked, this, [this, id] { Command(id); });
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    connect(button, &QPushButton::clicked, this, [this, id] { Command(id); });
    // Its double clicks reach the dialog through the event filter.
    if ((layout.style & kStyleNotify) != 0) button->installEventFilter(this);
  } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    // What the user types is the control's text from now on.
    connect(line, &QLineEdit::textEdited, this, [this, id](const QString& typed) {
      if (ControlEntry* entry = Entry(id)) entry->bytes = typed.toUtf8().toStdString();
      if (dialog_ && !ended_) dialog_->OnEditChange(id);
    });
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    connect(list, &QListWidget::itemDoubleClicked, this, [this, id] {
      if (dialog_ && !ended_) dialog_->OnDoubleClick(id);
    });
  }
}

void QtWindow::Open(Dialog& dialog) {
  dialog_ = &dialog;
  dialog.Attach(this);
  dialog.OnInitDialog();
  Invalidate();
}

int QtWindow::RunModal() {
  if (ended_) return result();
  if (template_.menuId == 0) return exec();
  // The main window is shown as a normal window; its run ends with the
  // dialog.
  QEventLoop loop;
  connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
  show();
  if (!ended_) loop.exec();
  return result();
}

QWidget* QtWindow::Control(int id) const {
  const ControlEntry* entry = Entry(id);
  return entry ? entry->widget : nullptr;
}

QAction* QtWindow::MenuAction(int command) const {
  const auto it = menuCommands_.find(command);
  return it == menuCommands_.end() ? nullptr : it->second.action;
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
  for (; object; object = object->parent()) {
    const QVariant id = object->property(kIdProperty);
    if (id.isValid()) return id.toInt();
    if (object == client_) break;
  }
  return 0;
}

void QtWindow::Command(int id) {
  if (!dialog_ || ended_) return;
  dialog_->DispatchCommand(id);
}

void QtWindow::DropFocus(ControlEntry& entry) {
  entry.widget->clearFocus();
  focusReported_ = 0;
}

void QtWindow::ReportFocus(QWidget* widget) {
  const int id = IdOf(widget);
  if (id == 0 || id == focusReported_) return;
  focusReported_ = id;
  const ControlEntry* entry = Entry(id);
  if (entry && entry->layout->kind == ControlKind::EditBox && dialog_ && !ended_)
    dialog_->OnSetFocus(id);
}

bool QtWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!clientPainted_ && watched == client_ && event->type() == QEvent::Paint && Resizable()) {
    clientPainted_ = true;
    // After this paint pass and what it queued: the window is on the screen
    // by then, and nobody can have tried to make it smaller yet.
    QMetaObject::invokeMethod(
        this,
        [this] {
          QMetaObject::invokeMethod(
              this, [this] { SetSmallestSize(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
  }
  if (!dialog_ || ended_) return QDialog::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
      widget && widget->window() == this)
    dialog_->OnMouseDown();
  if (event->type() == QEvent::MouseButtonDblClick && widget && widget->parent() == client_) {
    const int id = IdOf(widget);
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
    if (widget != first) return QDialog::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (MoveInRadioGroup(widget, keyEvent->key())) return true;
    const KeyEvent key = KeyEventOf(*keyEvent);
    // Alt combinations are the menu's mnemonics, not key presses the
    // dialog looks at.
    const bool alt = (keyEvent->modifiers() & Qt::AltModifier) != 0;
    if (key.key != 0 && !alt && dialog_->PreTranslateKey(key)) return true;
    switch (key.key) {
      case keys::kReturn:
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

bool QtWindow::MoveInRadioGroup(QWidget* widget, int key) {
  const int step = RadioGroupStep(key);
  if (step == 0 || !qobject_cast<QRadioButton*>(widget)) return false;
  // The arrow keys go round the group as in any dialog: the next usable
  // button gets the focus and is chosen.
  const int id = IdOf(widget);
  const std::vector<int> group = RadioGroupOf(template_, id);
  const auto at = std::find(group.begin(), group.end(), id);
  if (at == group.end()) return false;
  const auto count = static_cast<std::ptrdiff_t>(group.size());
  for (std::ptrdiff_t i = 1; i < count; ++i) {
    const int next = group[static_cast<size_t>(((at - group.begin()) + step * i + count) % count)];
    const ControlEntry* entry = Entry(next);
    if (!entry || !entry->visible || !entry->widget->isEnabled()) continue;
    SetFocus(next);
    static_cast<QRadioButton*>(entry->widget)->click();
    return true;
  }
  return true;
}

void QtWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  Command(kResultCancel);
}

void QtWindow::reject() {
  Command(kResultCancel);
}

void QtWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) Invalidate();
  // The desktop turned light or dark: the window follows.
  if (event->type() == QEvent::ApplicationPaletteChange)
    setPalette(ProgramWindowPalette(QApplication::palette()));
  QDialog::changeEvent(event);
}

void QtWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shownReported_) return;
  shownReported_ = true;
  ApplyOwnFonts();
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
  if (paintPending_ || ended_) return;
  paintPending_ = true;
  // What the paint changes is told with the rest of the action.
  announcer_.Hold();
  QMetaObject::invokeMethod(
      this,
      [this] {
        Paint();
        announcer_.Release();
      },
      Qt::QueuedConnection);
}

// Runs the dialog's paint, which sets control states and records drawings,
// then lets the client area show them.
void QtWindow::Paint() {
  paintPending_ = false;
  if (!dialog_ || ended_) return;
  ops_.clear();
  std::vector<ClientArea::Picture> pictures;
  PaintRecorder recorder(
      [this](int anchorId) {
        const ControlEntry* anchor = Entry(anchorId);
        return anchor ? QPoint(anchor->logical.x, anchor->logical.y) : QPoint();
      },
      ops_, pictures);
  dialog_->OnPaint(recorder);
  ++paintCount_;
  client_->SetPictures(std::move(pictures));
}

void QtWindow::SetText(int id, const std::string& text) {
  ControlEntry* entry = Entry(id);
  if (!entry) return;
  const ChangeAnnouncer::Change change = announcer_.Changing(entry->widget);
  entry->bytes = text;
  QWidget* w = entry->widget;
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(BytesToQString(text));
    // A button named by its caption is read by the caption it shows now.
    if (!AccessibleNameFollowsText(template_, *entry->layout))
      button->setAccessibleName(BytesToQString(AccessibleNameOf(template_, *entry->layout, text)));
    // A new caption gets the room it needs, from the control's own font.
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
      w->setFont(ControlFont(entry));
      FitCaption(*entry->layout, w, scale_, zoomPercent_ / 100.0);
    }
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(LabelText(text));
    if (entry->layout->overflow.width > 0) FitOverflow(*entry);
  } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
    line->setText(BytesToQString(text));
    // A long text is read from its beginning.
    line->setCursorPosition(0);
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
    // Line ends of the program's texts are CR LF; the box wants plain LF.
    edit->setPlainText(BytesToQString(text).replace("\r\n", "\n"));
    edit->moveCursor(QTextCursor::Start);
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    box->setTitle(LabelText(text));
  }
}

std::string QtWindow::Text(int id) const {
  const ControlEntry* entry = Entry(id);
  return entry ? entry->bytes : std::string();
}

void QtWindow::Show(int id, bool visible) {
  ControlEntry* entry = Entry(id);
  if (!entry) return;
  const ChangeAnnouncer::Change change = announcer_.Changing(entry->widget);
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
  ReportFocus(entry->widget);
}

int QtWindow::Focus() const {
  QWidget* focused = focusWidget();
  return focused ? IdOf(focused) : 0;
}

Rect QtWindow::ControlRect(int id) const {
  const ControlEntry* entry = Entry(id);
  return entry ? entry->logical : Rect{};
}

void QtWindow::ResizeControl(int id, int width, int height) {
  ControlEntry* entry = Entry(id);
  if (!entry) return;
  entry->logical.width = width;
  entry->logical.height = height;
  entry->resized = true;
  entry->widget->resize(static_cast<int>(std::lround(width * scale_)),
                        static_cast<int>(std::lround(height * scale_)));
}

void QtWindow::SetFrame(int id, bool framed) {
  ControlEntry* entry = Entry(id);
  if (!entry) return;
  entry->framed = framed;
  entry->widget->setStyleSheet(framed ? kFramedButtonStyle : "");
  // A style sheet set or taken away resolves the font afresh; the button
  // keeps the one its neighbours have.
  entry->widget->setFont(ControlFont(entry));
}

bool QtWindow::HasFrame(int id) const {
  const ControlEntry* entry = Entry(id);
  return entry && entry->framed;
}

void QtWindow::SetChecked(int id, bool checked) {
  ControlEntry* entry = Entry(id);
  if (!entry) return;
  if (auto* button = qobject_cast<QAbstractButton*>(entry->widget)) {
    const ChangeAnnouncer::Change change = announcer_.Changing(button);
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
  list->setCurrentRow(-1);
}

namespace {

bool IsSelectableRow(const QListWidget* list, int row) {
  const QListWidgetItem* item = row >= 0 ? list->item(row) : nullptr;
  return item && (item->flags() & Qt::ItemIsSelectable);
}

}  // namespace

int QtWindow::ListSelection(int id) const {
  const ControlEntry* entry = Entry(id);
  const auto* list = entry ? qobject_cast<const QListWidget*>(entry->widget) : nullptr;
  // A title row can be the current one (clicked), but it is never chosen.
  return list && IsSelectableRow(list, list->currentRow()) ? list->currentRow() : -1;
}

void QtWindow::SetListSelection(int id, int index) {
  ControlEntry* entry = Entry(id);
  auto* list = entry ? qobject_cast<QListWidget*>(entry->widget) : nullptr;
  if (list) list->setCurrentRow(IsSelectableRow(list, index) ? index : -1);
}

void QtWindow::SetListTitles(int id, const std::vector<int>& rows) {
  ControlEntry* entry = Entry(id);
  auto* list = entry ? qobject_cast<QListWidget*>(entry->widget) : nullptr;
  if (!list) return;
  for (const int row : rows) {
    QListWidgetItem* item = list->item(row);
    if (!item) continue;
    // Read, never selected.
    item->setFlags(Qt::ItemIsEnabled);
  }
  if (!IsSelectableRow(list, list->currentRow())) list->setCurrentRow(-1);
}

void QtWindow::SetControlFont(int id, const FontSpec& font) {
  ControlEntry* entry = Entry(id);
  if (!entry) return;
  entry->font = font;
  if (!OwnFontDeferred(*entry)) entry->widget->setFont(ControlFont(entry));
}

void QtWindow::SetMeter(int id, const MeterReading& reading) {
  if (ControlEntry* entry = Entry(id))
    if (auto* meter = dynamic_cast<TunerMeter*>(entry->widget)) meter->SetReading(reading);
}

void QtWindow::SetDescription(int id, const std::string& text) {
  if (ControlEntry* entry = Entry(id)) {
    const ChangeAnnouncer::Change change = announcer_.Changing(entry->widget);
    entry->widget->setAccessibleDescription(BytesToQString(text));
  }
}

Size QtWindow::WindowSize() const {
  return logicalWindow_;
}

void QtWindow::ResizeWindow(int width, int height) {
  logicalWindow_ = {width, height};
  if (!Resizable()) {
    setFixedSize(DeviceWindowSize());
    return;
  }
  // A control that comes into view takes its own font now.
  ApplyOwnFonts();
  resizing_ = true;
  SetSmallestSize();
  requestedSize_ = DeviceWindowSize();
  resize(requestedSize_);
  resizing_ = false;
  PlaceClient();
  KeepOnScreen();
}

// The icon drawn from its description at each size the desktop asks for,
// when it asks: none is drawn at start.
void QtWindow::SetIcon(int iconId) {
  if (PictureSize(iconId).isEmpty()) return;
  setWindowIcon(QIcon(new PictureIconEngine(iconId)));
}

bool QtWindow::IsMinimized() const {
  return isMinimized();
}

void QtWindow::CheckMenuItem(int command, bool checked) {
  const auto it = menuCommands_.find(command);
  if (it != menuCommands_.end()) SetMenuCheck(it->second, checked);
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

void QtWindow::SetMenuItemText(int command, const std::string& text) {
  if (QAction* action = MenuAction(command)) SetMenuItemCaption(action, text);
}

std::string QtWindow::MenuItemText(int command) const {
  const QAction* action = MenuAction(command);
  return action ? action->text().toUtf8().toStdString() : std::string();
}

void QtWindow::ShowMenuItem(int command, bool visible) {
  if (QAction* action = MenuAction(command)) action->setVisible(visible);
}

bool QtWindow::IsMenuItemVisible(int command) const {
  const QAction* action = MenuAction(command);
  return action && action->isVisible();
}

void QtWindow::EndDialog(int result) {
  if (ended_) return;
  ended_ = true;
  setResult(result);
  QDialog::done(result);
}

}  // namespace holvinde
