/*
 * Walks the template's radio buttons in order, collecting the current group.
 */
#include "platform/RadioGroups.h"

namespace holvinde {

std::vector<int> RadioGroupOf(const DialogTemplate& dialog, int id) {
  std::vector<int> current;
  bool found = false;
  for (const auto& control : dialog.controls) {
    if (control.kind != ControlKind::RadioButton) continue;
    // At a group start the previous group is returned if it held the id. For example, with radios
    // A (start), B, C (start) and D, asking for B returns {A, B} on reaching C.
    if ((control.style & kStyleGroup) != 0) {
      if (found) return current;
      current.clear();
    }
    current.push_back(control.id);
    if (control.id == id) found = true;
  }
  // The last group runs to the end of the template.
  return found ? current : std::vector<int>{};
}

}  // namespace holvinde
