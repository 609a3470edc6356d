/*
 * Runs RunFindCommand on a written fingering and checks what it prints. Find collects the code and
 * both streams of one call. The tests cover the note named on the alto by default, how the chosen
 * type and the names option change only the names, trill fingerings up and down, and the set name
 * each row carries with --all-sets. They also cover the exit codes, where a fingering that is in
 * no chart gives 1 and a fingering that cannot be read, or a bad option or file, gives 2.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/FindCommand.h"

namespace holvinde::cli {
namespace {

struct RunResult {
  int code;
  std::string out, err;
};

RunResult Find(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = RunFindCommand(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(FindCommand, NamesTheLowestNoteOfTheAlto) {
  const RunResult r = Find({"0 123 4567"});
  ASSERT_EQ(r.code, 0) << r.err;
  // rfind(text, 0) == 0 holds only when out starts with text, so the header and the first row must
  // lead the output.
  EXPECT_EQ(r.out.rfind("Fingering 0 123 4567 on the alto (Built-in)\nFingerings:\n"
                        "  F, octave 1, standard\n",
                        0),
            0u)
      << r.out;
}

// The chart does not depend on the recorder type; only the names do.
TEST(FindCommand, NamesTheNotesOfTheChosenType) {
  const struct {
    std::vector<std::string> args;
    const char* row;
  } cases[] = {
      {{"- -2- ----"}, "  G, octave 2, standard\n"},
      {{"--type", "soprano", "- -2- ----"}, "  D, octave 2, standard\n"},
      {{"--type", "soprano", "-", "-2-", "----"}, "  D, octave 2, standard\n"},
      {{"--type", "bass", "--", "--2-----"}, "  G, octave 2, standard\n"},
      {{"--names", "flat", "0 123 45/-"}, "  Ab, octave 1, standard\n"},
  };
  for (const auto& c : cases) {
    const RunResult r = Find(c.args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find(c.row), std::string::npos) << r.out;
  }
}

TEST(FindCommand, TrillFingeringsUpAndDown) {
  RunResult r = Find({"0 123 4-/-"});
  ASSERT_EQ(r.code, 0);
  // A trill fingering is reported under its own heading with the trilled note, followed by the
  // text of the chart's comment line.
  EXPECT_NE(r.out.find("Trill fingerings:\n"
                       "  A#/Bb, octave 1, alternate 1 - trill fingers up: A#/Bb, octave 1\n"
                       "      The standard A#/Bb to G#/Ab trill\n"),
            std::string::npos)
      << r.out;
  r = Find({"0 123 45/-"});
  EXPECT_NE(r.out.find("  A#/Bb, octave 1, alternate 1 - trill fingers down: G#/Ab, octave 1\n"),
            std::string::npos)
      << r.out;
}

TEST(FindCommand, AllSetsNameTheirSet) {
  const RunResult r = Find({"--all-sets", "0 123 45/-"});
  ASSERT_EQ(r.code, 0) << r.err;
  // With --all-sets every row is prefixed with its set in brackets, and each set uses its own note
  // names.
  for (const char* row :
       {"  [Built-in] G#/Ab, octave 1, standard\n", "  [normtril.txt] G#/Ab, octave 1, standard\n",
        "  [turntril.txt] G#/Ab, octave 1, standard\n", "  [learn.txt] D#/Eb, octave 1, standard\n",
        "  [tamsket.txt] gis1, octave 1, standard\n"})
    EXPECT_NE(r.out.find(row), std::string::npos) << row << "\n" << r.out;
}

TEST(FindCommand, ExitCodes) {
  const struct {
    std::vector<std::string> args;
    int code;
    const char* err;
  } cases[] = {
      {{"/ /// //// X"}, 1, ""},
      {{"0 124 4567"}, 2, "cannot read the fingering \"0 124 4567\": hole 3: '4'"},
      {{"0 123"}, 2, "ends before hole 4"},
      {{}, 2, "usage: holvinde-cli find"},
      {{"--type", "tenor", "0 123 4567"}, 2, "unknown recorder type 'tenor'"},
      {{"--bogus", "0 123 4567"}, 2, "unknown option '--bogus'"},
      {{"--file", "/nonexistent/chart.txt", "0 123 4567"}, 2, "/nonexistent/chart.txt"},
  };
  for (const auto& c : cases) {
    const RunResult r = Find(c.args);
    EXPECT_EQ(r.code, c.code) << r.out << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  }
  EXPECT_EQ(Find({"/ /// //// X"}).out, "No fingering / /// //// X on the alto (Built-in)\n");
}

}  // namespace
}  // namespace holvinde::cli
