/*
 * Builds the command table once, on first call, as a function-local static and returns that same
 * vector every time; the chart command is in it only when HOLVINDE_CLI_CHART is defined at build
 * time.
 */
#include "cli/CommandTable.h"

#ifdef HOLVINDE_CLI_CHART
#include "cli/ChartCommand.h"
#endif
#include "cli/CheckCommand.h"
#include "cli/DumpBuiltInCommand.h"
#include "cli/FindCommand.h"
#include "cli/PieceCommand.h"
#include "cli/PitchCommand.h"
#include "cli/PracticeStatsCommand.h"
#include "cli/ReportCommand.h"
#include "cli/ShowCommand.h"
#include "cli/ToneCommand.h"

namespace holvinde::cli {

const std::vector<CliCommand>& CommandTable() {
  static const std::vector<CliCommand> kCommands = {
      ShowCommand(),  CheckCommand(), DumpBuiltInCommand(), ReportCommand(),
      FindCommand(),  ToneCommand(),  PitchCommand(),       PracticeStatsCommand(),
#ifdef HOLVINDE_CLI_CHART
      ChartCommand(),
#endif
      PieceCommand(),
  };
  return kCommands;
}

}  // namespace holvinde::cli
