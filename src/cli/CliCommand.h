#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace holvinde::cli {

using CommandArgs = std::vector<std::string>;

// A command of holvinde-cli: its name, a line for the command list, how it
// runs (returning the exit status) and its help page.
struct CliCommand {
  std::string name;
  std::string summary;
  std::function<int(const CommandArgs& args, std::ostream& out, std::ostream& err)> run;
  std::function<void(std::ostream& out)> help;
};

// The exit status every command keeps to.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // the work failed (a file not written ...)
inline constexpr int kExitBadInput = 2;  // bad arguments or unusable input

// The lines on exit statuses that end every help page.
void PrintExitStatusHelp(std::ostream& out, std::string_view failedMeans);

// holvinde-cli's whole command line: "--help" or "help [COMMAND]" prints
// help; "COMMAND --help" the command's page; otherwise the command runs.
// No command or an unknown one prints the command list on err and gives 2.
int RunCli(const std::vector<CliCommand>& commands, const CommandArgs& args, std::ostream& out,
           std::ostream& err);

}  // namespace holvinde::cli
