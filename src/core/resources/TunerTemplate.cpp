#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"

namespace holvinde {

namespace {

using namespace ids;

// A small window: the detected note large at the top, its frequency and
// cents, the meter (a needle on its scale over the target note and its
// frequency), the verdict against the note on view, and the check box that
// has the main window follow the note held.
DialogTemplate MakeTunerTemplate() {
  DialogTemplate t{kTunerTemplate, "Tuner", 180, 120, 8, "MS Sans Serif", {}};
  auto& c = t.controls;
  c.push_back(
      {tuner::kNote, ControlKind::StaticText, "", 5, 6, 170, 12, kStyleCentred | kStyleWrap});
  c.push_back({tuner::kFrequency, ControlKind::StaticText, "", 5, 21, 170, 8, kStyleCentred});
  c.push_back(
      {tuner::kBar, ControlKind::StaticText, "", 5, 32, 170, 22, kStyleCentred | kStyleMeter});
  c.push_back({tuner::kVerdict, ControlKind::StaticText, "", 5, 59, 170, 8, kStyleCentred});
  c.push_back({tuner::kStatus, ControlKind::StaticText, "", 5, 71, 170, 8, kStyleCentred});
  c.push_back({tuner::kFollow, ControlKind::CheckBox, "Show the fingering of the note I play", 10,
               84, 165, 10});
  c.push_back({kCancel, ControlKind::DefaultPushButton, "Close", 65, 99, 50, 14});
  return t;
}

}  // namespace

const DialogTemplate& TunerTemplate() {
  static const DialogTemplate kTemplate = MakeTunerTemplate();
  return kTemplate;
}

}  // namespace holvinde
