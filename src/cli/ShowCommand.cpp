#include "cli/ShowCommand.h"

#include <optional>

#include "cli/CliArguments.h"
#include "cli/FailureLine.h"
#include "cli/NoteListing.h"
#include "data/BuiltInFingerings.h"
#include "files/FingeringFileLoader.h"

namespace holvinde::cli {

namespace {

constexpr const char* kUsage =
    "usage: holvinde-cli show [--file FILE] [--type alto|soprano|bass] "
    "[--names full|normal|flat|sharp] [--hide-trills] NOTE OCTAVE";

struct ShowRequest {
  std::optional<std::string> file;  // a fingering file shown in place of the built-in chart
  std::optional<int> recorderType;  // a file's R record decides when not given
  int enharmonicMode = kModeFull;
  bool displayTrill = true;
  std::string note;
  std::string octave;
};

// Fills the request; returns an error line, or nothing when the arguments are good.
std::optional<std::string> ParseShowArguments(const std::vector<std::string>& args,
                                              ShowRequest& request) {
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--type" || arg == "--names" || arg == "--file") {
      if (i + 1 >= args.size()) return arg + " needs a value";
      const std::string& value = args[++i];
      if (arg == "--file") {
        request.file = value;
      } else if (arg == "--type") {
        auto type = ParseRecorderType(value);
        if (!type) return "unknown recorder type '" + value + "' (alto, soprano or bass)";
        request.recorderType = *type;
      } else {
        auto mode = ParseEnharmonicMode(value);
        if (!mode) return "unknown names '" + value + "' (full, normal, flat or sharp)";
        request.enharmonicMode = *mode;
      }
    } else if (arg == "--hide-trills") {
      request.displayTrill = false;
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      return "unknown option '" + arg + "'";
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) return kUsage;
  request.note = positional[0];
  request.octave = positional[1];
  return std::nullopt;
}

// Loads the file of `--file` in place of the built-in chart, as Load External
// does; false (with the message on err) when it cannot be read.
bool LoadShownFile(const ShowRequest& request, int octave, FingeringTable& table,
                   NoteNaming& naming, LoadedFileState& file, std::ostream& err) {
  LoadRequest load;
  load.kind = LoadKind::External;
  load.chosenPath = *request.file;
  load.writeLogFile = false;
  load.octave = octave;
  const LoadResult result = LoadFingeringFile(load, table, naming, file);
  WriteLoadMessages(err, "show", *request.file, result);
  if (result.loaded && result.errorCount > 0)
    err << "holvinde-cli show: " << *request.file << ": " << result.errorCount
        << " errors (holvinde-cli check lists them)\n";
  return result.loaded;
}

}  // namespace

int RunShowCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ShowRequest request;
  if (auto error = ParseShowArguments(args, request)) {
    err << "holvinde-cli show: " << *error << "\n";
    return 2;
  }
  const auto octave = ParseOctave(request.octave);
  if (!octave) {
    err << "holvinde-cli show: bad octave '" << request.octave << "' (1, 2 or 3)\n";
    return 2;
  }

  FingeringTable table;
  FillBuiltIn(table);
  NoteNaming naming;
  naming.enharmonicMode = request.enharmonicMode;
  bool displayTrill = request.displayTrill;
  if (request.file) {
    LoadedFileState file;
    if (!LoadShownFile(request, *octave, table, naming, file, err)) return 2;
    // A file with trill-mode 2 codes keeps the trill display on.
    if (file.trillLocked == 1) displayTrill = true;
  }
  if (request.recorderType) naming.recorderType = *request.recorderType;
  SelectNoteNames(naming, *octave);

  // Note names count from the type's lowest note, so the type comes first.
  const auto note = ParseNote(request.note, naming.recorderType);
  if (!note) {
    err << "holvinde-cli show: bad note '" << request.note
        << "' (a name such as F# or Gb, or 0-11)\n";
    return 2;
  }
  PrintNoteListing(out, table, naming, *note, *octave, displayTrill);
  return 0;
}

}  // namespace holvinde::cli
