#include "cli/DumpBuiltInCommand.h"

#include "cli/FailureLine.h"
#include "core/data/BuiltInFingerings.h"
#include "core/files/BuiltInDump.h"

namespace holvinde::cli {

int RunDumpBuiltInCommand(const std::vector<std::string>& args, std::ostream& /*out*/,
                          std::ostream& err) {
  if (args.size() != 1) {
    err << "usage: holvinde-cli dump-builtin OUT\n";
    return 2;
  }
  FingeringTable live;
  FillBuiltIn(live);
  FingeringTable saved;
  const Outcome written = SaveBuiltIn(args[0], live, saved, /*builtInView=*/true);
  if (!written) WriteFailureLine(err, "dump-builtin", args[0], written.message, written.reason);
  return written ? kExitOk : kExitFailed;
}

CliCommand DumpBuiltInCommand() {
  return {"dump-builtin", "write the built-in chart as a fingering file", RunDumpBuiltInCommand,
          [](std::ostream& out) {
            out << "usage: holvinde-cli dump-builtin OUT\n\n"
                   "Writes the built-in chart to OUT as File > Save Built-in... does: a\n"
                   "fingering file that check passes with 0 errors, to edit into a chart of\n"
                   "your own.\n\n";
            PrintExitStatusHelp(out, "OUT could not be written");
          }};
}

}  // namespace holvinde::cli
