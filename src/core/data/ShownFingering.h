#pragma once

#include <string_view>

namespace holvinde {

// Whether an entry of this code shows in the panes, the reports' lists, the
// charts and the search: its visibility letter is "d" or "s".
bool IsListedInPanes(std::string_view code);

}  // namespace holvinde
