#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace holvinde::cli {

// One option of a command: "--name VALUE" or a flag "--name". `apply`
// stores the value (empty for a flag) and returns an error line for a bad
// value.
struct OptionSpec {
  std::string name;
  std::string value;  // how the help shows the value; empty for a flag
  std::string help;
  std::function<std::optional<std::string>(const std::string& value)> apply;
};

// The options of a command, in the order the help lists them. Commands
// that share options add the same entries (see FingeringSetOptions).
class OptionTable {
 public:
  void Add(OptionSpec option) { options_.push_back(std::move(option)); }

  // Applies the options among the arguments and collects the others in
  // `positional`; "-" alone is a positional argument. Returns an error line
  // for an unknown option, a missing value or a bad one.
  std::optional<std::string> Parse(const std::vector<std::string>& args,
                                   std::vector<std::string>& positional) const;

  // "  --name VALUE  help" lines, aligned.
  void PrintHelp(std::ostream& out) const;
  // "[--name VALUE] [--flag] ..." for the usage line.
  std::string Synopsis() const;

 private:
  std::vector<OptionSpec> options_;
};

}  // namespace holvinde::cli
