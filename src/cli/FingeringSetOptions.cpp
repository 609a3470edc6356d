/*
 * Shared option handling for the commands that work on a fingering set. AddFingeringSetOptions
 * fills a FingeringSetRequest during parsing. LoadFingeringSet then turns that request into a
 * FingeringSet: it loads --file into a table first filled with the built-in chart, and then fixes
 * the type and the note names.
 */
#include "cli/FingeringSetOptions.h"

#include <filesystem>
#include <system_error>

#include "cli/CommonOptions.h"
#include "cli/FailureLine.h"
#include "core/data/BuiltInFingerings.h"
#include "core/files/FingeringFileLoader.h"
#include "core/files/LoadedFileState.h"

namespace holvinde::cli {

void AddFingeringSetOptions(OptionTable& table, FingeringSetRequest& request) {
  table.Add(FileOption(request.file, "use the fingering file FILE in place of the built-in chart"));
  table.Add(TypeOption(request.recorderType, "recorder type (default: alto, or FILE's R record)"));
  table.Add(NamesOption(request.enharmonicMode));
  table.Add(FlagOption("--hide-trills", "draw trill fingerings without their trill fingers",
                       [&request] { request.hideTrills = true; }));
}

bool LoadFingeringSet(const FingeringSetRequest& request, int octave, std::string_view command,
                      FingeringSet& set, std::ostream& err) {
  FillBuiltIn(set.table);
  set.naming.enharmonicMode = request.enharmonicMode;
  set.displayTrill = !request.hideTrills;
  if (request.file) {
    LoadRequest load;
    load.kind = LoadKind::External;
    load.chosenPath = *request.file;
    load.writeLogFile = false;
    load.octave = octave;
    LoadedFileState file;
    const LoadResult result = LoadFingeringFile(load, set.table, set.naming, file);
    WriteLoadMessages(err, command, *request.file, result);
    if (!result.outcome.ok) return false;
    // Refused records only produce a count on err; the set is still used.
    if (result.errorCount > 0)
      WriteFailureLine(
          err, command, *request.file,
          std::to_string(result.errorCount) + " errors (holvinde-cli check lists them)");
    set.builtInView = false;
    set.fileCaption = file.fileCaption;
    set.readMeAvailable = file.readMeAvailable != 0;
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(*request.file, error);
    // A bare name such as "a.txt" has an empty parent. Made absolute first, it yields the current
    // folder as the base for relative pictures.
    set.staff = WithPicturesFrom(file.staff, path.parent_path().string());
    // A file with trill-mode 2 codes keeps the trill display on.
    if (file.trillLocked == 1) set.displayTrill = true;
  }
  // This is applied after the load, so --type wins over the file's R record. The note names are
  // selected only once the type is final.
  if (request.recorderType) set.naming.recorderType = *request.recorderType;
  SelectNoteNames(set.naming, octave);
  return true;
}

}  // namespace holvinde::cli
