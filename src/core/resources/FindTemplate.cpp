#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"

namespace holvinde {

namespace {

using ids::kCancel;
using ids::kFindTemplate;
using ids::kOk;
using ids::kStatic;
using namespace ids::find;

// The large recorder on the left (drawn at three times the pane size), the
// notation field, the result list and the buttons on the right.
DialogTemplate MakeFindTemplate() {
  DialogTemplate t{kFindTemplate, "Find Fingering", 400, 300, 8, "MS Sans Serif", {}};
  auto& c = t.controls;
  c.push_back({kStatic, ControlKind::StaticText,
               "Click the holes (or press 0-7 and X) or type the fingering:", 104, 8, 288, 8});
  c.push_back({kNotation, ControlKind::EditBox, "", 104, 19, 150, 12});
  c.push_back({kAllSets, ControlKind::CheckBox, "Search all sets (built-in and supplied files)",
               104, 35, 200, 10});
  c.push_back({kStatus, ControlKind::StaticText, "", 104, 49, 288, 18, kStyleWrap});
  c.push_back({kResults, ControlKind::ListBox, "", 104, 68, 288, 206, kStyleVScroll});
  c.push_back({kOk, ControlKind::DefaultPushButton, "Show", 104, 280, 50, 14});
  c.push_back({kCancel, ControlKind::PushButton, "Close", 160, 280, 50, 14});
  c.push_back({kHelp, ControlKind::PushButton, "Help", 342, 280, 50, 14});
  c.push_back({kRecorder, ControlKind::Picture, "", 6, 6, 92, 288});
  return t;
}

}  // namespace

const DialogTemplate& FindTemplate() {
  static const DialogTemplate kTemplate = MakeFindTemplate();
  return kTemplate;
}

}  // namespace holvinde
