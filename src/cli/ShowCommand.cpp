#include "cli/ShowCommand.h"

#include <optional>

#include "cli/CliArguments.h"
#include "cli/NoteListing.h"
#include "data/BuiltInFingerings.h"

namespace holvinde::cli {

namespace {

constexpr const char* kUsage =
    "usage: holvinde-cli show [--type alto|soprano|bass] [--names full|normal|flat|sharp] "
    "[--hide-trills] NOTE OCTAVE";

struct ShowRequest {
  int recorderType = kAlto;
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
    if (arg == "--type" || arg == "--names") {
      if (i + 1 >= args.size()) return arg + " needs a value";
      const std::string& value = args[++i];
      if (arg == "--type") {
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

}  // namespace

int RunShowCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ShowRequest request;
  if (auto error = ParseShowArguments(args, request)) {
    err << "holvinde-cli show: " << *error << "\n";
    return 2;
  }
  const auto note = ParseNote(request.note, request.recorderType);
  if (!note) {
    err << "holvinde-cli show: bad note '" << request.note
        << "' (a name such as F# or Gb, or 0-11)\n";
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
  naming.recorderType = request.recorderType;
  naming.enharmonicMode = request.enharmonicMode;
  SelectNoteNames(naming, *octave);
  PrintNoteListing(out, table, naming, *note, *octave, request.displayTrill);
  return 0;
}

}  // namespace holvinde::cli
