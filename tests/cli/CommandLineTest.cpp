// The command line that every command shares: both spellings of an option,
// "--", "-" as standard output, the wording of a bad note, exit statuses and
// failure lines, --version, help in 80 columns, and the man page and the
// completion made from the same command descriptions.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sstream>
#include <streambuf>

#include "TempFolder.h"
#include "cli/CheckCommand.h"
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CommandDocs.h"
#include "cli/DumpBuiltInCommand.h"
#include "cli/FindCommand.h"
#include "cli/PitchCommand.h"
#include "cli/ReportCommand.h"
#include "cli/ShowCommand.h"
#include "cli/StandardOutput.h"
#include "cli/ToneCommand.h"
#include "core/data/BuiltInFingerings.h"
#include "core/data/NoteNames.h"
#include "core/files/BuiltInDump.h"

namespace holvinde::cli {
namespace {

// The commands without a display (chart is checked end to end).
const std::vector<CliCommand>& Commands() {
  static const std::vector<CliCommand> kCommands = {
      ShowCommand(), CheckCommand(), DumpBuiltInCommand(), ReportCommand(),
      FindCommand(), ToneCommand(),  PitchCommand()};
  return kCommands;
}

struct CliRun {
  int code;
  std::string out, err;
};

CliRun Cli(const CommandArgs& args) {
  std::ostringstream out, err;
  const int code = RunCli(Commands(), args, out, err);
  return {code, out.str(), err.str()};
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class CommandLine : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Cli({"dump-builtin", file_}).code, 0);
    ASSERT_EQ(Cli({"tone", "A", "1", wav_}).code, 0);
  }

  test::TempFolder folder;
  const std::string file_ = folder.PathOf("chart.txt");
  const std::string wav_ = folder.PathOf("a.wav");
  const std::string missing_ = folder.PathOf("missing.txt");
  const std::string nowhere_ = folder.PathOf("no/such/folder/out");
};

TEST_F(CommandLine, BothSpellingsOfAnOptionAreTheSame) {
  struct Case {
    CommandArgs before;  // command and the arguments ahead of the option
    std::string option, value;
    CommandArgs after;  // the arguments behind it
  };
  const Case cases[] = {
      {{"show"}, "--type", "soprano", {"F", "1"}},
      {{"show"}, "--names", "flat", {"Bb", "1"}},
      {{"show", "--hide-trills"}, "--file", file_, {"Bb", "1"}},
      {{"show"}, "--type", "tenor", {"F", "1"}},  // the same failure line
      {{"report"}, "--scope", "all", {"-"}},
      {{"report"}, "--octave", "2", {"-"}},
      {{"report"}, "--note", "Bb", {"-"}},
      {{"report"}, "--format", "text", {"-"}},
      {{"find"}, "--type", "bass", {"--2-----"}},
      {{"find"}, "--names", "sharp", {"0 123 45/-"}},
      {{"tone"}, "--pitch", "415", {"A", "1", "-"}},
      {{"tone"}, "--instrument", "tenor", {"A", "1", "-"}},
      {{"pitch"}, "--names", "flat", {wav_}},
      {{"pitch"}, "--type", "soprano", {wav_}},
  };
  for (const Case& c : cases) {
    CommandArgs spaced = c.before;
    spaced.insert(spaced.end(), {c.option, c.value});
    spaced.insert(spaced.end(), c.after.begin(), c.after.end());
    CommandArgs joined = c.before;
    joined.push_back(c.option + "=" + c.value);
    joined.insert(joined.end(), c.after.begin(), c.after.end());
    SCOPED_TRACE(testing::PrintToString(joined));
    const CliRun a = Cli(spaced);
    const CliRun b = Cli(joined);
    EXPECT_EQ(a.code, c.value == "tenor" && c.option == "--type" ? 2 : 0) << a.err;
    EXPECT_EQ(b.code, a.code);
    EXPECT_EQ(b.out, a.out);
    EXPECT_EQ(b.err, a.err);
    EXPECT_FALSE(a.out.empty() && a.err.empty());
  }
  // The value of a joined option may be empty or hold "=" itself.
  EXPECT_EQ(Cli({"show", "--file=", "F", "1"}).code, 2);
  const std::string odd = folder.Write("a=b.txt", "Nfn1\nF00dc-c-c-c-c-c-c-c-c-c-o-00\n");
  EXPECT_EQ(Cli({"show", "--file=" + odd, "F", "1"}).code, 0);
}

