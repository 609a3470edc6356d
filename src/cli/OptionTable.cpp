/*
 * Parses a command's arguments against its OptionTable, and renders the same table for help and
 * usage lines. Each option's `apply` callback stores its value, so parsing both checks the
 * arguments and fills the request the table was built over.
 */
#include "cli/OptionTable.h"

#include <algorithm>

#include "cli/EchoInput.h"
#include "cli/HelpText.h"

namespace holvinde::cli {

namespace {

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool LooksLikeOption(std::string_view arg) {
  if (arg.size() > 2 && arg[0] == '-' && arg[1] == '-') return IsLetter(arg[2]);
  // A single dash counts only with exactly one letter: "-h" is an option, while "-hx", "-" and
  // "-2" are operands.
  return arg.size() == 2 && arg[0] == '-' && IsLetter(arg[1]);
}

const OptionSpec* OptionTable::Find(std::string_view name) const {
  const auto option = std::find_if(options_.begin(), options_.end(),
                                   [&](const OptionSpec& o) { return o.name == name; });
  return option == options_.end() ? nullptr : &*option;
}

std::optional<std::string> OptionTable::Parse(const std::vector<std::string>& args,
                                              std::vector<std::string>& operands) const {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Only the first "--" ends the options; a later one is kept as an operand.
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (optionsEnded || !LooksLikeOption(arg)) {
      operands.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    // "--type=alto" is looked up as "--type"; without an '=', the whole argument is the name.
    const std::string name = arg.substr(0, equals);
    const OptionSpec* option = Find(name);
    if (option == nullptr) return "unknown option '" + EchoInput(name) + "' (--help lists them)";
    std::string value;
    if (option->value.empty()) {
      if (equals != std::string::npos) return name + " takes no value";
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else {
      if (i + 1 >= args.size()) return name + " needs a value (" + option->value + ")";
      // The next argument is taken as the value even when it looks like an option, so "--file --x"
      // sets the file to "--x".
      value = args[++i];
    }
    // Parsing stops at the first error. Options applied before it keep their effect, and the
    // operands already collected stay in `operands`.
    if (auto error = option->apply(value)) return error;
  }
  return std::nullopt;
}

std::string OptionTable::Left(const OptionSpec& option) {
  return option.value.empty() ? option.name : option.name + " " + option.value;
}

void OptionTable::PrintHelp(std::ostream& out) const {
  for (const OptionSpec& option : options_)
    WriteTermAndDescription(out, Left(option), option.help, 2, kOptionDescriptionColumn);
}

std::vector<std::string> OptionTable::SynopsisItems() const {
  std::vector<std::string> items;
  for (const OptionSpec& option : options_) items.push_back("[" + Left(option) + "]");
  return items;
}

std::string OptionTable::Synopsis() const {
  std::string synopsis;
  for (const std::string& item : SynopsisItems()) {
    if (!synopsis.empty()) synopsis += ' ';
    synopsis += item;
  }
  return synopsis;
}

}  // namespace holvinde::cli
