/*
 * Looks up dialog templates by id and controls within a template by id; an id that is not known
 * gives nullptr.
 */
#include "resources/DialogTemplate.h"

#include "resources/ResourceIds.h"

namespace holvinde {

const ControlTemplate* DialogTemplate::Find(int controlId) const {
  // The static id is never looked up, even when some control carries it.
  if (controlId == ids::kStatic) return nullptr;
  for (const auto& control : controls)
    if (control.id == controlId) return &control;
  return nullptr;
}

const DialogTemplate* FindDialogTemplate(int templateId) {
  if (templateId == ids::kBrowserTemplate) return &BrowserTemplate();
  if (templateId == ids::kInfoBoxTemplate) return &InfoBoxTemplate();
  return nullptr;
}

}  // namespace holvinde