TEST_F(CommandLine, DoubleDashEndsTheOptionsInEveryCommand) {
  struct Case {
    CommandArgs args;
    int code;
    std::string err;  // a piece of stderr
  };
  const Case cases[] = {
      {{"show", "--", "F", "1"}, 0, ""},
      {{"check", "--", file_}, 0, ""},
      {{"dump-builtin", "--", folder.PathOf("d.txt")}, 0, ""},
      {{"report", "--", folder.PathOf("r.txt")}, 0, ""},
      {{"find", "--type", "bass", "--", "--2-----"}, 0, ""},
      {{"tone", "--", "A", "1", folder.PathOf("t.wav")}, 0, ""},
      {{"pitch", "--", wav_}, 0, ""},
      // After "--" an option is an operand like any other word.
      {{"show", "--", "--type", "F", "1"}, 2, "usage: holvinde-cli show [OPTIONS] NOTE OCTAVE"},
      {{"show", "--", "--help", "1"}, 2, "bad note '--help'"},
      {{"check", "--", "--help"}, 2, "--help: Requested file does not exist"},
      {{"find", "--", "--all-sets"}, 2, "cannot read the fingering \"--all-sets\""},
      // Only the first "--" ends the options; a second one is an operand.
      {{"check", "--", file_, "--"}, 2, "holvinde-cli check: --: Requested file does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    if (c.code == 0) {
      EXPECT_EQ(r.err, "");
    }
  }
}

TEST_F(CommandLine, OneWordingForABadNote) {
  struct Case {
    CommandArgs args;
    int recorderType;
  };
  const Case cases[] = {
      {{"show", "Q", "1"}, kAlto},
      {{"show", "--type", "soprano", "Q", "1"}, kSoprano},
      {{"report", "--note", "Q", "-"}, kAlto},
      {{"report", "--type", "bass", "--note", "Q", "-"}, kBass},
      {{"tone", "Q", "1", folder.PathOf("t.wav")}, kAlto},
      {{"tone", "--instrument", "tenor", "Q", "1", folder.PathOf("t.wav")}, kSoprano},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "holvinde-cli " + c.args[0] + ": " + BadNoteMessage("Q", c.recorderType) + "\n");
  }
  EXPECT_NE(BadNoteMessage("Q", kAlto).find("Bb, B or H, C"), std::string::npos);
  // The German H is taken wherever a note is: B is note 6 on the alto, 11 on the soprano.
  EXPECT_EQ(Cli({"show", "H", "1"}).out, Cli({"show", "B", "1"}).out);
  EXPECT_EQ(Cli({"show", "--type", "soprano", "h", "2"}).out,
            Cli({"show", "--type", "soprano", "11", "2"}).out);
  EXPECT_EQ(Cli({"report", "--note", "H", "-"}).out, Cli({"report", "--note", "B", "-"}).out);
  EXPECT_EQ(Cli({"tone", "H", "1", "-"}).out, Cli({"tone", "B", "1", "-"}).out);
}

