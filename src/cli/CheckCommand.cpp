#include "cli/CheckCommand.h"

#include <algorithm>

#include "cli/FailureLine.h"
#include "core/files/FingeringFileLoader.h"

namespace holvinde::cli {

namespace {

constexpr const char* kName = "check";
constexpr const char* kOperands = "FILE...";

}  // namespace

int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto files = ParseCommandLine(kName, kOperands, OptionTable(), args, err);
  if (!files) return kExitBadInput;
  int status = kExitOk;
  for (const std::string& path : *files) {
    LoadRequest request;
    request.kind = LoadKind::External;
    request.chosenPath = path;
    request.writeLogFile = false;
    // The log goes out as it is made: a huge file costs no memory for it.
    bool logged = false;
    request.logSink = [&](std::string_view bytes) {
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      logged = true;
    };
    FingeringTable table;
    NoteNaming naming;
    LoadedFileState file;
    const LoadResult result = LoadFingeringFile(request, table, naming, file);
    // A load that failed part-way has printed part of its log.
    if (logged || result.outcome.ok) out << "\n";
    out.flush();
    // Why the file could not be read, or the version warning.
    WriteLoadMessages(err, kName, path, result);
    if (!result.outcome.ok) {
      status = kExitBadInput;
      continue;
    }
    if (result.errorCount > 0) status = std::max(status, kExitFailed);
  }
  return status;
}

CliCommand CheckCommand() {
  return {
      .name = kName,
      .summary = "check fingering files as File > Load External... loads them",
      .operands = kOperands,
      .description =
          "Loads each fingering file as File > Load External... does and prints its log as "
          "\"hvdlog.txt\" would hold it: every line, \"->ERROR on line above:\" after each "
          "refused record, then the error count. No log file is written.",
      .exitFailed = "a file has refused records",
      .run = RunCheckCommand,
  };
}

}  // namespace holvinde::cli
