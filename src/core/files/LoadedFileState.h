#pragma once

#include <string>

#include "core/files/CustomStaff.h"

namespace holvinde {

// The per-file part of the browser state that a load replaces, besides the
// table and the note naming. A load starts it afresh (empty caption, no
// custom staff, no ReadMe, no trill lock) and the records fill it.
struct LoadedFileState {
  std::string fileCaption;       // text of the last C record, at most 80 characters
  CustomStaff staff;             // O records
  bool readMeAvailable = false;  // the file has an External ReadMe ("rm" N record)
  bool readMeMode = false;       // the ReadMe is on view when the load ends
  bool trillLocked = false;      // a full code with trill-mode digit 2 locks the trill display on

  bool operator==(const LoadedFileState&) const = default;
};

}  // namespace holvinde
