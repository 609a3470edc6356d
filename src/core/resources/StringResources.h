#pragma once

#include <string>

namespace holvinde {

// The string resource of an id; empty for an id the program does not have.
std::string LoadStringResource(int id);

}  // namespace holvinde
