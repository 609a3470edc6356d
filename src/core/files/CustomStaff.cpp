#include "core/files/CustomStaff.h"

namespace holvinde {

void ResetCustomStaff(CustomStaff& staff) {
  staff = CustomStaff{};
}

}  // namespace holvinde
