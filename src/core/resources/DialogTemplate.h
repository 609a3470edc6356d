#pragma once

#include <string>
#include <vector>

namespace holvinde {

enum class ControlKind {
  GroupBox,
  RadioButton,
  CheckBox,
  PushButton,
  DefaultPushButton,
  StaticText,
  EditBox,
  Picture,
  Icon,
  ListBox,  // a list of text rows, one selectable at a time
};

// Style flags of a control, as far as the window implementations need them.
enum ControlStyle : unsigned {
  kStyleNone = 0,
  kStyleCentred = 1u << 0,
  kStyleReadOnly = 1u << 1,
  kStyleMultiLine = 1u << 2,
  kStyleHScroll = 1u << 3,
  kStyleVScroll = 1u << 4,
  kStyleNotify = 1u << 5,  // a button that reports double clicks
  kStyleGroup = 1u << 6,   // first control of a radio group
  kStyleNoBorder = 1u << 7,
  // A static text set over as many lines as its box holds; a text that needs
  // more is set a little smaller rather than cut off.
  kStyleWrap = 1u << 8,
  // A radio button or check box in a tight row: a small indicator close to
  // its caption.
  kStyleCompact = 1u << 9,
  // A static text drawn as a meter: a scale with a needle and the target
  // under it (the tuner's).
  kStyleMeter = 1u << 10,
};

// Where a one-line static text that is too wide for its box is set instead,
// over several lines from its first word: from the dialog-unit corner (x, y)
// down to one pixel above dialog-unit line `bottom`, `width` layout pixels
// wide. A width of 0: the text keeps its box.
struct OverflowArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int bottom = 0;
};

// One control of a dialog template. Position and size are in dialog units.
struct ControlTemplate {
  int id;
  ControlKind kind;
  std::string text;
  int x, y, width, height;
  unsigned style = kStyleNone;
  int bitmapId = 0;  // pictures and icons: the bitmap resource they show
  // Radio buttons and check boxes: the layout pixels from the control's left
  // edge to the next control of its row, which it takes instead of its
  // template width; 0 keeps the template width.
  int reach = 0;
  // A caption the control's font must hold besides its own, so that a row of
  // controls whose captions change keeps one font; empty for none.
  std::string widestCaption = {};
  OverflowArea overflow = {};
  // Captions the control shows at the window's text size in any font: the
  // window's layout grows until its box holds each of them (a radio button's
  // up to a few pixels before the next control of its row), rather than the
  // text being set smaller. Empty for none.
  std::vector<std::string> fullSizeCaptions = {};
};

// A dialog as data: both window implementations create their controls from
// it, in this order, which is also the tab order.
struct DialogTemplate {
  int id;
  std::string caption;
  int width, height;  // dialog units
  int fontPoints;
  std::string fontFace;
  std::vector<ControlTemplate> controls;
  int menuId = 0;  // the window's menu bar, 0 for none

  // The control of an id, or nullptr when the template has none.
  const ControlTemplate* Find(int controlId) const;
};

// The template of an id (100 About, 102 the browser, 170 Create Report,
// 171 InfoBox, 172 Preferences, 174 Export Chart, 190 Find Fingering, 200 Tuner, 210 Practice);
// nullptr for an unknown id.
const DialogTemplate* FindDialogTemplate(int templateId);

const DialogTemplate& AboutTemplate();
const DialogTemplate& BrowserTemplate();
const DialogTemplate& ReportTemplate();
const DialogTemplate& PreferencesTemplate();
const DialogTemplate& InfoBoxTemplate();
const DialogTemplate& FindTemplate();
const DialogTemplate& PieceTemplate();
const DialogTemplate& ChartTemplate();
const DialogTemplate& TunerTemplate();
const DialogTemplate& PracticeTemplate();

}  // namespace holvinde
