#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace holvinde::cli {

// One option of a command: "--name VALUE" (or "--name=VALUE") or a flag
// "--name". `apply` stores the value (empty for a flag) and returns an error
// line for a bad value.
struct OptionSpec {
  std::string name;   // "--type"
  std::string value;  // how the help shows the value ("alto|soprano|bass"); empty for a flag
  std::string help;
  std::function<std::optional<std::string>(const std::string& value)> apply;
  // What shell completion offers for the value: these words, or file names.
  std::vector<std::string> choices{};
  bool valueIsFile = false;
};

// True for an argument written as an option: "--" and a letter ("--type",
// "--type=alto") or "-" and one letter ("-h"). Everything else is an
// operand, so "-" (standard output) and a fingering such as "- -2- ----"
// or "--2-----" are never taken for options.
bool LooksLikeOption(std::string_view arg);

// The options of a command, in the order the help lists them. The options
// several commands share are made once (see CommonOptions.h).
class OptionTable {
 public:
  void Add(OptionSpec option) { options_.push_back(std::move(option)); }
  // Keeps `owner`, the object the options write into, alive with the table:
  // for a table made to describe the options rather than to parse.
  void Keep(std::shared_ptr<const void> owner) { owners_.push_back(std::move(owner)); }

  // Applies the options among the arguments and collects the operands in
  // order. "--name=value" and "--name value" are the same; "--" ends the
  // options (every argument after it is an operand). Returns an error line
  // for an unknown option, a missing value, a value given to a flag or a
  // bad value.
  std::optional<std::string> Parse(const std::vector<std::string>& args,
                                   std::vector<std::string>& operands) const;

  const std::vector<OptionSpec>& Options() const { return options_; }
  const OptionSpec* Find(std::string_view name) const;

  // "--name VALUE" or "--name", as the help and the usage show an option.
  static std::string Left(const OptionSpec& option);
  // The options' lines of a help page: each option at column 2 and its
  // description at one column, wrapped to the help's width.
  void PrintHelp(std::ostream& out) const;
  // "[--name VALUE]" and "[--flag]", one item per option, for usage lines.
  std::vector<std::string> SynopsisItems() const;
  // The items joined by blanks.
  std::string Synopsis() const;

 private:
  std::vector<OptionSpec> options_;
  std::vector<std::shared_ptr<const void>> owners_;
};

// A table made by `build` over a request of its own that lives as long as
// the table: the options of a command for its help, man page and completion.
template <typename Request>
OptionTable DescribeOptions(OptionTable (*build)(Request&)) {
  auto request = std::make_shared<Request>();
  OptionTable table = build(*request);
  table.Keep(request);
  return table;
}

}  // namespace holvinde::cli
