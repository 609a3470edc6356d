#include "core/data/ShownFingering.h"

namespace holvinde {

bool IsListedInPanes(std::string_view code) {
  return !code.empty() && (code[0] == 'd' || code[0] == 's');
}

}  // namespace holvinde
