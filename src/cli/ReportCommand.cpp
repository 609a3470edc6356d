#include "cli/ReportCommand.h"

#include <optional>

#include "cli/CliArguments.h"
#include "files/ProgramDirectory.h"
#include "data/BuiltInFingerings.h"
#include "data/FingeringTable.h"
#include "data/NoteNames.h"
#include "files/FingeringFileLoader.h"
#include "files/LoadedFileState.h"
#include "reports/CreateReport.h"
#include "reports/PictureLibrary.h"
#include "reports/ReportBrowserState.h"
#include "reports/ReportOptions.h"

namespace holvinde::cli {

namespace {

constexpr const char* kUsage =
    "usage: holvinde-cli report [--file FILE] [--type alto|soprano|bass] "
    "[--names full|normal|flat|sharp] [--scope note|octave|all] [--note NOTE] [--octave 1-3] "
    "[--format text|rtf] [--colors cyan-red|cyan-maroon|gray-red|gray-maroon|black-white] "
    "[--no-text] [--no-wrap] [--trill-wording] [--hide-trills] OUT";

struct ReportRequest {
  std::string file;                 // a fingering file reported in place of the built-in chart
  std::optional<int> recorderType;  // a file's R record decides when not given
  int enharmonicMode = kModeFull;
  std::string note;  // empty: note 0
  int octave = 0;
  bool hideTrills = false;
  ReportOptions options;
  std::string out;
};

std::optional<int> ParseChoice(std::string_view value,
                               std::initializer_list<std::string_view> names) {
  int index = 0;
  for (std::string_view name : names) {
    if (value == name) return index;
    ++index;
  }
  return std::nullopt;
}

// Fills the request; returns an error line, or nothing when the arguments are good.
std::optional<std::string> ParseReportArguments(const std::vector<std::string>& args,
                                                ReportRequest& request) {
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "--file" || arg == "--type" || arg == "--names" ||
                            arg == "--scope" || arg == "--note" || arg == "--octave" ||
                            arg == "--format" || arg == "--colors";
    if (takesValue) {
      if (i + 1 >= args.size()) return arg + " needs a value";
      const std::string& value = args[++i];
      if (arg == "--file") {
        request.file = value;
      } else if (arg == "--type") {
        auto type = ParseRecorderType(value);
        if (!type) return "unknown recorder type '" + value + "' (alto, soprano or bass)";
        request.recorderType = *type;
      } else if (arg == "--names") {
        auto mode = ParseEnharmonicMode(value);
        if (!mode) return "unknown names '" + value + "' (full, normal, flat or sharp)";
        request.enharmonicMode = *mode;
      } else if (arg == "--scope") {
        auto scope = ParseChoice(value, {"note", "octave", "all"});
        if (!scope) return "unknown scope '" + value + "' (note, octave or all)";
        request.options.scope = *scope;
      } else if (arg == "--note") {
        request.note = value;
      } else if (arg == "--octave") {
        auto octave = ParseOctave(value);
        if (!octave) return "bad octave '" + value + "' (1, 2 or 3)";
        request.octave = *octave;
      } else if (arg == "--format") {
        auto kind = ParseChoice(value, {"text", "rtf"});
        if (!kind) return "unknown format '" + value + "' (text or rtf)";
        request.options.kind = *kind;
      } else {
        auto color = ParseChoice(
            value, {"cyan-red", "cyan-maroon", "gray-red", "gray-maroon", "black-white"});
        if (!color)
          return "unknown colors '" + value +
                 "' (cyan-red, cyan-maroon, gray-red, gray-maroon or black-white)";
        request.options.recorderColor = *color;
      }
    } else if (arg == "--no-text") {
      request.options.includeText = 0;
    } else if (arg == "--no-wrap") {
      request.options.reformatLongLines = 0;
    } else if (arg == "--trill-wording") {
      request.options.trillWording = 1;
    } else if (arg == "--hide-trills") {
      request.hideTrills = true;
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      return "unknown option '" + arg + "'";
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 1) return kUsage;
  request.out = positional[0];
  return std::nullopt;
}

// Loads `--file` in place of the built-in chart, as Load External does;
// false (with the messages on err) when it cannot be read.
bool LoadReportedFile(const ReportRequest& request, FingeringTable& table, NoteNaming& naming,
                      LoadedFileState& file, std::ostream& err) {
  LoadRequest load;
  load.kind = LoadKind::External;
  load.chosenPath = request.file;
  load.writeLogFile = false;
  load.octave = request.octave;
  const LoadResult result = LoadFingeringFile(load, table, naming, file);
  for (const FileMessage& message : result.messages)
    err << "holvinde-cli report: " << request.file << ": " << message.text << "\n";
  if (result.loaded && result.errorCount > 0)
    err << "holvinde-cli report: " << request.file << ": " << result.errorCount
        << " errors (holvinde-cli check lists them)\n";
  return result.loaded;
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunReportCommand(args, GetProgramDirectory(), out, err);
}

int RunReportCommand(const std::vector<std::string>& args, const std::string& programDirectory,
                     std::ostream& out, std::ostream& err) {
  ReportRequest request;
  if (auto error = ParseReportArguments(args, request)) {
    err << "holvinde-cli report: " << *error << "\n";
    return 2;
  }

  FingeringTable table;
  NoteNaming naming;
  naming.enharmonicMode = request.enharmonicMode;
  ReportBrowserState state;
  state.octave = request.octave;
  state.displayTrill = !request.hideTrills;

  FillBuiltIn(table);
  if (!request.file.empty()) {
    LoadedFileState file;
    if (!LoadReportedFile(request, table, naming, file, err)) return 1;
    state.builtInView = false;
    state.fileCaption = file.fileCaption;
    state.readMeAvailable = file.readMeAvailable != 0;
    // A file with trill-mode 2 codes keeps the trill display on.
    if (file.trillLocked == 1) state.displayTrill = true;
  }
  if (request.recorderType) naming.recorderType = *request.recorderType;
  SelectNoteNames(naming, state.octave);

  if (!request.note.empty()) {
    const auto note = ParseNote(request.note, naming.recorderType);
    if (!note) {
      err << "holvinde-cli report: bad note '" << request.note
          << "' (a name such as F# or Gb, or 0-11)\n";
      return 2;
    }
    state.note = *note;
  }

  PictureLibrary pictures(programDirectory);
  const ReportOutcome outcome =
      CreateReport(request.out, table, state, naming, request.options, pictures);
  if (!outcome.ok()) {
    for (const std::string& message : outcome.messages)
      err << "holvinde-cli report: " << message << "\n";
    return 1;
  }
  out << "Report written to " << request.out << "\n";
  return 0;
}

}  // namespace holvinde::cli
