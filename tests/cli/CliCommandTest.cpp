#include <gtest/gtest.h>

#include <sstream>

#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/OptionTable.h"
#include "cli/ReportCommand.h"
#include "cli/ShowCommand.h"
#include "core/data/NoteNames.h"

namespace holvinde::cli {
namespace {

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
  EXPECT_EQ(BadNoteMessage("H", holvinde::kAlto),
            "bad note 'H' (accepted: F, F#, Gb, G, G#, Ab, A, A#, Bb, B, C, C#, Db, D, D#, Eb, "
            "E in any case, or 0-11)");
  EXPECT_EQ(AcceptedNoteNames(holvinde::kSoprano).substr(0, 13), "C, C#, Db, D,");
  // Every listed name is taken.
  std::stringstream names(AcceptedNoteNames(holvinde::kBass));
  for (std::string name; std::getline(names, name, ',');) {
    if (name.front() == ' ') name.erase(0, 1);
    EXPECT_TRUE(ParseNote(name, holvinde::kBass).has_value()) << name;
  }
}

struct Outcome {
  int code;
  std::string out, err;
};

Outcome Cli(const CommandArgs& args) {
  const std::vector<CliCommand> commands = {ShowCommand(), ReportCommand()};
  std::ostringstream out, err;
  const int code = RunCli(commands, args, out, err);
  return {code, out.str(), err.str()};
}

TEST(RunCli, HelpForTheProgramAndEachCommand) {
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
  const Outcome report = Cli({"report", "--help"});
  EXPECT_NE(report.out.find("follows OUT's extension"), std::string::npos);
  EXPECT_NE(report.out.find("OUT - writes"), std::string::npos);
  EXPECT_NE(report.out.find("  2  bad arguments"), std::string::npos);
}

TEST(RunCli, NoCommandOrAnUnknownOneGivesTwoAndTheList) {
  for (const CommandArgs& args : std::vector<CommandArgs>{{}, {"shwo"}, {"help", "shwo"}}) {
    const Outcome r = Cli(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(r.err.empty());
  }
}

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
  EXPECT_EQ(*table.Parse({"--value"}, positional), "--value needs a value (V)");
  EXPECT_EQ(*table.Parse({"--value", "bad"}, positional), "bad value");
  EXPECT_EQ(*table.Parse({"--other"}, positional), "unknown option '--other' (--help lists them)");
}

}  // namespace
}  // namespace holvinde::cli
