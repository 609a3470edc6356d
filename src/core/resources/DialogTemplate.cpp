/*
 * Looks up templates by their id and controls within a template by their id.
 */
#include "core/resources/DialogTemplate.h"

#include "core/resources/ResourceIds.h"

namespace holvinde {

const ControlTemplate* DialogTemplate::Find(int controlId) const {
  // kStatic labels all share one id, so asking for it finds nothing rather than an arbitrary
  // label. For any other id, the first control carrying it wins.
  if (controlId == ids::kStatic) return nullptr;
  for (const auto& control : controls)
    if (control.id == controlId) return &control;
  return nullptr;
}

const DialogTemplate* FindDialogTemplate(int templateId) {
  // Each case hands out the single static template that its builder function keeps.
  switch (templateId) {
    case ids::kAboutTemplate:
      return &AboutTemplate();
    case ids::kTunerTemplate:
      return &TunerTemplate();
    case ids::kPracticeTemplate:
      return &PracticeTemplate();
    case ids::kBrowserTemplate:
      return &BrowserTemplate();
    case ids::kReportTemplate:
      return &ReportTemplate();
    case ids::kInfoBoxTemplate:
      return &InfoBoxTemplate();
    case ids::kPreferencesTemplate:
      return &PreferencesTemplate();
    case ids::kFindTemplate:
      return &FindTemplate();
    case ids::kChartTemplate:
      return &ChartTemplate();
    case ids::kPieceTemplate:
      return &PieceTemplate();
    default:
      return nullptr;
  }
}

}  // namespace holvinde
