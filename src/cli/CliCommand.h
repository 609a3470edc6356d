#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/OptionTable.h"

namespace holvinde::cli {

using CommandArgs = std::vector<std::string>;

// The exit status every command keeps to.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // the work failed (a file not written ...)
inline constexpr int kExitBadInput = 2;  // bad arguments or unusable input

// What exit status 2 means for most commands.
inline constexpr const char* kBadInputMeaning =
    "bad arguments, or input that cannot be used (a file that cannot be read)";

// A command of holvinde-cli: everything its help page, the man page and the
// shell completion show of it, and how it runs. All of them are made from
// this one description, so they cannot disagree.
struct CliCommand {
  std::string name{};
  std::string summary{};   // its line in the command list
  std::string operands{};  // after the options: "NOTE OCTAVE"; "FILE..." is one or more
  // The help's text: paragraphs separated by an empty line; a line that
  // starts with two blanks is kept as it is (an example).
  std::string description{};
  std::function<OptionTable()> options{};  // the command's options, to describe them
  // What the exit statuses mean for the command.
  std::string exitOk = "done";
  std::string exitFailed{};
  std::string exitBadInput = kBadInputMeaning;
  std::function<int(const CommandArgs& args, std::ostream& out, std::ostream& err)> run{};
};

// The command's help page: usage (every option), description, options and
// exit statuses, wrapped to 80 columns.
void PrintCommandHelp(const CliCommand& command, std::ostream& out);

// Parses a command's arguments with its options, and checks the number of
// operands against `operands` ("NOTE OCTAVE": two; "FILE...": one or more).
// Returns the operands, or writes the failure line and returns nothing.
std::optional<std::vector<std::string>> ParseCommandLine(std::string_view command,
                                                         std::string_view operands,
                                                         const OptionTable& options,
                                                         const CommandArgs& args,
                                                         std::ostream& err);

// holvinde-cli's whole command line: "--help" or "help [COMMAND]" prints
// help, "--version" the version; "COMMAND --help" (before any "--") the
// command's page; otherwise the command runs. No command or an unknown one
// prints the command list on err and gives 2. A command whose output could
// not be written to `out` gives 1 at least, with the failure line
// "holvinde-cli COMMAND: write error: REASON" (none for a closed pipe).
int RunCli(const std::vector<CliCommand>& commands, const CommandArgs& args, std::ostream& out,
           std::ostream& err);

// "holvinde-cli VERSION", the line of --version.
std::string VersionLine();

}  // namespace holvinde::cli
