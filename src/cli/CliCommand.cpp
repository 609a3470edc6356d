/*
 * Turns holvinde-cli's argument list into one of several outputs: a help page, the command list,
 * the version line, the generated man page or completion script, or a run of one command from the
 * table. RunCli reads the first argument and finds the named CliCommand. If --help or -h comes
 * before any "--", it prints that command's page; otherwise it calls the command's run with the
 * remaining arguments. That run calls ParseCommandLine, which applies its OptionTable and counts
 * operands against its operands string. Every path that writes to out ends in CheckOutput, while
 * usage failures go to err with status 2.
 */
#include "cli/CliCommand.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "cli/CommandDocs.h"
#include "cli/EchoInput.h"
#include "cli/FailureLine.h"
#include "cli/HelpText.h"
#include "cli/StandardOutput.h"

namespace holvinde::cli {

namespace {

// Both spellings of help; tested on the first argument and, through any_of, on each command
// argument before "--".
bool IsHelp(const std::string& arg) {
  return arg == "--help" || arg == "-h";
}

// Splits at whitespace, so "NOTE OCTAVE" gives two words; an empty text gives none, and no word is
// ever empty.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Statuses 0, 1 and 2 in that order, each with the meaning this command carries.
void PrintExitStatuses(const CliCommand& command, std::ostream& out) {
  out << "exit status:\n";
  WriteTermAndDescription(out, "0", command.exitOk, 2, 5);
  WriteTermAndDescription(out, "1", command.exitFailed, 2, 5);
  WriteTermAndDescription(out, "2", command.exitBadInput, 2, 5);
}

void PrintCommandList(const std::vector<CliCommand>& commands, std::ostream& out) {
  out << "usage: holvinde-cli COMMAND [OPTIONS] [ARGS]\n"
         "       holvinde-cli COMMAND --help     (a command's options)\n"
         "       holvinde-cli --version\n\n"
         "Holvinde's recorder fingerings without the window.\n\ncommands:\n";
  // The longest name sets the summary column, 2 + width + 2: with a longest name of 12 characters,
  // every summary is given 16, so they line up.
  std::size_t width = 0;
  for (const CliCommand& command : commands) width = std::max(width, command.name.size());
  for (const CliCommand& command : commands)
    WriteTermAndDescription(out, command.name, command.summary, 2, 2 + width + 2);
  out << "\n";
  WriteWrapped(out, kOptionSyntax, 0);
  out << "\n";
  // A default CliCommand keeps "done" and kBadInputMeaning; only the failure meaning is set,
  // worded for all commands at once.
  CliCommand all;
  all.exitFailed = "the work failed (a file not written, a library missing)";
  PrintExitStatuses(all, out);
}

// Every command's output is checked here, once: when it did not all reach
// `out` the command fails with "write error: REASON" and a status of 1 at
// least. A closed pipe is no error to report: the reader has all it wanted.
int CheckOutput(std::string_view command, int status, std::ostream& out, std::ostream& err) {
  const std::optional<std::error_code> failure = FinishOutput(out);
  if (!failure) return status;
  // A closed pipe prints nothing, but the status is still raised to 1 below.
  if (*failure != std::errc::broken_pipe)
    WriteFailureLine(err, command, {}, WriteErrorMessage(*failure));
  return std::max(status, kExitFailed);
}

}  // namespace

// Declared in CommandDocs.h; the command list prints it wrapped and the man page prints it through
// Roff, so both state the same rule.
const char* const kOptionSyntax =
    "An option's value follows it as --name VALUE or --name=VALUE; -- ends the options, so "
    "that the arguments after it are never taken for options. An OUT of - writes to "
    "standard output where the command can.";

void PrintCommandHelp(const CliCommand& command, std::ostream& out) {
  // A command without an options factory gets an empty table, so its page has no options section
  // and its usage holds only the operands.
  const OptionTable options = command.options ? command.options() : OptionTable();
  std::vector<std::string> items = options.SynopsisItems();
  // The operands string goes in as a single last item after the option synopsis.
  if (!command.operands.empty()) items.push_back(command.operands);
  WriteWrappedItems(out, "usage: holvinde-cli " + command.name + " ", items);
  out << "\n";
  WriteWrapped(out, command.description, 0);
  out << "\n";
  if (!options.Options().empty()) {
    out << "options:\n";
    options.PrintHelp(out);
    out << "\n";
  }
  PrintExitStatuses(command, out);
}

std::optional<std::vector<std::string>> ParseCommandLine(std::string_view command,
                                                         std::string_view operands,
                                                         const OptionTable& options,
                                                         const CommandArgs& args,
                                                         std::ostream& err) {
  std::vector<std::string> given;
  // Parse applies each option and collects the operands into given; its error text becomes the
  // failure line under the command's name.
  if (auto error = options.Parse(args, given)) {
    WriteFailureLine(err, command, {}, *error);
    return std::nullopt;
  }
  // least counts words not in brackets; most counts all words, and becomes unlimited once a word
  // ends in "...". Examples: "OUT" gives 1 and 1, "NOTE [OCTAVE]" gives 1 and 2, "FILE..." gives 1
  // and unlimited. Empty operands give 0 and 0, so any operand is refused.
  std::size_t least = 0;
  std::size_t most = 0;
  for (const std::string& word : Words(operands)) {
    const bool optional = word.front() == '[';
    const bool repeated = word.size() > 3 && word.compare(word.size() - 3, 3, "...") == 0;
    if (!optional) ++least;
    // Once most is the maximum it stays there instead of wrapping to 0 on the next word.
    most = repeated || most == std::numeric_limits<std::size_t>::max()
               ? std::numeric_limits<std::size_t>::max()
               : most + 1;
  }
  // The usage line shows [OPTIONS] only when the command has options.
  if (given.size() < least || given.size() > most) {
    WriteFailureLine(err, command, {},
                     "usage: holvinde-cli " + std::string(command) +
                         (options.Options().empty() ? " " : " [OPTIONS] ") + std::string(operands) +
                         " (--help tells more)");
    return std::nullopt;
  }
  return given;
}

std::string VersionLine() {
  // Adjacent string literals join at compile time, so HOLVINDE_VERSION must be defined as a string
  // literal when building.
  return "holvinde-cli " HOLVINDE_VERSION;
}

int RunCli(const std::vector<CliCommand>& commands, const CommandArgs& args, std::ostream& out,
           std::ostream& err) {
  // No arguments is a usage failure: the list goes to err, not out.
  if (args.empty()) {
    PrintCommandList(commands, err);
    return kExitBadInput;
  }
  const auto find = [&](const std::string& name) {
    return std::find_if(commands.begin(), commands.end(),
                        [&](const CliCommand& c) { return c.name == name; });
  };
  // With "help X", only args[1] is looked at and anything after it is ignored; an unknown X is
  // refused without printing the list.
  if (IsHelp(args[0]) || args[0] == "help") {
    if (args.size() > 1 && find(args[1]) != commands.end()) {
      PrintCommandHelp(*find(args[1]), out);
      // An empty command name, since no command is running when help is printed.
      return CheckOutput("", kExitOk, out, err);
    }
    if (args.size() > 1) {
      WriteFailureLine(err, "", {}, "unknown command '" + EchoInput(args[1]) + "'");
      return kExitBadInput;
    }
    PrintCommandList(commands, out);
    return CheckOutput("", kExitOk, out, err);
  }
  if (args[0] == "--version") {
    out << VersionLine() << "\n";
    return CheckOutput("", kExitOk, out, err);
  }
  // Hidden: the man page and the bash completion, made from the command
  // table when the program is built.
  if (args[0] == "--print-man") {
    PrintManPage(commands, out);
    return CheckOutput("", kExitOk, out, err);
  }
  if (args[0] == "--print-completion") {
    PrintBashCompletion(commands, out);
    return CheckOutput("", kExitOk, out, err);
  }
  // The failure line calls the word an option when LooksLikeOption says it looks like one, so
  // "--foo" and "foo" read differently; the list follows on err.
  const auto command = find(args[0]);
  if (command == commands.end()) {
    WriteFailureLine(
        err, "", {},
        std::string(LooksLikeOption(args[0]) ? "unknown option '" : "unknown command '") +
            EchoInput(args[0]) + "'");
    PrintCommandList(commands, err);
    return kExitBadInput;
  }
  // rest drops the command name. The help search stops at the first "--", so in "show -- --help"
  // the "--help" reaches run as an operand.
  const CommandArgs rest(args.begin() + 1, args.end());
  const auto optionsEnd = std::find(rest.begin(), rest.end(), "--");
  if (std::any_of(rest.begin(), optionsEnd, IsHelp)) {
    PrintCommandHelp(*command, out);
    return CheckOutput(command->name, kExitOk, out, err);
  }
  // The command's own status is kept unless its output failed to reach out.
  return CheckOutput(command->name, command->run(rest, out, err), out, err);
}

}  // namespace holvinde::cli