// 0 done, 1 the work failed, 2 bad arguments or an input that cannot be
// used; every failure in one line that names the command.
TEST_F(CommandLine, ExitStatusesAndFailureLinesOfEveryCommand) {
  struct Case {
    CommandArgs args;
    int code;
  };
  const Case cases[] = {
      // An input that cannot be used.
      {{"show", "--file", missing_, "F", "1"}, 2},
      {{"check", missing_}, 2},
      {{"report", "--file", missing_, "-"}, 2},
      {{"find", "--file", missing_, "0 123 4567"}, 2},
      {{"pitch", missing_}, 2},
      {{"pitch", file_}, 2},  // no WAV file
      // An output that cannot be written.
      {{"dump-builtin", nowhere_}, 1},
      {{"report", nowhere_}, 1},
      {{"tone", "A", "1", nowhere_}, 1},
      // The work found what it looks for wanting.
      {{"check", folder.Write("bad.txt", "Q\n")}, 1},
      {{"find", "/ /// //// X"}, 1},
      // Bad options, values and operands.
      {{"show", "--bogus", "F", "1"}, 2},
      {{"check", "--bogus", file_}, 2},
      {{"dump-builtin", "--bogus", folder.PathOf("d.txt")}, 2},
      {{"report", "--bogus", "-"}, 2},
      {{"find", "--bogus", "0 123 4567"}, 2},
      {{"tone", "--bogus", "A", "1", "-"}, 2},
      {{"pitch", "--bogus", wav_}, 2},
      {{"show", "--hide-trills=yes", "F", "1"}, 2},
      {{"report", "--scope=page", "-"}, 2},
      {{"tone", "--pitch"}, 2},
      {{"show", "F"}, 2},
      {{"check"}, 2},
      {{"dump-builtin", "a.txt", "b.txt"}, 2},
      {{"report"}, 2},
      {{"find"}, 2},
      {{"tone", "A", "1"}, 2},
      {{"pitch"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.code, c.code) << r.err;
    // Finding refused records or no fingering is no failure to report.
    const bool foundWanting = c.code == 1 && (c.args[0] == "check" || c.args[0] == "find");
    EXPECT_EQ(r.err.empty(), foundWanting) << r.err;
    if (!foundWanting) {
      EXPECT_EQ(r.out, "");
    }
    for (const std::string& line : LinesOf(r.err))
      EXPECT_EQ(line.rfind("holvinde-cli " + c.args[0] + ": ", 0), 0u) << line;
  }
  EXPECT_FALSE(test::PathExists(folder.PathOf("d.txt")));
}

TEST_F(CommandLine, DashWritesToStandardOutput) {
  FingeringTable builtIn;
  FillBuiltIn(builtIn);
  CliRun r = Cli({"dump-builtin", "-"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, BuiltInDumpText(builtIn));
  EXPECT_EQ(r.out, folder.Read("chart.txt"));

  r = Cli({"tone", "--pitch", "415", "C", "2", "-"});
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(Cli({"tone", "--pitch", "415", "C", "2", folder.PathOf("c.wav")}).code, 0);
  EXPECT_EQ(r.out, folder.Read("c.wav"));  // the WAV file and nothing else
  EXPECT_EQ(r.err, "");

  r = Cli({"report", "--scope", "octave", "-"});
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(Cli({"report", "--scope", "octave", folder.PathOf("r.txt")}).code, 0);
  EXPECT_EQ(r.out, folder.Read("r.txt"));

  // Where a command cannot write a stream, "-" is refused before any work.
  r = Cli({"report", "--format", "rtf", "-"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
}

// A stream buffer that takes nothing, as a full disk or a closed pipe.
class FailingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Every way of writing to standard output, small and large.
std::vector<CommandArgs> OutputCases(const std::string& file, const std::string& wav) {
  return {{"show", "F", "1"},
          {"check", file},
          {"dump-builtin", "-"},
          {"tone", "A", "1", "-"},
          {"report", "-"},
          {"report", "--scope", "all", "-"},  // more than the output buffer holds
          {"find", "0 123 4567"},
          {"pitch", wav},
          {"show", "--help"},
          {"--version"}};
}

// The command's name in its failure line: none for the program's own words.
std::string CommandOf(const CommandArgs& args) {
  return args[0].starts_with("--") ? "" : " " + args[0];
}

TEST_F(CommandLine, OutputThatCannotBeWrittenFailsTheWork) {
  for (const CommandArgs& args : OutputCases(file_, wav_)) {
    SCOPED_TRACE(args[0]);
    FailingBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    EXPECT_EQ(RunCli(Commands(), args, out, err), 1);
    EXPECT_EQ(err.str(), "holvinde-cli" + CommandOf(args) +
                             ": write error: the output was not taken in full\n");
  }
  // A command that failed already keeps its status.
  FailingBuffer buffer;
  std::ostream out(&buffer);
  std::ostringstream err;
  EXPECT_EQ(RunCli(Commands(), {"check", folder.PathOf("missing.txt")}, out, err), 2);
}

// Standard output as the program has it: a descriptor. A full device gives
// the system's reason; a pipe whose reader has gone gives no message.
TEST_F(CommandLine, StandardOutputFailuresGiveTheSystemsReason) {
  struct Target {
    const char* name;
    std::function<int()> open;  // the descriptor to write to, or -1 to skip
    std::string message;        // after "holvinde-cli COMMAND: "
  };
  const Target targets[] = {
      {"/dev/full", [] { return ::open("/dev/full", O_WRONLY | O_CLOEXEC); },
       "write error: No space left on device\n"},
      {"closed pipe",
       [] {
         int ends[2];
         if (::pipe(ends) != 0) return -1;
         ::close(ends[0]);
         return ends[1];
       },
       ""},
  };
  // A closed pipe raises SIGPIPE; here it must come back as EPIPE instead.
  const auto oldHandler = std::signal(SIGPIPE, SIG_IGN);
  for (const Target& target : targets) {
    for (const CommandArgs& args : OutputCases(file_, wav_)) {
      SCOPED_TRACE(std::string(target.name) + ": " + args[0] + " " + args.back());
      const int fd = target.open();
      if (fd < 0) {
        ADD_FAILURE() << "cannot open " << target.name;
        continue;
      }
      DescriptorOutputBuffer buffer(fd);
      std::ostream out(&buffer);
      std::ostringstream err;
      EXPECT_EQ(RunCli(Commands(), args, out, err), 1);
      EXPECT_EQ(err.str(), target.message.empty()
                               ? ""
                               : "holvinde-cli" + CommandOf(args) + ": " + target.message);
    }
  }
  std::signal(SIGPIPE, oldHandler);
}

// What is written reaches the descriptor whole, in small and large pieces.
TEST(DescriptorOutput, WritesEveryByteInOrder) {
  test::TempFolder folder;
  const std::string path = folder.PathOf("out.txt");
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  std::string expected;
  {
    DescriptorOutputBuffer buffer(fd);
    std::ostream out(&buffer);
    for (int i = 0; i < 5000; ++i) {
      const std::string line = "line " + std::to_string(i) + "\n";
      out << line;
      expected += line;
      if (i % 1000 == 0) {
        const std::string big(100 * 1000 + i, static_cast<char>('a' + i / 1000));
        out << big;
        expected += big;
      }
    }
    EXPECT_EQ(FinishOutput(out), std::nullopt);
  }
  EXPECT_TRUE(test::ReadBytes(path) == expected);
}

// On a terminal a line shows when it ends, not when the command ends.
TEST(DescriptorOutput, WritesEachLineToATerminalAtOnce) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
    GTEST_SKIP() << "no pseudo-terminal here";
  const int terminal = ::open(::ptsname(master), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  termios raw{};
  ::tcgetattr(terminal, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(terminal, TCSANOW, &raw);
  DescriptorOutputBuffer buffer(terminal);
  std::ostream out(&buffer);
  out << "first line\n";
  out << "second";
  pollfd ready{master, POLLIN, 0};
  ASSERT_EQ(::poll(&ready, 1, 2000), 1) << "the line did not reach the terminal";
  char got[64] = {};
  const ssize_t n = ::read(master, got, sizeof got);
  EXPECT_EQ(std::string(got, static_cast<std::size_t>(std::max<ssize_t>(n, 0))), "first line\n");
  EXPECT_EQ(FinishOutput(out), std::nullopt);
  ::close(master);
}

TEST(CommandLineVersion, NamesTheProjectVersion) {
  const CliRun r = Cli({"--version"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "holvinde-cli " HOLVINDE_PROJECT_VERSION "\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(VersionLine(), "holvinde-cli " HOLVINDE_PROJECT_VERSION);
}

// Every help page reads in 80 columns; the descriptions of the options
// start at one column, under 30; every option of the command is on it.
TEST(CommandLineHelp, FitsEightyColumnsWithAlignedDescriptions) {
  std::vector<std::string> pages = {Cli({"--help"}).out};
  for (const CliCommand& command : Commands()) {
    const CliRun r = Cli({command.name, "--help"});
    ASSERT_EQ(r.code, 0);
    pages.push_back(r.out);
    const OptionTable options = command.options ? command.options() : OptionTable();
    for (const OptionSpec& option : options.Options())
      EXPECT_NE(r.out.find("\n  " + OptionTable::Left(option)), std::string::npos)
          << command.name << " " << option.name;
    EXPECT_EQ(r.out.rfind("usage: holvinde-cli " + command.name + " ", 0), 0u);
  }
  std::vector<std::size_t> columns;
  for (const std::string& page : pages) {
    bool inOptions = false;
    for (const std::string& line : LinesOf(page)) {
      EXPECT_LE(line.size(), 80u) << line;
      if (line == "options:") inOptions = true;
      if (line.empty()) inOptions = false;
      if (!inOptions || line == "options:") continue;
      // A description starts after the option and two blanks at least, or
      // alone on its line.
      const std::size_t start =
          line.rfind("  --", 0) == 0 ? line.find("  ", 2) : line.find_first_not_of(' ');
      if (start == std::string::npos) continue;
      columns.push_back(line.find_first_not_of(' ', start));
    }
  }
  ASSERT_FALSE(columns.empty());
  EXPECT_LT(columns.front(), 30u);
  for (std::size_t column : columns) EXPECT_EQ(column, columns.front());
}

TEST(CommandLineHelp, HelpBeforeDoubleDashOnly) {
  EXPECT_EQ(Cli({"show", "F", "--help"}).out, Cli({"help", "show"}).out);
  EXPECT_EQ(Cli({"show", "-h"}).code, 0);
  const CliRun r = Cli({"show", "--", "--help", "1"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
}

TEST(CommandDocs, ManPageAndCompletionNameEveryCommandAndOption) {
  std::ostringstream man, completion;
  PrintManPage(Commands(), man);
  PrintBashCompletion(Commands(), completion);
  EXPECT_EQ(man.str().rfind(".\\\" ", 0), 0u);
  EXPECT_NE(man.str().find(".TH HOLVINDE\\-CLI 1 "), std::string::npos);
  for (const CliCommand& command : Commands()) {
    SCOPED_TRACE(command.name);
    const std::size_t section = man.str().find("\n.SS " + command.name + "\n");
    ASSERT_NE(section, std::string::npos);
    const std::size_t end = man.str().find("\n.SS ", section + 1);
    const std::string manSection = man.str().substr(section, end - section);
    const std::size_t branch = completion.str().find("\n    " + command.name + ")\n");
    ASSERT_NE(branch, std::string::npos);
    const std::string completionBranch =
        completion.str().substr(branch, completion.str().find("\n      ;;\n", branch) - branch);
    const OptionTable options = command.options ? command.options() : OptionTable();
    for (const OptionSpec& option : options.Options()) {
      EXPECT_NE(manSection.find("\\fB\\-\\-" + option.name.substr(2)), std::string::npos)
          << option.name;
      EXPECT_NE(completionBranch.find(" " + option.name), std::string::npos) << option.name;
      if (option.choices.empty()) continue;
      // The option's line offers its choices.
      const std::size_t line = completionBranch.find("        " + option.name + ") COMPREPLY=");
      ASSERT_NE(line, std::string::npos) << option.name;
      const std::string offered =
          completionBranch.substr(line, completionBranch.find('\n', line) - line);
      for (const std::string& choice : option.choices)
        EXPECT_NE(offered.find(choice), std::string::npos) << option.name << " " << choice;
    }
  }
}

TEST(CommandDocs, ManPageEscapesWhatRoffWouldRead) {
  CliCommand command;
  command.name = "odd";
  command.summary = "a summary";
  command.operands = "IN";
  command.description =
      ".rtf at the start of a line\\with a backslash, -- and built-in\n\n"
      "  'quoted example\n";
  command.exitFailed = "failed";
  std::ostringstream man;
  PrintManPage({command}, man);
  const std::string page = man.str();
  EXPECT_NE(page.find("\n\\&.rtf at the start of a line\\ewith a backslash, \\-\\- and built-in\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("\n.nf\n\\&'quoted example\n.fi\n"), std::string::npos) << page;
  // Every line that starts with a control character is a macro roff knows.
  const std::vector<std::string> macros = {".\\\"", ".TH", ".SH", ".SS", ".PP", ".TP", ".IP", ".RS",
                                           ".RE",   ".nf", ".fi", ".br", ".PD", ".nh", ".ad"};
  for (const std::string& line : LinesOf(page)) {
    if (line.empty() || (line[0] != '.' && line[0] != '\'')) continue;
    EXPECT_TRUE(std::any_of(macros.begin(), macros.end(), [&](const std::string& m) {
      return line.rfind(m, 0) == 0;
    })) << line;
  }
}

}  // namespace
}  // namespace holvinde::cli
