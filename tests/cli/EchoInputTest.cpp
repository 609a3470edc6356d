// Text the user typed, as the messages of holvinde-cli show it: escaped
// control characters, cut to a short line, in every message that echoes it.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CheckCommand.h"
#include "cli/CliCommand.h"
#include "cli/EchoInput.h"
#include "cli/FindCommand.h"
#include "cli/ReportCommand.h"
#include "cli/ShowCommand.h"
#include "cli/ToneCommand.h"

namespace holvinde::cli {
namespace {

struct EchoCase {
  const char* name;
  std::string in;
  std::size_t limit;
  std::string shown;
};

void PrintTo(const EchoCase& c, std::ostream* os) {
  *os << c.name;
}

class EchoTable : public testing::TestWithParam<EchoCase> {};

TEST_P(EchoTable, ShowsTheInputSafely) {
  EXPECT_EQ(EchoInput(GetParam().in, GetParam().limit), GetParam().shown);
}

const std::string k80(80, 'x');

INSTANTIATE_TEST_SUITE_P(
    Inputs, EchoTable,
    testing::Values(EchoCase{"Plain", "F#", kEchoLimit, "F#"},
                    EchoCase{"Escape", "\x1b[31mred\x1b[0m", kEchoLimit, "\\033[31mred\\033[0m"},
                    EchoCase{"TabNewlineDel", "a\tb\nc\x7f", kEchoLimit, "a\\011b\\012c\\177"},
                    EchoCase{"Nul", std::string("a\0b", 3), kEchoLimit, "a\\000b"},
                    EchoCase{"Utf8Kept", "Bl\xc3\xa4ser \xf0\x9f\x98\x80", kEchoLimit,
                             "Bl\xc3\xa4ser \xf0\x9f\x98\x80"},
                    // U+009B, the C1 control sequence introducer, in UTF-8 and alone.
                    EchoCase{"C1InUtf8",
                             "\xc2\x9b"
                             "2J",
                             kEchoLimit, "\\302\\2332J"},
                    EchoCase{"NoUtf8", "caf\xe9", kEchoLimit, "caf\\351"},
                    EchoCase{"ExactlyTheLimit", k80, kEchoLimit, k80},
                    EchoCase{"OneOver", k80 + "y", kEchoLimit,
                             std::string(38, 'x') + "..." + std::string(38, 'x') + "y"},
                    EchoCase{"HeadAndTailKept", "BEGIN" + std::string(1000, '-') + "END", 13,
                             "BEGIN...--END"},
                    // An escaped byte counts as one character.
                    EchoCase{"EscapesCountOnce", std::string(20, '\x1b'), 7,
                             "\\033\\033..."
                             "\\033\\033"}),
    [](const auto& info) { return info.param.name; });

// Every message that echoes an argument shows it through EchoInput.
struct MessageCase {
  const char* name;
  CommandArgs args;   // "@" stands for the hostile text
  std::string start;  // what the failure line starts with, before the echo
};

void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << c.name;
}

const std::vector<CliCommand>& Commands() {
  static const std::vector<CliCommand> kCommands = {ShowCommand(), CheckCommand(), ReportCommand(),
                                                    FindCommand(), ToneCommand()};
  return kCommands;
}

class EchoedMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(EchoedMessage, EscapesAndCutsTheArgument) {
  // An escape sequence that would clear the screen, and 100 KB after it.
  const std::string hostile = "\x1b[2J\x1b]0;title\x07" + std::string(100 * 1024, 'z');
  CommandArgs args = GetParam().args;
  for (std::string& arg : args)
    if (const std::size_t at = arg.find('@'); at != std::string::npos) arg.replace(at, 1, hostile);
  std::ostringstream out, err;
  EXPECT_EQ(RunCli(Commands(), args, out, err), 2);
  const std::string line = err.str().substr(0, err.str().find('\n'));
  EXPECT_TRUE(line.starts_with(GetParam().start)) << line;
  EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
  EXPECT_EQ(line.find('\x07'), std::string::npos) << line;
  EXPECT_NE(line.find("\\033[2J\\033]0;title\\007"), std::string::npos) << line;
  EXPECT_LT(line.size(), 600u) << line;
  EXPECT_NE(line.find("..."), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EchoedMessage,
    testing::Values(
        MessageCase{"Find", {"find", "@"}, "holvinde-cli find: cannot read the fingering \"\\033"},
        MessageCase{"BadNote", {"show", "@", "1"}, "holvinde-cli show: bad note '\\033"},
        MessageCase{"BadOctave", {"tone", "A", "@", "-"}, "holvinde-cli tone: bad octave '\\033"},
        MessageCase{"UnknownCommand", {"@"}, "holvinde-cli: unknown command '\\033"},
        MessageCase{"HelpOfUnknownCommand", {"help", "@"}, "holvinde-cli: unknown command '\\033"},
        MessageCase{"UnknownOption",
                    {"show", "--x@", "F", "1"},
                    "holvinde-cli show: unknown option '--x\\033"},
        MessageCase{
            "OptionValue", {"show", "--type", "@", "F", "1"}, "holvinde-cli show: unknown "},
        MessageCase{"PitchValue",
                    {"tone", "--pitch", "@", "A", "1", "-"},
                    "holvinde-cli tone: bad reference pitch '\\033"},
        MessageCase{
            "NoteOption", {"report", "--note", "@", "-"}, "holvinde-cli report: bad note '\\033"},
        MessageCase{"Path", {"check", "@"}, "holvinde-cli check: \\033"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace holvinde::cli
