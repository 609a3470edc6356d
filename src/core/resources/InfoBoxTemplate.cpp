#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"

namespace holvinde {

namespace {

using namespace ids;

// The InfoBox: the fingering picture is drawn on the client area (thumb piece
// at pixel 26,10), the marker and "shade windway" stand beside it and the
// info text fills the right part in the dialog's 12-point font.
DialogTemplate MakeInfoBoxTemplate() {
  DialogTemplate t{kInfoBoxTemplate, "InfoBox", 189, 115, 12, "MS Sans Serif", {}, 0};
  auto& c = t.controls;
  c.push_back({kOk, ControlKind::DefaultPushButton, "OK", 166, 13, 20, 11});
  c.push_back({kInfoBoxShade, ControlKind::StaticText, "shade windway", 31, 5, 27, 16, kStyleWrap});
  c.push_back({kInfoBoxMarker, ControlKind::StaticText, "^", 36, 24, 11, 8, kStyleCentred});
  c.push_back({kInfoBoxText, ControlKind::EditBox, "", 67, 2, 90, 97,
               kStyleMultiLine | kStyleReadOnly | kStyleNoBorder});
  return t;
}

}  // namespace

const DialogTemplate& InfoBoxTemplate() {
  static const DialogTemplate kTemplate = MakeInfoBoxTemplate();
  return kTemplate;
}

}  // namespace holvinde
