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
// and takes `naming`'s recorder type and enharmonic mode without custom
// names, so that all rows name notes alike.
SuppliedSearchSets LoadSuppliedSearchSets(const std::string& programDirectory,
                                          const NoteNaming& naming);

}  // namespace holvinde
