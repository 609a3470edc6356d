/*
 * Tests the command-line layer piece by piece: guessing the output format from a path, note-name
 * messages, option parsing, operand counting, failure lines and help-text layout. A local Cli
 * helper runs RunCli over a list holding only the show and report commands. It captures the exit
 * code, standard output and standard error in string streams so they can be compared. The other
 * tests call OptionTable, the option builders, ParseCommandLine, FailureLine and the help-text
 * writers directly and compare their results with exact strings. No state is shared between tests;
 * each one builds its own table, streams and targets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CommonOptions.h"
#include "cli/FailureLine.h"
#include "cli/HelpText.h"
#include "cli/OptionTable.h"
#include "cli/ReportCommand.h"
#include "cli/ShowCommand.h"
#include "core/data/NoteNames.h"

namespace holvinde::cli {
namespace {

// The extension is matched in any case ("R.RTF" is Rtf). Only the last path component counts, so
// "dir.pdf/c" is Text. Every other path, including "-" and a path with no extension, falls back to
// Text.
TEST(CliArguments, FormatFollowsTheExtension) {
  struct Case {
    const char* path;
    OutputFormat format;
  };
  const Case cases[] = {
      {"r.rtf", OutputFormat::Rtf},  {"R.RTF", OutputFormat::Rtf},
      {"c.pdf", OutputFormat::Pdf},  {"dir.pdf/c", OutputFormat::Text},
      {"c.svg", OutputFormat::Svg},  {"notes.txt", OutputFormat::Text},
      {"notes", OutputFormat::Text}, {"-", OutputFormat::Text},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFromPath(c.path), c.format) << c.path;
}

TEST(CliArguments, AnUnknownNoteListsTheNamesFromTheLowestNote) {
  // The list starts at the recorder's lowest note: F for the alto here, C for the soprano below.
  EXPECT_EQ(BadNoteMessage("H", holvinde::kAlto),
            "bad note 'H' (accepted: F, F#, Gb, G, G#, Ab, A, A#, Bb, B or H, C, C#, Db, D, D#, "
            "Eb, E in any case, or 0-11)");
  EXPECT_EQ(AcceptedNoteNames(holvinde::kSoprano).substr(0, 13), "C, C#, Db, D,");
  // Every listed name is taken ("B or H" lists two).
  std::stringstream names(AcceptedNoteNames(holvinde::kBass));
  int listed = 0;
  for (std::string name; names >> name;) {
    if (name.back() == ',') name.pop_back();
    if (name == "or") continue;
    EXPECT_TRUE(ParseNote(name, holvinde::kBass).has_value()) << name;
    ++listed;
  }
  // 18 is the alto list above counted name by name: sixteen single names, plus B and H counted
  // separately.
  EXPECT_EQ(listed, 18);
}

// Exit code and the captured text of one run.
struct Outcome {
  int code;
  std::string out, err;
};

// Only show and report are registered, so any other command word counts as unknown here.
Outcome Cli(const CommandArgs& args) {
  const std::vector<CliCommand> commands = {ShowCommand(), ReportCommand()};
  std::ostringstream out, err;
  const int code = RunCli(commands, args, out, err);
  return {code, out.str(), err.str()};
}

TEST(RunCli, HelpForTheProgramAndEachCommand) {
  // Three spellings of program help all print to standard output with code 0 and list both
  // commands.
  for (const CommandArgs& args : std::vector<CommandArgs>{{"--help"}, {"help"}, {"-h"}}) {
    const Outcome r = Cli(args);
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("  show "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  report "), std::string::npos);
    EXPECT_NE(r.out.find("exit status:"), std::string::npos);
  }
  for (const CommandArgs& args :
       std::vector<CommandArgs>{{"show", "--help"}, {"help", "show"}, {"show", "F", "--help"}}) {
    const Outcome r = Cli(args);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.rfind("usage: holvinde-cli show [--file FILE]", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("  --hide-trills"), std::string::npos);
  }
  Outcome report = Cli({"report", "--help"});
  // The text is wrapped: its words are found across line breaks.
  std::replace(report.out.begin(), report.out.end(), '\n', ' ');
  EXPECT_NE(report.out.find("follows OUT's extension"), std::string::npos);
  EXPECT_NE(report.out.find("OUT - writes"), std::string::npos);
  EXPECT_NE(report.out.find("  2  bad arguments"), std::string::npos);
}

// An empty command line, a misspelt command, or help for a misspelt command all give code 2,
// nothing on standard output and a message on standard error.
TEST(RunCli, NoCommandOrAnUnknownOneGivesTwoAndTheList) {
  for (const CommandArgs& args : std::vector<CommandArgs>{{}, {"shwo"}, {"help", "shwo"}}) {
    const Outcome r = Cli(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(r.err.empty());
  }
}

// Parse returns nullopt on success or an error text. Words that are not options, "-" included, go
// to positional in their order. Synopsis follows the order of Add: a value option shows its value
// name in brackets, a flag shows only its name.
TEST(OptionTable, ValuesFlagsAndErrors) {
  std::string value;
  bool flag = false;
  OptionTable table;
  table.Add({"--value", "V", "a value", [&](const std::string& v) -> std::optional<std::string> {
               if (v == "bad") return "bad value";
               value = v;
               return std::nullopt;
             }});
  table.Add({"--flag", "", "a flag", [&](const std::string&) -> std::optional<std::string> {
               flag = true;
               return std::nullopt;
             }});
  std::vector<std::string> positional;
  EXPECT_FALSE(table.Parse({"a", "--value", "x", "-", "--flag"}, positional));
  EXPECT_EQ(value, "x");
  EXPECT_TRUE(flag);
  EXPECT_EQ(positional, (std::vector<std::string>{"a", "-"}));
  EXPECT_EQ(table.Synopsis(), "[--value V] [--flag]");
  // A missing value names the option and its value name; a callback's own message passes through
  // unchanged.
  EXPECT_EQ(*table.Parse({"--value"}, positional), "--value needs a value (V)");
  EXPECT_EQ(*table.Parse({"--value", "bad"}, positional), "bad value");
  EXPECT_EQ(*table.Parse({"--other"}, positional), "unknown option '--other' (--help lists them)");
}

TEST(OptionTable, BothSpellingsDoubleDashAndFlags) {
  std::string value;
  int flags = 0;
  OptionTable table;
  table.Add({"--value", "V", "a value", [&](const std::string& v) -> std::optional<std::string> {
               value = v;
               return std::nullopt;
             }});
  table.Add(FlagOption("--flag", "a flag", [&] { ++flags; }));
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> error;
    std::string value;
    int flags;
    std::vector<std::string> operands;
  };
  // In "--value --flag" the next word is taken as the value even though it looks like an option,
  // so flags stays 0. Only the first "--" ends the options; any later "--" is an operand.
  const Case cases[] = {
      {{"--value", "x", "a"}, {}, "x", 0, {"a"}},
      {{"--value=x", "a"}, {}, "x", 0, {"a"}},
      {{"--value=", "a"}, {}, "", 0, {"a"}},
      {{"--value=a=b"}, {}, "a=b", 0, {}},
      {{"--value", "--flag"}, {}, "--flag", 0, {}},  // a value may look like an option
      {{"--flag", "--", "--flag", "--value", "-"}, {}, "", 1, {"--flag", "--value", "-"}},
      {{"a", "--", "--", "b"}, {}, "", 0, {"a", "--", "b"}},
      // Operands that start with "-" but are no options: standard output, notations.
      {{"-", "- -2- ----", "--2-----", "-1", "-/"},
       {},
       "",
       0,
       {"-", "- -2- ----", "--2-----", "-1", "-/"}},
      {{"--flag=1"}, "--flag takes no value", "", 0, {}},
      {{"--value"}, "--value needs a value (V)", "", 0, {}},
      {{"--other=x"}, "unknown option '--other' (--help lists them)", "", 0, {}},
      {{"-x"}, "unknown option '-x' (--help lists them)", "", 0, {}},
  };
  // value and flags are reset before each case because the callbacks write into these shared
  // locals. Error cases stop before the other checks.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    value.clear();
    flags = 0;
    std::vector<std::string> operands;
    EXPECT_EQ(table.Parse(c.args, operands), c.error);
    if (c.error) continue;
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(flags, c.flags);
    EXPECT_EQ(operands, c.operands);
  }
}

// A single dash followed by one letter, or two dashes followed by a letter in either case, is an
// option. "-xy", "---", a dash followed by a digit, and "-" or "--" alone are not.
TEST(OptionTable, WhatLooksLikeAnOption) {
  for (const char* option : {"--type", "--type=alto", "--x", "-h", "-x", "--Type"})
    EXPECT_TRUE(LooksLikeOption(option)) << option;
  for (const char* operand :
       {"-", "--", "---", "--2-----", "- -2- ----", "-1", "-/", "-xy", "a", "", "0 123 4567"})
    EXPECT_FALSE(LooksLikeOption(operand)) << operand;
}

// TypeOption joins its choices with "|" for the value name. apply matches a choice in any case
// ("Bass"), and a refused value leaves the target as it was.
TEST(CommonOptions, ChoicesInAnyCaseAndOneWordingForABadOne) {
  std::optional<int> type;
  const OptionSpec option = TypeOption(type, "help");
  EXPECT_EQ(option.value, "alto|soprano|bass");
  EXPECT_EQ(option.choices, (std::vector<std::string>{"alto", "soprano", "bass"}));
  EXPECT_FALSE(option.apply("Bass"));
  EXPECT_EQ(type, kBass);
  EXPECT_EQ(option.apply("tenor"), "unknown recorder type 'tenor' (alto, soprano or bass)");
  EXPECT_EQ(type, kBass);

  // Report schemes count from 0; the chart puts the window's colours first.
  int color = 99;
  ChartColors chartColors = ChartColors::BlackWhite;
  // Report choices map to their positions in the report's list: "black-white" stores 4 and
  // "Gray-Red" stores 2.
  const OptionSpec report = ReportColorsOption(color, "");
  const OptionSpec chart = ChartColorsOption(chartColors, "");
  EXPECT_EQ(report.choices.front(), "cyan-red");
  EXPECT_EQ(chart.choices.front(), "window");
  const struct {
    const char* value;
    int color;
  } reportColors[] = {{"cyan-red", 0}, {"black-white", 4}, {"Gray-Red", 2}};
  for (const auto& c : reportColors) {
    EXPECT_FALSE(report.apply(c.value)) << c.value;
    EXPECT_EQ(color, c.color) << c.value;
  }
  const struct {
    const char* value;
    ChartColors colors;
  } chartChoices[] = {{"window", ChartColors::Window},
                      {"cyan-red", ChartColors::CyanRed},
                      {"GRAY-MAROON", ChartColors::GrayMaroon},
                      {"black-white", ChartColors::BlackWhite}};
  for (const auto& c : chartChoices) {
    EXPECT_FALSE(chart.apply(c.value)) << c.value;
    EXPECT_EQ(chartColors, c.colors) << c.value;
  }
  // "window" exists only among the chart's choices, so the report option refuses it and returns an
  // error.
  EXPECT_TRUE(report.apply("window"));

  // The octave is typed from 1: a typed 3 is stored as 2, and 4 is refused with BadOctaveMessage's
  // wording.
  int octave = 0;
  const OptionSpec octaveOption = OctaveOption(octave, "");
  EXPECT_FALSE(octaveOption.apply("3"));
  EXPECT_EQ(octave, 2);
  EXPECT_EQ(octaveOption.apply("4"), BadOctaveMessage("4"));
  EXPECT_EQ(BadOctaveMessage("4"), "bad octave '4' (1, 2 or 3)");
}

// Plain operand names must each be given exactly once. "FILE..." needs at least one operand, and
// "[MORE]" may be left out. A wrong count writes the usage line to err and yields no operands.
TEST(ParseCommandLine, CountsTheOperands) {
  const struct {
    const char* operands;
    std::size_t given;
    bool ok;
  } cases[] = {
      {"NOTE OCTAVE", 1, false}, {"NOTE OCTAVE", 2, true}, {"NOTE OCTAVE", 3, false},
      {"FILE...", 0, false},     {"FILE...", 1, true},     {"FILE...", 5, true},
      {"OUT [MORE]", 1, true},   {"OUT [MORE]", 2, true},  {"OUT [MORE]", 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.operands) + " " + std::to_string(c.given));
    std::ostringstream err;
    // CommandArgs(c.given, "x") builds c.given copies of "x".
    const auto operands =
        ParseCommandLine("cmd", c.operands, OptionTable(), CommandArgs(c.given, "x"), err);
    EXPECT_EQ(operands.has_value(), c.ok);
    EXPECT_EQ(err.str(), c.ok ? ""
                              : "holvinde-cli cmd: usage: holvinde-cli cmd " +
                                    std::string(c.operands) + " (--help tells more)\n");
  }
}

// The line is "holvinde-cli", then a blank and the command if one is given, then ": ". After that
// comes the path and ": " if one is given, then the message, then " - " and the reason if one is
// given. WriteFailureLine adds a newline.
TEST(FailureLine, OneFormatForEveryFailure) {
  const struct {
    const char* command;
    const char* path;
    const char* message;
    const char* reason;
    const char* line;
  } cases[] = {
      {"report", "/r.txt", "Cannot open report file", "No such file or directory",
       "holvinde-cli report: /r.txt: Cannot open report file - No such file or directory"},
      {"show", "", "bad octave '4' (1, 2 or 3)", "",
       "holvinde-cli show: bad octave '4' (1, 2 or 3)"},
      {"", "", "unknown command 'x'", "", "holvinde-cli: unknown command 'x'"},
      {"tone", "a.wav", "cannot create the file", "",
       "holvinde-cli tone: a.wav: cannot create the file"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FailureLine(c.command, c.path, c.message, c.reason), c.line);
    std::ostringstream err;
    WriteFailureLine(err, c.command, c.path, c.message, c.reason);
    EXPECT_EQ(err.str(), std::string(c.line) + "\n");
  }
  // An Outcome gives its path, message and reason; an error code its text.
  std::ostringstream err;
  // An error code supplies its system text as the reason; an empty std::error_code adds none.
  WriteFailureLine(err, "chart",
                   holvinde::Outcome::Failure("Cannot open output file", "/c.pdf",
                                              std::make_error_code(std::errc::permission_denied)));
  WriteFailureLine(err, "dump-builtin", "/d.txt", "Cannot open output file", std::error_code());
  WriteFailureLine(err, "pitch", holvinde::Outcome::Failure("not a WAV file"));
  EXPECT_EQ(err.str(),
            "holvinde-cli chart: /c.pdf: Cannot open output file - Permission denied\n"
            "holvinde-cli dump-builtin: /d.txt: Cannot open output file\n"
            "holvinde-cli pitch: not a WAV file\n");
}

TEST(HelpText, WrapsWordsAndAlignsDescriptions) {
  // At width 9, "one two" is 7 columns, and adding " three" would make 13, so "three" starts a new
  // line.
  EXPECT_EQ(WrapWords("one two three four", 9),
            (std::vector<std::string>{"one two", "three", "four"}));
  // A word wider than the width stays whole on a line of its own.
  EXPECT_EQ(WrapWords("averyveryverylongword x", 5),
            (std::vector<std::string>{"averyveryverylongword", "x"}));
  // Runs of blanks and newlines collapse to single blanks.
  EXPECT_EQ(WrapWords("  spaced\n  out  ", 80), (std::vector<std::string>{"spaced out"}));

  const std::string word(25, 'w');  // two fill the 51 columns beside the options
  const struct {
    std::string term, description, text;
  } cases[] = {
      // Beside a short term, at the column.
      {"--a", "short", "  --a" + std::string(23, ' ') + "short\n"},
      // A term that leaves less than two blanks: the description below it.
      {"--twenty-four-characters", "d", "  --twenty-four-characters  d\n"},
      {"--twenty-five-characters-", "d",
       "  --twenty-five-characters-\n" + std::string(28, ' ') + "d\n"},
      // A long description wraps at the help's width, under itself.
      {"--b", word + " " + word + " " + word,
       "  --b" + std::string(23, ' ') + word + " " + word + "\n" + std::string(28, ' ') + word +
           "\n"},
      // A term wider than the line breaks after its bars.
      {"--colors " + std::string(40, 'a') + "|" + std::string(40, 'b'), "d",
       "  --colors " + std::string(40, 'a') + "|\n      " + std::string(40, 'b') + "\n" +
           std::string(28, ' ') + "d\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    WriteTermAndDescription(out, c.term, c.description, 2, kOptionDescriptionColumn);
    EXPECT_EQ(out.str(), c.text) << c.term;
    std::istringstream lines(out.str());
    // Each written line must also fit within kHelpWidth.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), kHelpWidth);
  }
}

TEST(HelpText, ParagraphsExamplesAndUsageLines) {
  std::ostringstream out;
  // Plain lines join into paragraphs at indent 2 and a blank line is kept. A line that starts with
  // blanks is copied as it is, with the indent added in front.
  WriteWrapped(out, "one\ntwo\n\n  kept   as it is\nthree", 2);
  EXPECT_EQ(out.str(), "  one two\n\n    kept   as it is\n  three\n");

  out.str("");
  const std::vector<std::string> items = {std::string(30, 'a'), std::string(30, 'b'),
                                          std::string(30, 'c')};
  WriteWrappedItems(out, "usage: x ", items);
  // Continuation lines start under the first item, at column 9 after "usage: x ". Three items of
  // 30 plus their blanks would need 101 columns, so the third item wraps.
  EXPECT_EQ(out.str(),
            "usage: x " + items[0] + " " + items[1] + "\n" + std::string(9, ' ') + items[2] + "\n");
  // An item too wide for the usual indent moves the continuation left.
  out.str("");
  // The prefix is 21 columns wide, and 21 + 70 would overflow the line, so the continuation moves
  // back to column 9.
  WriteWrappedItems(out, std::string(20, 'h') + " ", {"x", std::string(70, 'y')});
  EXPECT_EQ(out.str(),
            std::string(20, 'h') + " x\n" + std::string(9, ' ') + std::string(70, 'y') + "\n");
}

}  // namespace
}  // namespace holvinde::cli
