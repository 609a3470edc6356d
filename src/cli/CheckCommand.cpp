#include "cli/CheckCommand.h"

#include <algorithm>

#include "files/FingeringFileLoader.h"

namespace holvinde::cli {

int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << "usage: holvinde-cli check FILE...\n";
    return 2;
  }
  int status = 0;
  for (const std::string& path : args) {
    LoadRequest request;
    request.kind = LoadKind::External;
    request.chosenPath = path;
    request.writeLogFile = false;
    FingeringTable table;
    NoteNaming naming;
    LoadedFileState file;
    const LoadResult result = LoadFingeringFile(request, table, naming, file);
    // Why the file could not be read, or the version warning.
    for (const FileMessage& message : result.messages)
      err << "holvinde-cli check: " << path << ": " << message.text << "\n";
    if (!result.loaded) {
      status = 2;
      continue;
    }
    out << result.log << "\n";
    if (result.errorCount > 0) status = std::max(status, 1);
  }
  return status;
}

CliCommand CheckCommand() {
  return {"check", "check fingering files as File > Load External... loads them", RunCheckCommand,
          [](std::ostream& out) {
            out << "usage: holvinde-cli check FILE...\n\n"
                   "Loads each fingering file as File > Load External... does and prints its\n"
                   "log as \"hvdlog.txt\" would hold it: every line, \"->ERROR on line\n"
                   "above:\" after each refused record, then the error count. No log file\n"
                   "is written.\n\n";
            PrintExitStatusHelp(out, "a file has refused records");
          }};
}

}  // namespace holvinde::cli
