#include "cli/OptionTable.h"

#include <algorithm>

namespace holvinde::cli {

std::optional<std::string> OptionTable::Parse(const std::vector<std::string>& args,
                                              std::vector<std::string>& positional) const {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() < 2 || arg[0] != '-') {
      positional.push_back(arg);
      continue;
    }
    const auto option = std::find_if(options_.begin(), options_.end(),
                                     [&](const OptionSpec& o) { return o.name == arg; });
    if (option == options_.end()) return "unknown option '" + arg + "' (--help lists them)";
    std::string value;
    if (!option->value.empty()) {
      if (i + 1 >= args.size()) return arg + " needs a value (" + option->value + ")";
      value = args[++i];
    }
    if (auto error = option->apply(value)) return error;
  }
  return std::nullopt;
}

void OptionTable::PrintHelp(std::ostream& out) const {
  std::size_t width = 0;
  for (const OptionSpec& o : options_)
    width = std::max(width, o.name.size() + (o.value.empty() ? 0 : o.value.size() + 1));
  for (const OptionSpec& o : options_) {
    std::string left = o.name;
    if (!o.value.empty()) left += " " + o.value;
    out << "  " << left << std::string(width - left.size() + 2, ' ') << o.help << "\n";
  }
}

std::string OptionTable::Synopsis() const {
  std::string synopsis;
  for (const OptionSpec& o : options_) {
    if (!synopsis.empty()) synopsis += ' ';
    synopsis += "[" + o.name + (o.value.empty() ? "" : " " + o.value) + "]";
  }
  return synopsis;
}

}  // namespace holvinde::cli
