// holvinde-cli: the command-line companion of Holvinde, on the same fingering core.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CheckCommand.h"
#include "cli/DumpBuiltInCommand.h"
#include "cli/FindCommand.h"
#include "cli/ReportCommand.h"
#include "cli/ShowCommand.h"

namespace {

using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

struct CommandEntry {
  const char* name;
  Command run;
};

constexpr CommandEntry kCommands[] = {
    {"show", holvinde::cli::RunShowCommand},
    {"check", holvinde::cli::RunCheckCommand},
    {"dump-builtin", holvinde::cli::RunDumpBuiltInCommand},
    {"report", holvinde::cli::RunReportCommand},
    {"find", holvinde::cli::RunFindCommand},
};

int Usage() {
  std::cerr << "usage: holvinde-cli COMMAND [ARGS]\ncommands:";
  for (const auto& command : kCommands) std::cerr << ' ' << command.name;
  std::cerr << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::vector<std::string> args(argv + 2, argv + argc);
  for (const auto& command : kCommands)
    if (std::strcmp(argv[1], command.name) == 0) return command.run(args, std::cout, std::cerr);
  std::cerr << "holvinde-cli: unknown command '" << argv[1] << "'\n";
  return Usage();
}
