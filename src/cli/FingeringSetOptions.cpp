#include "cli/FingeringSetOptions.h"

#include "cli/CliArguments.h"
#include "cli/FailureLine.h"
#include "core/data/BuiltInFingerings.h"
#include "core/files/FingeringFileLoader.h"
#include "core/files/LoadedFileState.h"

namespace holvinde::cli {

void AddFingeringSetOptions(OptionTable& table, FingeringSetRequest& request) {
  table.Add({"--file", "FILE", "use the fingering file FILE in place of the built-in chart",
             [&request](const std::string& value) -> std::optional<std::string> {
               request.file = value;
               return std::nullopt;
             }});
  table.Add({"--type", "alto|soprano|bass", "recorder type (default: alto, or FILE's R record)",
             [&request](const std::string& value) -> std::optional<std::string> {
               auto type = ParseRecorderType(value);
               if (!type) return "unknown recorder type '" + value + "' (alto, soprano or bass)";
               request.recorderType = *type;
               return std::nullopt;
             }});
  table.Add({"--names", "full|normal|flat|sharp", "note naming (Enharmonics menu; default full)",
             [&request](const std::string& value) -> std::optional<std::string> {
               auto mode = ParseEnharmonicMode(value);
               if (!mode) return "unknown names '" + value + "' (full, normal, flat or sharp)";
               request.enharmonicMode = *mode;
               return std::nullopt;
             }});
  table.Add({"--hide-trills", "", "draw trill fingerings without their trill fingers",
             [&request](const std::string&) -> std::optional<std::string> {
               request.hideTrills = true;
               return std::nullopt;
             }});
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
    if (result.errorCount > 0)
      err << "holvinde-cli " << command << ": " << *request.file << ": " << result.errorCount
          << " errors (holvinde-cli check lists them)\n";
    set.builtInView = false;
    set.fileCaption = file.fileCaption;
    set.readMeAvailable = file.readMeAvailable != 0;
    // A file with trill-mode 2 codes keeps the trill display on.
    if (file.trillLocked == 1) set.displayTrill = true;
  }
  if (request.recorderType) set.naming.recorderType = *request.recorderType;
  SelectNoteNames(set.naming, octave);
  return true;
}

std::optional<int> ParseChoice(std::string_view value,
                               std::initializer_list<std::string_view> names) {
  int index = 0;
  for (std::string_view name : names) {
    if (value == name) return index;
    ++index;
  }
  return std::nullopt;
}

}  // namespace holvinde::cli
