/*
 * Runs the show command on notes of the built-in chart and checks its listing, and checks
 * ParseNote, which turns a note name or number into an index for a recorder type. Show wraps
 * RunShowCommand and returns the status with both streams, so each test compares text directly. A
 * listing names the note and octave, then gives each visible chart position with its fingering and
 * any text under it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CliArguments.h"
#include "cli/ShowCommand.h"
#include "core/data/NoteNames.h"

namespace holvinde::cli {
namespace {

struct RunResult {
  int code;
  std::string out, err;
};

RunResult Show(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = RunShowCommand(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(ShowCommand, ListsStandardAndAlternatesWithTrillReferences) {
  // Bb in octave one is chart note 500 on an alto. Slot 510's text reads The standard %%+00 to
  // %%-02 trill, so with default names %%+00 becomes A#/Bb and %%-02, two semitones down, becomes
  // G#/Ab.
  const RunResult r = Show({"Bb", "1"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string expected =
      "A#/Bb, octave 1\n"
      "== Standard ==\n"
      "   0  0 123 4-67  \n"
      "== Alternates ==\n"
      "  10  0 123 45*/-    ^\n"
      "      The standard A#/Bb to G#/Ab trill\n"
      "  20  0 123 45*--    ^\n"
      "      The standard A#/Bb to A trill; A#/Bb is sharp\n";
  EXPECT_EQ(r.out, expected);  // hidden entries 30-50 are not listed
}

TEST(ShowCommand, HiddenTrillsNamesAndTypes) {
  // Flat names spell the note Bb and the trill note Ab; hiding trills changes how position 10's
  // fingering is drawn and drops its ^ marker.
  RunResult r = Show({"--hide-trills", "--names", "flat", "Bb", "1"});
  ASSERT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("  10  0 123 4-/-  \n      The standard Bb to Ab trill\n"),
            std::string::npos)
      << r.out;
  r = Show({"--type", "soprano", "F", "1"});  // F is note 5 on a C instrument: Bb of the chart
  ASSERT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("F, octave 1\n"), std::string::npos);
  EXPECT_NE(r.out.find("The standard F to D#/Eb trill"), std::string::npos) << r.out;
}

TEST(ShowCommand, MessagesAndEmptyNotes) {
  RunResult r = Show({"F", "1"});
  // Position 30 of F in octave one holds the message No Alternates, printed in place of a
  // fingering.
  EXPECT_NE(r.out.find("  30  No Alternates\n"), std::string::npos) << r.out;
  // Note 11 in octave 3 is the last chart note, 3500, whose only entry is the out-of-range
  // message.
  r = Show({"11", "3"});
  EXPECT_NE(r.out.find("beyond even the \"extended\" range"), std::string::npos) << r.out;
}

TEST(ShowCommand, BadArgumentsExitWithTwoAndOneLine) {
  // No note, a note without an octave, an unknown name, octaves 4 and 0, note number 12, an
  // unknown type, an option without its value, an unknown option and a surplus argument.
  const std::vector<std::vector<std::string>> bad = {{},
                                                     {"F"},
                                                     {"Q", "1"},
                                                     {"F", "4"},
                                                     {"F", "0"},
                                                     {"12", "1"},
                                                     {"--type", "tenor", "F", "1"},
                                                     {"--names"},
                                                     {"--what", "F", "1"},
                                                     {"F", "1", "2"}};
  for (const auto& args : bad) {
    const RunResult r = Show(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.empty());
    ASSERT_FALSE(r.err.empty());
    // The only newline is the last character, so the error is exactly one line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
}

TEST(CliArguments, NotesByNameOrNumber) {
  // Alto and bass count from F and soprano from C, so one name gives different indices: C is 7 on
  // an alto and 0 on a soprano. Enharmonic spellings share an index (Gb with F#, E# with F, Cb
  // with B), and plain numbers 0 to 11 pass through.
  const struct {
    const char* text;
    int type;
    int note;
  } cases[] = {{"F", kAlto, 0},
               {"f#", kAlto, 1},
               {"Gb", kAlto, 1},
               {"E", kBass, 11},
               {"C", kAlto, 7},
               {"C", kSoprano, 0},
               {"B", kSoprano, 11},
               {"Cb", kSoprano, 11},
               {"E#", kAlto, 0},
               {"7", kSoprano, 7},
               {"0", kAlto, 0},
               // The German H is B.
               {"H", kAlto, 6},
               {"h", kSoprano, 11},
               {"H", kBass, 6}};
  for (const auto& c : cases) EXPECT_EQ(ParseNote(c.text, c.type), c.note) << c.text;
  // Empty text, double or x sharps, numbers outside 0 to 11, and H with an accidental are all
  // refused.
  for (const char* bad : {"", "Q", "F##", "Fx", "-1", "12", "100", "Hb", "H#", "Hh"})
    EXPECT_FALSE(ParseNote(bad, kAlto).has_value()) << bad;
}

}  // namespace
}  // namespace holvinde::cli
