/*
 * Runs dump-builtin, which takes no options and exactly one operand. It fills a table with the
 * built-in fingerings. For "-" it streams the dump text to out; otherwise it saves the table to
 * the named path through SaveBuiltIn, and a failed save gives the failure line on err and status
 * 1.
 */
#include "cli/DumpBuiltInCommand.h"

#include "cli/FailureLine.h"
#include "core/data/BuiltInFingerings.h"
#include "core/files/BuiltInDump.h"

namespace holvinde::cli {

namespace {

constexpr const char* kName = "dump-builtin";
constexpr const char* kOperands = "OUT";

}  // namespace

int RunDumpBuiltInCommand(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
  // The empty OptionTable refuses every option, and "OUT" demands exactly one operand.
  const auto operands = ParseCommandLine(kName, kOperands, OptionTable(), args, err);
  if (!operands) return kExitBadInput;
  const std::string& path = (*operands)[0];
  FingeringTable live;
  FillBuiltIn(live);
  if (path == "-") {
    // The same bytes as the file; RunCli reports a failed write.
    out << BuiltInDumpText(live);
    return out ? kExitOk : kExitFailed;
  }
  FingeringTable saved;
  const Outcome written = SaveBuiltIn(path, live, saved, /*builtInView=*/true);
  // The failure line is built from the Outcome itself, naming the file and reason it carries.
  if (!written) WriteFailureLine(err, kName, written);
  return written ? kExitOk : kExitFailed;
}

CliCommand DumpBuiltInCommand() {
  return {
      .name = kName,
      .summary = "write the built-in chart as a fingering file",
      .operands = kOperands,
      .description =
          "Writes the built-in chart to OUT as File > Save Built-in... does: a fingering "
          "file that check passes with 0 errors, to edit into a chart of your own. OUT - "
          "writes it to standard output.",
      .exitFailed = "OUT could not be written",
      .run = RunDumpBuiltInCommand,
  };
}

}  // namespace holvinde::cli
