#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/OptionTable.h"
#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"
#include "core/files/CustomStaff.h"

namespace holvinde::cli {

// Which fingerings a command works on and how their notes are named: the
// options that show, report and chart share.
struct FingeringSetRequest {
  std::optional<std::string> file;  // a fingering file in place of the built-in chart
  std::optional<int> recorderType;  // a file's R record decides when not given
  int enharmonicMode = kModeFull;
  bool hideTrills = false;
};

// Adds --file, --type, --names and --hide-trills, writing into `request`
// (which must outlive the table).
void AddFingeringSetOptions(OptionTable& table, FingeringSetRequest& request);

// The fingerings as the browser would have them on view.
struct FingeringSet {
  FingeringTable table;
  NoteNaming naming;
  bool displayTrill = true;
  bool builtInView = true;
  std::string fileCaption;
  bool readMeAvailable = false;
  // The file's O records; relative picture paths start at the file's folder.
  CustomStaff staff;
};

// Fills `set` with the built-in chart, or with --file loaded as Load
// External does (its messages and a count of refused records on err,
// prefixed by "holvinde-cli COMMAND: FILE: "), then the type and the note
// names of the octave (0..2). False when the file cannot be read.
bool LoadFingeringSet(const FingeringSetRequest& request, int octave, std::string_view command,
                      FingeringSet& set, std::ostream& err);

}  // namespace holvinde::cli
