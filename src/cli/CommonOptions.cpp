/*
 * Builds OptionSpec values for the options several commands share. Each builder fills the name,
 * the value placeholder shown in help, the help line and an apply callback. apply parses the text
 * and writes the result through a reference or callback from the command. It returns an error
 * message or nothing. References are captured, so the variables they name must outlive parsing.
 * Most go through ChoiceOption, whose index order is the order of the enum or constant each caller
 * maps it to.
 */
#include "cli/CommonOptions.h"

#include <cctype>

#include "cli/CliArguments.h"
#include "cli/EchoInput.h"
#include "core/charts/ChartOptions.h"
#include "core/data/NoteNames.h"
#include "core/reports/ReportOptions.h"

namespace holvinde::cli {

namespace {

// Lengths must match; bytes are compared after tolower, with the cast to unsigned char keeping
// negative chars out of tolower's range.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// "a, b or c"
std::string ListOfChoices(const std::vector<std::string>& choices) {
  // {"a4", "letter"} gives "a4 or letter"; three give "a, b or c"; one choice gives just itself.
  std::string list;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (i > 0) list += i + 1 == choices.size() ? " or " : ", ";
    list += choices[i];
  }
  return list;
}

std::string JoinedWithBars(const std::vector<std::string>& choices) {
  std::string joined;
  for (const std::string& choice : choices) joined += (joined.empty() ? "" : "|") + choice;
  return joined;
}

const std::vector<std::string> kColorSchemes = {"cyan-red", "cyan-maroon", "gray-red",
                                                "gray-maroon", "black-white"};

}  // namespace

OptionSpec ChoiceOption(std::string name, std::string what, std::vector<std::string> choices,
                        std::string help, std::function<void(int index)> set) {
  OptionSpec option;
  option.name = std::move(name);
  // The placeholder "alto|soprano|bass" is shown in help and on the man page.
  option.value = JoinedWithBars(choices);
  option.help = std::move(help);
  // The lambda copies choices here, before they are moved into option.choices below; that move
  // must stay after this capture.
  option.apply = [what = std::move(what), choices,
                  set = std::move(set)](const std::string& value) -> std::optional<std::string> {
    for (std::size_t i = 0; i < choices.size(); ++i) {
      if (SameIgnoringCase(value, choices[i])) {
        set(static_cast<int>(i));
        return std::nullopt;
      }
    }
    // --type tenor gives "unknown recorder type 'tenor' (alto, soprano or bass)".
    return "unknown " + what + " '" + EchoInput(value) + "' (" + ListOfChoices(choices) + ")";
  };
  option.choices = std::move(choices);
  return option;
}

OptionSpec FlagOption(std::string name, std::string help, std::function<void()> set) {
  OptionSpec option;
  option.name = std::move(name);
  option.help = std::move(help);
  option.apply = [set = std::move(set)](const std::string&) -> std::optional<std::string> {
    set();
    return std::nullopt;
  };
  return option;
}

std::optional<int> ParseChoice(std::string_view value,
                               std::initializer_list<std::string_view> names) {
  // The index is the position in the list; the first case-blind match wins.
  int index = 0;
  for (std::string_view name : names) {
    if (SameIgnoringCase(value, name)) return index;
    ++index;
  }
  return std::nullopt;
}

OptionSpec FileOption(std::optional<std::string>& file, std::string help) {
  OptionSpec option;
  option.name = "--file";
  option.value = "FILE";
  option.help = std::move(help);
  // Each use overwrites the value, so a repeated --file keeps the last one.
  option.apply = [&file](const std::string& value) -> std::optional<std::string> {
    file = value;
    return std::nullopt;
  };
  option.valueIsFile = true;
  return option;
}

OptionSpec TypeOption(std::optional<int>& type, std::string help) {
  // The choices in the order of the recorder types: kAlto, kSoprano, kBass.
  return ChoiceOption("--type", "recorder type", {"alto", "soprano", "bass"}, std::move(help),
                      [&type](int index) { type = index; });
}

OptionSpec NamesOption(int& enharmonicMode) {
  // The choices in the order of the modes: kModeFull .. kModeSharp.
  return ChoiceOption("--names", "names", {"full", "normal", "flat", "sharp"},
                      "note naming, as the Enharmonics menu (default full)",
                      [&enharmonicMode](int index) { enharmonicMode = index; });
}

OptionSpec OctaveOption(int& octave, std::string help) {
  OptionSpec option;
  option.name = "--octave";
  option.value = "1-3";
  option.help = std::move(help);
  option.apply = [&octave](const std::string& value) -> std::optional<std::string> {
    // The value is parsed by ParseOctave, not checked against choices; the choices list only feeds
    // completion.
    const auto parsed = ParseOctave(value);
    if (!parsed) return BadOctaveMessage(value);
    octave = *parsed;
    return std::nullopt;
  };
  option.choices = {"1", "2", "3"};
  return option;
}

OptionSpec PaperOption(std::optional<PaperKind>& paper, std::string help) {
  return ChoiceOption("--paper", "paper", {"a4", "letter"}, std::move(help), [&paper](int index) {
    // Only indexes 0 and 1 reach here, for a4 and letter.
    paper = index == 1 ? PaperKind::Letter : PaperKind::A4;
  });
}

OptionSpec ReportColorsOption(int& recorderColor, std::string help) {
  // Indexes 0 to 4 are added to kCyanRed, so the colour constants must run consecutively in the
  // order of kColorSchemes.
  return ChoiceOption("--colors", "colors", kColorSchemes, std::move(help),
                      [&recorderColor](int index) { recorderColor = kCyanRed + index; });
}

OptionSpec ChartColorsOption(ChartColors& colors, std::string help) {
  // "window" takes index 0 and the five schemes 1 to 5; the index is cast directly to ChartColors.
  std::vector<std::string> choices{"window"};
  choices.insert(choices.end(), kColorSchemes.begin(), kColorSchemes.end());
  // The choices run in the order of ChartColors, the window's first.
  return ChoiceOption("--colors", "colors", std::move(choices), std::move(help),
                      [&colors](int index) { colors = static_cast<ChartColors>(index); });
}

}  // namespace holvinde::cli
