#include "cli/FindCommand.h"

#include <optional>

#include "cli/CliArguments.h"
#include "data/BuiltInFingerings.h"
#include "data/FindResultText.h"
#include "data/NotationParser.h"
#include "files/FingeringFileLoader.h"
#include "files/ProgramDirectory.h"
#include "files/SuppliedSearchSets.h"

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
    return 2;
  }
  const NotationReading reading = ReadFingeringNotation(request.notation);
  if (!reading.ok) {
    err << "holvinde-cli find: cannot read the fingering \"" << request.notation
        << "\": " << reading.error << "\n";
    return 2;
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
    for (const FileMessage& message : result.messages)
      err << "holvinde-cli find: " << *request.file << ": " << message.text << "\n";
    if (!result.loaded) return 2;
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
    return 1;
  }
  out << "Fingering " << shown << " on the " << type << " (" << where << ")\n";
  PrintGroup(out, "Fingerings:", sets, matches, false, request.allSets);
  PrintGroup(out, "Trill fingerings:", sets, matches, true, request.allSets);
  return 0;
}

}  // namespace holvinde::cli
