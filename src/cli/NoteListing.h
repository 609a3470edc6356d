#pragma once

#include <ostream>

#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"

namespace holvinde::cli {

// Prints, as text, what the browser shows for one note: the note caption, the
// standard entry under heading 0 and the listed alternates page by page under
// their headings. Fingerings are written in the report's text notation with
// their trill marker; messages, labels and info texts with their note
// placeholders expanded.
void PrintNoteListing(std::ostream& out, const FingeringTable& table, const NoteNaming& naming,
                      int note, int octave, bool displayTrill);

}  // namespace holvinde::cli
