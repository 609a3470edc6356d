/*
 * Each method copies a control into the member when save_ is set, and the member into the control
 * otherwise.
 */
#include "platform/DataExchange.h"

#include "platform/RadioGroups.h"
#include "platform/Window.h"

namespace holvinde {

void DataExchange::Radio(int firstId, int& value) {
  const auto group = RadioGroupOf(window_.Template(), firstId);
  if (save_) {
    // When saving, the first checked button gives the index, and -1 remains when none is checked
    // or the group is empty.
    value = -1;
    for (size_t i = 0; i < group.size(); ++i)
      if (window_.IsChecked(group[i])) {
        value = static_cast<int>(i);
        break;
      }
    return;
  }
  // When loading, only the button at index value is checked; a value outside the group, such as
  // -1, unchecks them all.
  for (size_t i = 0; i < group.size(); ++i)
    window_.SetChecked(group[i], static_cast<int>(i) == value);
}

void DataExchange::Check(int id, bool& value) {
  if (save_)
    value = window_.IsChecked(id);
  else
    window_.SetChecked(id, value);
}

void DataExchange::Text(int id, std::string& value) {
  if (save_)
    value = window_.Text(id);
  else
    window_.SetText(id, value);
}

}  // namespace holvinde
