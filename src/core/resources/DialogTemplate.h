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
};

// One control of a dialog template. Position and size are in dialog units.
struct ControlTemplate {
  int id;
  ControlKind kind;
  std::string text;
  int x, y, width, height;
  unsigned style = kStyleNone;
  int bitmapId = 0;  // pictures and icons: the bitmap resource they show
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
// 171 InfoBox, 172 Preferences, 174 Export Chart, 190 Find Fingering); nullptr for an
// unknown id.
const DialogTemplate* FindDialogTemplate(int templateId);

const DialogTemplate& AboutTemplate();
const DialogTemplate& BrowserTemplate();
const DialogTemplate& ReportTemplate();
const DialogTemplate& PreferencesTemplate();
const DialogTemplate& InfoBoxTemplate();
const DialogTemplate& FindTemplate();
const DialogTemplate& ChartTemplate();
const DialogTemplate& TunerTemplate();

}  // namespace holvinde
