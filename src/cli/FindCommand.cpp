#include "cli/FindCommand.h"

#include <optional>

#include "cli/CliArguments.h"
#include "cli/FailureLine.h"
#include "core/data/BuiltInFingerings.h"
#include "core/data/FindResultText.h"
#include "core/data/NotationParser.h"
#include "core/files/FingeringFileLoader.h"
#include "core/files/ProgramDirectory.h"
#include "core/files/SuppliedSearchSets.h"

namespace holvinde::cli {

namespace {

constexpr const char* kUsage =
    "usage: holvinde-cli find [--file FILE] [--all-sets] [--type alto|soprano|bass] "
    "[--names full|normal|flat|sharp] NOTATION";

constexpr const char* kTypeNames[] = {"alto", "soprano", "bass"};

struct FindRequest {
  std::optional<std::string> file;
  std::optional<int> recorderType;
  int enharmonicMode = kModeFull;
  bool allSets = false;
  std::string notation;
};

// An option is "--" and a letter; "----" is four open holes of a notation.
bool IsOption(const std::string& arg) {
  return arg.size() > 2 && arg[0] == '-' && arg[1] == '-' && arg[2] >= 'a' && arg[2] <= 'z';
}

std::optional<std::string> ParseFindArguments(const std::vector<std::string>& args,
                                              FindRequest& request) {
  std::vector<std::string> words;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || !IsOption(arg)) {
      if (!optionsEnded && arg == "--") {
        optionsEnded = true;
        continue;
      }
      words.push_back(arg);
    } else if (arg == "--all-sets") {
      request.allSets = true;
    } else if (arg == "--type" || arg == "--names" || arg == "--file") {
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
    } else {
      return "unknown option '" + arg + "'";
    }
  }
  if (words.empty()) return kUsage;
  for (const std::string& word : words) {
    if (!request.notation.empty()) request.notation += ' ';
    request.notation += word;
  }
  return std::nullopt;
}

void PrintGroup(std::ostream& out, const char* title, const std::vector<FingeringSearchSet>& sets,
                const std::vector<FingeringMatch>& matches, bool trills, bool withSet) {
  bool titled = false;
  for (const FingeringMatch& match : matches) {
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
  if (auto error = ParseFindArguments(args, request)) {
    err << "holvinde-cli find: " << *error << "\n";
    return kExitBadInput;
  }
  const NotationReading reading = ReadFingeringNotation(request.notation);
  if (!reading.ok) {
    err << "holvinde-cli find: cannot read the fingering \"" << request.notation
        << "\": " << reading.error << "\n";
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
    WriteLoadMessages(err, "find", *request.file, result);
    if (!result.outcome.ok) return kExitBadInput;
    viewName = *request.file;
  }
  if (request.recorderType) naming.recorderType = *request.recorderType;
  SelectNoteNames(naming, 0);

  std::vector<FingeringSearchSet> sets;
  sets.push_back(BuildSearchSet(viewName, table, naming));
  if (request.allSets) {
    if (request.file) {
      FingeringTable builtIn;
      FillBuiltIn(builtIn);
      NoteNaming plain = naming;
      plain.customNames = 0;
      SelectNoteNames(plain, 0);
      sets.push_back(BuildSearchSet("Built-in", builtIn, plain));
    }
    SuppliedSearchSets supplied = LoadSuppliedSearchSets(GetProgramDirectory(), naming);
    for (const std::string& problem : supplied.problems)
      err << "holvinde-cli find: " << problem << "\n";
    for (auto& set : supplied.sets) sets.push_back(std::move(set));
  }

  const std::vector<FingeringMatch> matches = FindFingering(sets, reading.pattern);
  const std::string shown = PatternNotation(reading.pattern);
  const char* type =
      kTypeNames[naming.recorderType >= 0 && naming.recorderType < 3 ? naming.recorderType : 0];
  const std::string where = request.allSets ? "all sets" : viewName;
  if (matches.empty()) {
    out << "No fingering " << shown << " on the " << type << " (" << where << ")\n";
    return kExitFailed;
  }
  out << "Fingering " << shown << " on the " << type << " (" << where << ")\n";
  PrintGroup(out, "Fingerings:", sets, matches, false, request.allSets);
  PrintGroup(out, "Trill fingerings:", sets, matches, true, request.allSets);
  return kExitOk;
}

CliCommand FindCommand() {
  return {"find", "list the fingerings a hole pattern matches (View > Find Fingering...)",
          RunFindCommand, [](std::ostream& out) {
            out << kUsage
                << "\n\n"
                   "Lists every shown fingering of the built-in chart (or of FILE) that the\n"
                   "fingering NOTATION matches; trill fingerings, whose trill fingers are up\n"
                   "or down, come in a second group. The notation may be given as several\n"
                   "arguments, which are joined with blanks; \"--\" ends the options.\n\n"
                   "options:\n"
                   "  --file FILE      search FILE, loaded as File > Load External... loads it\n"
                   "  --all-sets       also search the built-in chart and the fingering files\n"
                   "                   beside the program\n"
                   "  --type TYPE      name the notes for the alto, soprano or bass recorder\n"
                   "  --names NAMES    note names: full, normal, flat or sharp\n\n"
                   "exit status:\n"
                   "  0  fingerings match\n"
                   "  1  no fingering matches\n"
                   "  2  the notation cannot be read (the reason on stderr), FILE cannot be\n"
                   "     used, or bad arguments\n";
          }};
}

}  // namespace holvinde::cli
