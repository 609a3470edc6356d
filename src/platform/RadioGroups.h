#pragma once

#include <vector>

#include "core/resources/DialogTemplate.h"

namespace holvinde {

// The radio buttons of the group that a control belongs to, in template
// order: a group starts at a radio button marked as group start and runs
// over the radio buttons that follow it up to the next group start. Controls
// of other kinds in between do not end a group. Empty when the id is no
// radio button.
std::vector<int> RadioGroupOf(const DialogTemplate& dialog, int id);

}  // namespace holvinde
