#include "qt/ControlFactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>

#include "qt/NoteButton.h"
#include "qt/PicturePainter.h"
#include "qt/QtText.h"
#include "qt/TunerMeter.h"

namespace holvinde {

// Its caption black on its light face in a dark palette too.
const char* const kFramedButtonStyle =
    "QPushButton { border: 3px outset #606060; background: #d4d4d4; color: #000000;"
    " padding: 1px; }";

namespace {

const char* const kGroupBoxStyle =
    "QGroupBox { border: 1px solid #808080; border-radius: 2px; margin-top: 0.55em; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
    " padding: 0 2px; background-color: palette(window); }";

// A radio button the window checks itself, with its group's other members
// (not auto-exclusive). A click on the chosen one leaves it chosen: Qt's own
// would take the check away until the window gives it back, and a screen
// reader would hear of both.
class WindowRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override {
    if (!isChecked()) setChecked(true);
  }
};

// A list's rows are wrapped at the list's width, each as tall as its lines,
// rather than cut off behind a horizontal scroll bar.
class WrappingRowDelegate : public QStyledItemDelegate {
 public:
  explicit WrappingRowDelegate(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem wrapped = option;
    wrapped.features |= QStyleOptionViewItem::WrapText;
    wrapped.rect.setWidth(list_->viewport()->width());
    wrapped.rect.setHeight(1);
    return QStyledItemDelegate::sizeHint(wrapped, index);
  }
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->features |= QStyleOptionViewItem::WrapText;
  }

 private:
  QListWidget* list_;
};

bool Has(const ControlTemplate& layout, ControlStyle style) {
  return (layout.style & style) != 0;
}

QWidget* CreateEditBox(const ControlTemplate& layout, const QString& text, QWidget* parent) {
  if (Has(layout, kStyleMultiLine)) {
    auto* edit = new QPlainTextEdit(text, parent);
    edit->setReadOnly(Has(layout, kStyleReadOnly));
    edit->setVerticalScrollBarPolicy(Has(layout, kStyleVScroll) ? Qt::ScrollBarAsNeeded
                                                                : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (Has(layout, kStyleNoBorder)) edit->setFrameShape(QFrame::NoFrame);
    return edit;
  }
  auto* edit = new QLineEdit(text, parent);
  edit->setReadOnly(Has(layout, kStyleReadOnly));
  return edit;
}

}  // namespace

QWidget* CreateControlWidget(const ControlTemplate& layout, QWidget* parent) {
  const QString text = BytesToQString(layout.text);
  switch (layout.kind) {
    case ControlKind::GroupBox: {
      auto* box = new QGroupBox(LabelText(layout.text), parent);
      box->setAttribute(Qt::WA_TransparentForMouseEvents);
      // The frame line runs through the middle of the title, as the
      // templates' layout expects; a title above the line would take the
      // room of the first row of controls inside.
      box->setStyleSheet(kGroupBoxStyle);
      return box;
    }
    case ControlKind::RadioButton: {
      auto* radio = new WindowRadioButton(text, parent);
      // The window checks the group's members itself, as the program asks.
      radio->setAutoExclusive(false);
      return radio;
    }
    case ControlKind::CheckBox:
      return new QCheckBox(text, parent);
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
      // A caption that is one eighth note is drawn, not set in a font.
      auto* button = text == QString(QChar(kEighthNote)) ? new NoteButton(parent)
                                                         : new QPushButton(text, parent);
      button->setAutoDefault(false);
      button->setDefault(layout.kind == ControlKind::DefaultPushButton);
      return button;
    }
    case ControlKind::StaticText: {
      auto* label = Has(layout, kStyleMeter) ? new TunerMeter(parent) : new QLabel(parent);
      label->setText(LabelText(layout.text));
      label->setWordWrap(Has(layout, kStyleWrap));
      label->setAlignment((Has(layout, kStyleCentred) ? Qt::AlignHCenter : Qt::AlignLeft) |
                          Qt::AlignTop);
      return label;
    }
    case ControlKind::EditBox:
      return CreateEditBox(layout, text, parent);
    case ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setPalette(QApplication::palette());
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->setWordWrap(true);
      list->setTextElideMode(Qt::ElideNone);
      // Rows are laid out again for a new width (a zoom).
      list->setResizeMode(QListView::Adjust);
      list->setItemDelegate(new WrappingRowDelegate(list));
      return list;
    }
    case ControlKind::Picture:
    case ControlKind::Icon: {
      // A picture that names a bitmap shows it at its own size, as a static
      // bitmap control does; others are only anchors for drawings. Clicks go
      // through to the window below.
      // The bitmap itself is drawn when the control is placed, at the
      // window's scale; here it is only asked whether there is one.
      QWidget* widget = nullptr;
      if (layout.bitmapId != 0 && !PictureSize(layout.bitmapId).isEmpty()) {
        auto* label = new QLabel(parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
      } else {
        widget = new QWidget(parent);
      }
      widget->setAttribute(Qt::WA_TransparentForMouseEvents);
      return widget;
    }
  }
  return new QWidget(parent);
}

}  // namespace holvinde
