#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/OptionTable.h"
#include "core/charts/ChartOptions.h"
#include "core/reports/Paper.h"

namespace holvinde::cli {

// The options that several commands take, each made here once so that its
// name, value, parsing and error wording are the same in every command;
// only the help line may say what the option means to the command.

// An option whose value is one of `choices` (in any case): `set` gets the
// index of the choice. A bad value gives "unknown WHAT 'VALUE' (a, b or c)".
OptionSpec ChoiceOption(std::string name, std::string what, std::vector<std::string> choices,
                        std::string help, std::function<void(int index)> set);

// A flag: `set` runs when it is given.
OptionSpec FlagOption(std::string name, std::string help, std::function<void()> set);

// The index of `value` among `names` (in any case), or nothing.
std::optional<int> ParseChoice(std::string_view value,
                               std::initializer_list<std::string_view> names);

// --file FILE: a fingering file in place of the built-in chart.
OptionSpec FileOption(std::optional<std::string>& file, std::string help);

// --type alto|soprano|bass: the recorder type (kAlto, kSoprano, kBass).
OptionSpec TypeOption(std::optional<int>& type, std::string help);

// --names full|normal|flat|sharp: the note naming of the Enharmonics menu.
OptionSpec NamesOption(int& enharmonicMode);

// --octave 1-3, stored as 0-2.
OptionSpec OctaveOption(int& octave, std::string help);

// --paper a4|letter.
OptionSpec PaperOption(std::optional<PaperKind>& paper, std::string help);

// --colors of reports: the colour schemes of the recorder pictures, 0
// (cyan-red) to 4 (black-white).
OptionSpec ReportColorsOption(int& recorderColor, std::string help);

// --colors of charts: "window" (the window's own colours) first, then the
// report schemes.
OptionSpec ChartColorsOption(ChartColors& colors, std::string help);

}  // namespace holvinde::cli
