#include "cli/CliCommand.h"

#include <algorithm>

namespace holvinde::cli {

namespace {

bool IsHelp(const std::string& arg) {
  return arg == "--help" || arg == "-h";
}

void PrintCommandList(const std::vector<CliCommand>& commands, std::ostream& out) {
  out << "usage: holvinde-cli COMMAND [OPTIONS] [ARGS]\n"
         "       holvinde-cli COMMAND --help     (a command's options)\n\n"
         "Holvinde's recorder fingerings without the window.\n\ncommands:\n";
  std::size_t width = 0;
  for (const CliCommand& command : commands) width = std::max(width, command.name.size());
  for (const CliCommand& command : commands)
    out << "  " << command.name << std::string(width - command.name.size() + 2, ' ')
        << command.summary << "\n";
  out << "\n";
  PrintExitStatusHelp(out, "the work failed (a file not written, a library missing)");
}

}  // namespace

void PrintExitStatusHelp(std::ostream& out, std::string_view failedMeans) {
  out << "exit status:\n"
         "  0  done\n"
         "  1  "
      << failedMeans
      << "\n"
         "  2  bad arguments, or input that cannot be used (a file that cannot be read)\n";
}

int RunCli(const std::vector<CliCommand>& commands, const CommandArgs& args, std::ostream& out,
           std::ostream& err) {
  if (args.empty()) {
    PrintCommandList(commands, err);
    return kExitBadInput;
  }
  const auto find = [&](const std::string& name) {
    return std::find_if(commands.begin(), commands.end(),
                        [&](const CliCommand& c) { return c.name == name; });
  };
  if (IsHelp(args[0]) || args[0] == "help") {
    if (args.size() > 1 && find(args[1]) != commands.end()) {
      find(args[1])->help(out);
      return kExitOk;
    }
    if (args.size() > 1) {
      err << "holvinde-cli: unknown command '" << args[1] << "'\n";
      return kExitBadInput;
    }
    PrintCommandList(commands, out);
    return kExitOk;
  }
  const auto command = find(args[0]);
  if (command == commands.end()) {
    err << "holvinde-cli: unknown command '" << args[0] << "'\n";
    PrintCommandList(commands, err);
    return kExitBadInput;
  }
  const CommandArgs rest(args.begin() + 1, args.end());
  if (std::any_of(rest.begin(), rest.end(), IsHelp)) {
    command->help(out);
    return kExitOk;
  }
  return command->run(rest, out, err);
}

}  // namespace holvinde::cli
