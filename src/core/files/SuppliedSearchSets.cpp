/*
 * Builds the searchable fingering sets from the files beside the program. The five supplied kinds
 * come first, in the order of kSuppliedKinds, then the other .txt files in name order. Each file
 * is loaded into a fresh table and file state, with its own copy of the note naming. It is then
 * turned into a search set, which is kept only if it holds fingerings. Load failures of supplied
 * files are dropped silently; those of other files become problem lines.
 */
#include "core/files/SuppliedSearchSets.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/files/FingeringFileLoader.h"

namespace holvinde {

namespace {

// This order is the order of the sets. Any name in this list, the autoload name or the log name is
// never counted as an other file.
constexpr LoadKind kSuppliedKinds[] = {LoadKind::Normtril, LoadKind::Turntril, LoadKind::Learn,
                                       LoadKind::Tamsket, LoadKind::German};

bool IsKnownFile(const std::string& name) {
  if (name == kLogFileName || name == LoadKindFileName(LoadKind::Autoload)) return true;
  return std::any_of(std::begin(kSuppliedKinds), std::end(kSuppliedKinds),
                     [&](LoadKind kind) { return name == LoadKindFileName(kind); });
}

// Other fingering files beside the program, by name.
std::vector<std::string> OtherTextFiles(const std::string& programDirectory) {
  std::vector<std::string> names;
  std::error_code error;
  // An empty program folder means the current folder, the same one the "./" prefix in
  // LoadSuppliedSearchSets points at.
  const std::filesystem::path folder = programDirectory.empty() ? "." : programDirectory;
  // A folder that cannot be opened sets `error` instead of throwing, and yields no names.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    const std::string name = entry.path().filename().string();
    // size > 4 keeps out a file named just ".txt".
    if (name.size() > 4 && name.ends_with(".txt") && !IsKnownFile(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void AddLoaded(SuppliedSearchSets& out, const LoadRequest& request, const std::string& name,
               const NoteNaming& naming, bool reportProblems) {
  FingeringTable table;
  // The set names its notes as the browser does once the file is loaded:
  // in the recorder type its R record gives (else the one on view), with
  // its own note names when it has them, in the enharmonic mode on view.
  NoteNaming fileNaming = naming;
  ResetCustomNames(fileNaming);
  LoadedFileState file;
  const LoadResult result = LoadFingeringFile(request, table, fileNaming, file);
  if (!result.outcome.ok) {
    if (reportProblems) {
      std::string line = name + ": cannot be read";
      if (!result.outcome.message.empty()) line += " (" + result.outcome.message + ")";
      out.problems.push_back(line);
    }
    return;
  }
  SelectNoteNames(fileNaming, 0);
  FingeringSearchSet set = BuildSearchSet(name, table, fileNaming);
  if (!set.fingerings.empty()) out.sets.push_back(std::move(set));
}

}  // namespace

SuppliedSearchSets LoadSuppliedSearchSets(const std::string& programDirectory,
                                          const NoteNaming& naming) {
  SuppliedSearchSets out;
  for (LoadKind kind : kSuppliedKinds) {
    LoadRequest request;
    request.kind = kind;
    request.programDirectory = programDirectory;
    AddLoaded(out, request, std::string(LoadKindFileName(kind)), naming, false);
  }
  for (const std::string& name : OtherTextFiles(programDirectory)) {
    LoadRequest request;
    request.kind = LoadKind::External;
    request.chosenPath = (programDirectory.empty() ? std::string("./") : programDirectory) + name;
    // Scanning these files leaves the load log unwritten.
    request.writeLogFile = false;
    AddLoaded(out, request, name, naming, true);
  }
  return out;
}

}  // namespace holvinde
