/*
 * Runs RunPracticeStatsCommand on practice-progress files made in a TempFolder, passing that
 * folder as the program directory where the default file is looked up. Stats collects the code and
 * both streams of one call. The tests pin the table, with one row per line of the file, weakest
 * accuracy first, and the sentences printed for an empty file and for lines that could not be
 * read. They also check that every unreadable file or bad argument gives 2 with nothing on stdout.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "TempFolder.h"
#include "cli/PracticeStatsCommand.h"

namespace holvinde::cli {
namespace {

struct StatsRun {
  int code;
  std::string out, err;
};

// programDirectory is where the default progress file is searched for when no FILE operand is
// given.
StatsRun Stats(const std::vector<std::string>& args, const std::string& programDirectory) {
  std::ostringstream out, err;
  const int code = RunPracticeStatsCommand(args, programDirectory, out, err);
  return {code, out.str(), err.str()};
}

constexpr const char* kHeader =
    "Type     Exercise           Note              Box  Right  Wrong Accuracy  Last seen\n";

TEST(PracticeStatsCommand, PrintsTheProgressBesideTheProgramWeakestFirst) {
  test::TempFolder folder;
  // A line starting with "*" is skipped as a comment.
  folder.Write("holvinde-practice.txt",
               "* comment\n"
               "alto name fn1 4 5 0 2026-12-15T07:32:10Z\n"
               "alto name bf1 1 1 3 2026-12-15T07:30:00Z\n"
               "bass play gn2 2 1 0 never\n");
  const StatsRun run = Stats({}, folder.Path());
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  // Accuracy is right / (right + wrong): 1 right and 3 wrong gives 25 %, and that row comes first.
  EXPECT_EQ(
      run.out,
      std::string(kHeader) +
          "alto     Name the note      A#/Bb, octave 1     1      1      3     25 %  "
          "2026-12-15T07:30:00Z\n"
          "alto     Name the note      F, octave 1         4      5      0    100 %  "
          "2026-12-15T07:32:10Z\n"
          "bass     Play it            G, octave 2         2      1      0    100 %  never\n");
  // The naming of the Enharmonics menu, and a file named on the command line.
  const std::string other = folder.Write("other.txt", "soprano show gf1 1 0 0 never\n");
  const StatsRun flat = Stats({"--names", "flat", other}, folder.Path());
  EXPECT_EQ(flat.code, 0);
  // With 0 right and 0 wrong there is no accuracy, and "-" is printed in its place.
  EXPECT_EQ(flat.out, std::string(kHeader) +
                          "soprano  Show the fingering Db, octave 1        1      0      0"
                          "        -  never\n");
}

TEST(PracticeStatsCommand, CountsTheLinesItLeftOutAndSaysWhenNothingWasPractised) {
  test::TempFolder folder;
  const std::string path = folder.Write("p.txt", "alto name fn1 9 5 0 never\ngarbage\n");
  const StatsRun run = Stats({path}, folder.Path());
  EXPECT_EQ(run.code, 0);
  // The first line, whose box is 9, counts as left out together with the garbage line, so nothing
  // is practised and 2 lines are reported.
  EXPECT_EQ(run.out,
            "No note practised yet.\n2 lines of the file could not be read and were left out.\n");
  const StatsRun one = Stats({folder.Write("q.txt", "x\n")}, folder.Path());
  // A single left-out line is reported as "1 line".
  EXPECT_EQ(one.out,
            "No note practised yet.\n1 line of the file could not be read and were left out.\n");
  const StatsRun empty = Stats({folder.Write("e.txt", "")}, folder.Path());
  EXPECT_EQ(empty.code, 0);
  // An empty file is not an error, and it prints no left-out sentence.
  EXPECT_EQ(empty.out, "No note practised yet.\n");
}

TEST(PracticeStatsCommand, AFileThatCannotBeReadGivesStatusTwo) {
  test::TempFolder folder;
  ASSERT_EQ(mkfifo(folder.PathOf("fifo").c_str(), 0600), 0);
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{},
       "holvinde-cli practice-stats: " + folder.Path() +
           "holvinde-practice.txt: cannot read the practice progress - No such file or "
           "directory\n"},
      {{folder.PathOf("fifo")},
       "holvinde-cli practice-stats: " + folder.PathOf("fifo") +
           ": cannot read the practice progress - not a regular file "
           "(a device, pipe or socket)\n"},
      {{folder.Path()},
       "holvinde-cli practice-stats: " + folder.Path() +
           ": cannot read the practice progress - Is a directory\n"},
      {{"a", "b"},
       "holvinde-cli practice-stats: usage: holvinde-cli practice-stats [OPTIONS] [FILE] "
       "(--help tells more)\n"},
      {{"--names", "odd"}, ""},
  };
  for (const auto& c : cases) {
    const StatsRun run = Stats(c.args, folder.Path());
    EXPECT_EQ(run.code, 2) << run.err;
    // No failure writes anything to stdout.
    EXPECT_EQ(run.out, "");
    if (!c.err.empty()) {
      EXPECT_EQ(run.err, c.err);
    }
    EXPECT_FALSE(run.err.empty());
  }
}

}  // namespace
}  // namespace holvinde::cli
