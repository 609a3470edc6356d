/*
 * Builds the About dialog's template once: the program icon, three lines of text, and the OK and
 * License buttons.
 */
#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"

namespace holvinde {

namespace {

using namespace ids;

DialogTemplate MakeAboutTemplate() {
  DialogTemplate t{kAboutTemplate, "About holvinde", 241, 55, 8, "MS Sans Serif", {}};
  auto& c = t.controls;
  // The icon and the three texts all share the kStatic id, so they cannot be told apart by id.
  c.push_back({kStatic, ControlKind::Icon, "", 10, 17, 20, 20, kStyleNone, kAboutIcon});
  c.push_back({kStatic, ControlKind::StaticText, "Holvinde, Version 2.85", 36, 10, 119, 8});
  c.push_back(
      {kStatic, ControlKind::StaticText, "Holvinde - Fingerings For Recorder", 36, 23, 145, 8});
  c.push_back({kStatic, ControlKind::StaticText, "The Holvinde developers", 36, 36, 93, 8});
  c.push_back({kOk, ControlKind::DefaultPushButton, "OK", 182, 9, 50, 14});
  c.push_back({about::kLicense, ControlKind::PushButton, "License", 182, 31, 50, 14});
  return t;
}

}  // namespace

const DialogTemplate& AboutTemplate() {
  // The function-local static is built on the first call, and later calls return the same object.
  static const DialogTemplate kTemplate = MakeAboutTemplate();
  return kTemplate;
}

}  // namespace holvinde
