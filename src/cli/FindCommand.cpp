/*
 * Runs the find command. The operands are joined into one notation and parsed. The built-in chart,
 * or the file loaded into a table first filled with it, becomes the first search set. --all-sets
 * adds more sets: a fresh built-in chart when a file was loaded, and the sets supplied beside the
 * program. The matches are then printed as a plain group and a trill group. The FindRequest is
 * filled by the option callbacks during ParseCommandLine, so it is read only after parsing.
 */
#include "cli/FindCommand.h"

#include <optional>

#include "cli/CommonOptions.h"
#include "cli/EchoInput.h"
#include "cli/FailureLine.h"
#include "core/data/BuiltInFingerings.h"
#include "core/data/FindResultText.h"
#include "core/data/NotationParser.h"
#include "core/files/FingeringFileLoader.h"
#include "core/files/ProgramDirectory.h"
#include "core/files/SuppliedSearchSets.h"

namespace holvinde::cli {

namespace {

constexpr const char* kName = "find";
constexpr const char* kOperands = "NOTATION...";

// Indexed by naming.recorderType; a value outside 0..2 is printed as the first name.
constexpr const char* kTypeNames[] = {"alto", "soprano", "bass"};

struct FindRequest {
  std::optional<std::string> file;
  std::optional<int> recorderType;
  int enharmonicMode = kModeFull;
  bool allSets = false;
  std::string notation;
};

// The callbacks capture `request` by reference, so the table may only be used while that request
// lives; the help therefore builds it through DescribeOptions.
OptionTable FindOptions(FindRequest& request) {
  OptionTable table;
  table.Add(FileOption(request.file, "search FILE, loaded as File > Load External... loads it"));
  table.Add(FlagOption("--all-sets",
                       "also search the built-in chart and the fingering files beside the "
                       "program",
                       [&request] { request.allSets = true; }));
  table.Add(TypeOption(request.recorderType, "name the notes for this recorder type"));
  table.Add(NamesOption(request.enharmonicMode));
  return table;
}

void PrintGroup(std::ostream& out, const char* title, const std::vector<FingeringSearchSet>& sets,
                const std::vector<FingeringMatch>& matches, bool trills, bool withSet) {
  bool titled = false;
  for (const FingeringMatch& match : matches) {
    // Each call prints one kind: plain matches when `trills` is false, and every other kind when
    // it is true. The title appears only before the first match printed.
    if ((match.kind != MatchKind::Plain) != trills) continue;
    if (!titled) out << title << "\n";
    titled = true;
    const FingeringSearchSet& set = sets[static_cast<std::size_t>(match.setIndex)];
    out << "  " << DescribeMatch(set, match, withSet) << "\n";
    const std::string info = MatchInfoText(set, match);
    if (!info.empty()) out << "      " << info << "\n";
  }
}

}  // namespace

int RunFindCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  FindRequest request;
  const auto words = ParseCommandLine(kName, kOperands, FindOptions(request), args, err);
  if (!words) return kExitBadInput;
  // The notation may come as several words.
  for (const std::string& word : *words)
    request.notation += (request.notation.empty() ? "" : " ") + word;
  // The joined words are read as one notation; "- -2-" and "----" become "- -2- ----".
  const NotationReading reading = ReadFingeringNotation(request.notation);
  if (!reading.ok) {
    WriteFailureLine(
        err, kName, {},
        "cannot read the fingering \"" + EchoInput(request.notation) + "\": " + reading.error);
    return kExitBadInput;
  }

  NoteNaming naming;
  naming.enharmonicMode = request.enharmonicMode;
  FingeringTable table;
  FillBuiltIn(table);
  std::string viewName = "Built-in";
  if (request.file) {
    LoadRequest load;
    load.kind = LoadKind::External;
    load.chosenPath = *request.file;
    load.writeLogFile = false;
    LoadedFileState file;
    const LoadResult result = LoadFingeringFile(load, table, naming, file);
    WriteLoadMessages(err, kName, *request.file, result);
    // A failed load ends the command with exit 2; WriteLoadMessages has already written its
    // messages.
    if (!result.outcome.ok) return kExitBadInput;
    viewName = EchoInput(*request.file, kPathEchoLimit);
  }
  // This is set after the load, so --type overrides whatever type the load put into naming.
  if (request.recorderType) naming.recorderType = *request.recorderType;
  SelectNoteNames(naming, 0);

  std::vector<FingeringSearchSet> sets;
  sets.push_back(BuildSearchSet(viewName, table, naming));
  if (request.allSets) {
    // Without --file the first set already is the built-in chart. With a file, the chart is built
    // again in a table of its own, with customNames cleared and the names selected anew.
    if (request.file) {
      FingeringTable builtIn;
      FillBuiltIn(builtIn);
      NoteNaming plain = naming;
      plain.customNames = 0;
      SelectNoteNames(plain, 0);
      sets.push_back(BuildSearchSet("Built-in", builtIn, plain));
    }
    SuppliedSearchSets supplied = LoadSuppliedSearchSets(GetProgramDirectory(), naming);
    // Problems with the supplied files are reported without a path and do not stop the search.
    for (const std::string& problem : supplied.problems) WriteFailureLine(err, kName, {}, problem);
    for (auto& set : supplied.sets) sets.push_back(std::move(set));
  }

  const std::vector<FingeringMatch> matches = FindFingering(sets, reading.pattern);
  const std::string shown = PatternNotation(reading.pattern);
  const char* type =
      kTypeNames[naming.recorderType >= 0 && naming.recorderType < 3 ? naming.recorderType : 0];
  const std::string where = request.allSets ? "all sets" : viewName;
  // When nothing matches, the command exits with kExitFailed after writing its line to `out`, not
  // to `err`.
  if (matches.empty()) {
    out << "No fingering " << shown << " on the " << type << " (" << where << ")\n";
    return kExitFailed;
  }
  out << "Fingering " << shown << " on the " << type << " (" << where << ")\n";
  PrintGroup(out, "Fingerings:", sets, matches, false, request.allSets);
  PrintGroup(out, "Trill fingerings:", sets, matches, true, request.allSets);
  return kExitOk;
}

// The options entry builds its table through DescribeOptions, so help and completion get a table
// whose request lives as long as the table.
CliCommand FindCommand() {
  return {
      .name = kName,
      .summary = "which notes a fingering gives (View > Find Fingering...)",
      .operands = kOperands,
      .description =
          "Lists every shown fingering of the built-in chart (or of FILE) that the fingering "
          "NOTATION matches; trill fingerings, whose trill fingers are up or down, come in a "
          "second group. The notation may be given as several arguments, which are joined "
          "with blanks; one that starts with - is never taken for an option unless a letter "
          "follows (--2----- is a notation), and -- ends the options.",
      .options = [] { return DescribeOptions(FindOptions); },
      .exitOk = "fingerings match",
      .exitFailed = "no fingering matches",
      .exitBadInput =
          "the notation cannot be read (the reason on stderr), FILE cannot be used, or bad "
          "arguments",
      .run = RunFindCommand,
  };
}

}  // namespace holvinde::cli
