#pragma once

#include <string>
#include <vector>

#include "core/data/FingeringSearch.h"

namespace holvinde {

struct SuppliedSearchSets {
  std::vector<FingeringSearchSet> sets;
  // One line per supplied file that could not be read (the others still count).
  std::vector<std::string> problems;
};

// The fingering files that lie beside the program, prepared for searching:
// normtril.txt, turntril.txt, learn.txt, tamsket.txt, german.txt, then any other *.txt
// there in name order (the load log hvdlog.txt and the autoload file
// hvdauto.txt excepted). A missing supplied file is skipped silently; a file
// that holds no fingering is left out. Every set is named by its file name
// and names its notes as the browser shows them after loading that file:
// in the recorder type of its R record (`naming`'s when it has none), with
// the file's own note names when it gives them, in `naming`'s enharmonic
// mode. A soprano file's note 0 thus reads C even while the alto is on view.
SuppliedSearchSets LoadSuppliedSearchSets(const std::string& programDirectory,
                                          const NoteNaming& naming);

}  // namespace holvinde
