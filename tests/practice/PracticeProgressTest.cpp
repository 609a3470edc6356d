/*
 * Tests of the per-note practice record and its text file. `PracticeProgress` maps a key of
 * recorder type, exercise and note to a `NoteProgress` holding a box, right and wrong counts and a
 * last-seen time. `Record` updates that entry and `ProgressRows` orders the entries for display.
 * `FormatPracticeProgress` and `ParsePracticeProgress` turn the map into one text line per note
 * and back, and the parser counts each line it cannot read. `ReadPracticeFile` and
 * `WritePracticeFile` wrap that text in file access and report failures as an `Outcome` carrying a
 * message, a path and a reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempFolder.h"
#include "core/practice/PracticeProgress.h"

namespace holvinde {
namespace {

// A fixed timestamp used as the base time, so expected last-seen values and formatted times come
// out exact.
constexpr std::int64_t kMorning = 1797319800;  // 2026-12-15T07:30:00Z

TEST(PracticeProgressTest, RightAnswersClimbTheBoxesAndAWrongOneSendsTheNoteBack) {
  PracticeProgress progress;
  const ProgressKey key{kAlto, Exercise::ShowFingering, 14};
  // A key that was never recorded reads as a default `NoteProgress`, not as an error.
  EXPECT_EQ(progress.Get(key), NoteProgress{});
  // Each right answer moves the note up one box, and `std::min` stands for the cap. After answer n
  // the box is `kFirstBox + n`, and answers past the top leave it at `kLastBox`.
  for (int answer = 1; answer <= 6; ++answer) {
    progress.Record(key, true, kMorning + answer);
    EXPECT_EQ(progress.Get(key).box, std::min(kFirstBox + answer, kLastBox)) << answer;
  }
  // A wrong answer drops the note back to `kFirstBox` but keeps both counts and stamps the time.
  // The expected value shows the field order: box, right, wrong, last seen.
  progress.Record(key, false, kMorning + 100);
  EXPECT_EQ(progress.Get(key), (NoteProgress{kFirstBox, 6, 1, kMorning + 100}));
  // Other notes, exercises and types keep their own.
  EXPECT_EQ(progress.Get({kAlto, Exercise::PlayIt, 14}), NoteProgress{});
  // A key that differs only in recorder type is a separate entry too.
  EXPECT_EQ(progress.Get({kSoprano, Exercise::ShowFingering, 14}), NoteProgress{});
  // Accuracy is right divided by right plus wrong: 6 right and 1 wrong gives 6/7. A note with no
  // answers gives 0 rather than dividing by zero.
  EXPECT_DOUBLE_EQ(Accuracy(progress.Get(key)), 6.0 / 7.0);
  EXPECT_DOUBLE_EQ(Accuracy(NoteProgress{}), 0.0);
}

// The `Set` calls place entries directly, bypassing `Record`, so the sort rule can be tested on
// chosen counts. The last-seen time is 0 in every entry.
TEST(PracticeProgressTest, RowsGroupTypeAndExerciseAndPutTheWeakestFirst) {
  PracticeProgress progress;
  progress.Set({kAlto, Exercise::NameNote, 0}, {5, 9, 1, 0});  // 90 %
  progress.Set({kAlto, Exercise::NameNote, 1}, {1, 1, 3, 0});  // 25 %
  progress.Set({kAlto, Exercise::NameNote, 2}, {2, 1, 1, 0});  // 50 %, one wrong
  progress.Set({kAlto, Exercise::NameNote, 3}, {1, 2, 2, 0});  // 50 %, two wrong
  progress.Set({kAlto, Exercise::NameNote, 4}, {3, 2, 2, 0});  // the same, higher box
  progress.Set({kAlto, Exercise::NameNote, 5}, {1, 0, 0, 0});  // never answered
  progress.Set({kAlto, Exercise::PlayIt, 6}, {1, 0, 5, 0});
  progress.Set({kSoprano, Exercise::NameNote, 7}, {1, 0, 9, 0});
  // Each entry of `order` is a (group, note) pair.
  std::vector<std::pair<int, int>> order;
  for (const ProgressRow& row : ProgressRows(progress))
    order.push_back({static_cast<int>(row.key.exercise) + 10 * row.key.recorderType, row.key.note});
  // Within a group the never-answered note comes first, then rising accuracy. Among equal accuracy
  // more wrong answers come first, and after that the lower box: notes 3 and 4 tie on 50 % and two
  // wrong, and box 1 goes before box 3.
  const std::vector<std::pair<int, int>> expected = {{0, 5}, {0, 1}, {0, 3}, {0, 4},
                                                     {0, 2}, {0, 0}, {2, 6}, {10, 7}};
  EXPECT_EQ(order, expected);
}

TEST(PracticeProgressTest, TheFileHoldsOneReadableLinePerNote) {
  PracticeProgress progress;
  progress.Set({kAlto, Exercise::NameNote, 0}, {2, 5, 1, kMorning});
  progress.Set({kBass, Exercise::PlayIt, 35}, {5, 9, 0, kMorning + 86400});
  progress.Set({kSoprano, Exercise::ShowFingering, 13}, {1, 0, 3, 0});
  // The bass entry was set before the soprano one but is written after it, so lines follow the key
  // order, not insertion. A last-seen time of 0 is written as "never".
  const std::string text = FormatPracticeProgress(progress);
  EXPECT_EQ(text,
            "* Holvinde practice progress: type exercise note box right wrong last-seen (UTC)\n"
            "alto name fn1 2 5 1 2026-12-15T07:30:00Z\n"
            "soprano show gf2 1 0 3 never\n"
            "bass play en3 5 9 0 2026-12-16T07:30:00Z\n");
  // Parsing the formatted text gives an equal map and no ignored lines: each field survives the
  // round trip.
  const ParsedProgress back = ParsePracticeProgress(text);
  EXPECT_EQ(back.progress, progress);
  EXPECT_EQ(back.ignoredLines, 0);
}

// `name` becomes the suffix of each test name through the lambda at the end of the instantiation.
struct DamageCase {
  const char* name;
  const char* line;
};

class DamagedLineTest : public ::testing::TestWithParam<DamageCase> {};

// Each damaged line is left out and counted; the good lines around it stay.
TEST_P(DamagedLineTest, IsIgnoredAndTheRestIsRead) {
  // Two good lines surround the damaged one. The damaged lines all use note code fn2, so a line
  // wrongly accepted would add a third note and fail the size check.
  const std::string text = std::string("alto name fn1 2 5 1 2026-12-15T07:30:00Z\n") +
                           GetParam().line + "\nalto name gn1 3 4 0 never\n";
  const ParsedProgress parsed = ParsePracticeProgress(text);
  EXPECT_EQ(parsed.ignoredLines, 1);
  // `ASSERT` stops here so the two `Get` checks below only run on a map of the expected size.
  ASSERT_EQ(parsed.progress.Notes().size(), 2u);
  EXPECT_EQ(parsed.progress.Get({kAlto, Exercise::NameNote, 0}).right, 5);
  EXPECT_EQ(parsed.progress.Get({kAlto, Exercise::NameNote, 2}).box, 3);
}

// The cases cover a wrong word count, unknown type, exercise or note code, octave 4, and boxes
// outside 1 to 5. They also cover counts that are negative, carry trailing characters or overflow,
// times that are cut short or name an impossible day or hour, and raw binary.
INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedLineTest,
    ::testing::Values(DamageCase{"WordMissing", "alto name fn2 2 5 1"},
                      DamageCase{"WordExtra", "alto name fn2 2 5 1 never x"},
                      DamageCase{"UnknownType", "tenor name fn2 2 5 1 never"},
                      DamageCase{"UnknownExercise", "alto sing fn2 2 5 1 never"},
                      DamageCase{"UnknownNote", "alto name xx2 2 5 1 never"},
                      DamageCase{"OctaveFour", "alto name fn4 2 5 1 never"},
                      DamageCase{"ReadMeCode", "alto name ng1 2 5 1 never"},
                      DamageCase{"BoxZero", "alto name fn2 0 5 1 never"},
                      DamageCase{"BoxSix", "alto name fn2 6 5 1 never"},
                      DamageCase{"NegativeCount", "alto name fn2 2 -5 1 never"},
                      DamageCase{"CountNotANumber", "alto name fn2 2 5 1x never"},
                      DamageCase{"HugeCount", "alto name fn2 2 5 99999999999 never"},
                      DamageCase{"DateCut", "alto name fn2 2 5 1 2026-12-15T07:30"},
                      DamageCase{"DateNoDay", "alto name fn2 2 5 1 2026-02-30T07:30:00Z"},
                      DamageCase{"DateBadHour", "alto name fn2 2 5 1 2026-12-15T24:30:00Z"},
                      DamageCase{"Binary", "\x01\xff\xfe alto"}),
    [](const auto& info) { return info.param.name; });

// Lines starting with "*", empty or space-only lines and a trailing carriage return are skipped
// without counting. Only the line with "e2" is counted.
TEST(PracticeProgressTest, CommentsBlankLinesAndCarriageReturnsAreNoDamage) {
  const ParsedProgress parsed = ParsePracticeProgress(
      "* a comment\r\n\r\n   \nalto play e2 1 1 1 never\r\n"
      "alto play fn1 1 1 1 never\r\nalto play fn1 4 2 0 never");
  EXPECT_EQ(parsed.ignoredLines, 1);  // "e2" is no note code
  // The last line of a note wins, and a last line without its end is read.
  EXPECT_EQ(parsed.progress.Get({kAlto, Exercise::PlayIt, 0}), (NoteProgress{4, 2, 0, 0}));
}

// Each time formats to text and parses back to the same second count; one of the cases is a leap
// day.
TEST(PracticeProgressTest, TimesReadBackAsWritten) {
  for (std::int64_t seconds : {std::int64_t{1}, kMorning, std::int64_t{951782400} /* 2000-02-29 */})
    EXPECT_EQ(ParseUtcTime(FormatUtcTime(seconds)), seconds) << seconds;
  // 0 and "never" map to each other in both directions.
  EXPECT_EQ(FormatUtcTime(0), "never");
  EXPECT_EQ(ParseUtcTime("never"), 0);
  // A space in place of the "T" separator, or a moment before the epoch, is refused with
  // `std::nullopt`.
  EXPECT_EQ(ParseUtcTime("2026-12-15 07:30:00Z"), std::nullopt);
  EXPECT_EQ(ParseUtcTime("1969-12-31T23:59:59Z"), std::nullopt);
}

TEST(PracticeFileTest, WrittenFileReadsBackAndAMissingOneIsEmpty) {
  test::TempFolder folder;
  // `folder.Path()` evidently ends with a separator, since the file name is appended directly.
  const std::string path = PracticeFilePath(folder.Path());
  EXPECT_EQ(path, folder.Path() + "holvinde-practice.txt");
  // A file that does not exist is a success with `missing` set and an empty map, so a first run
  // starts from nothing.
  const ProgressFileRead none = ReadPracticeFile(path);
  EXPECT_TRUE(none.outcome);
  EXPECT_TRUE(none.missing);
  EXPECT_TRUE(none.parsed.progress.Notes().empty());

  PracticeProgress progress;
  progress.Record({kAlto, Exercise::NameNote, 7}, false, kMorning);
  ASSERT_TRUE(WritePracticeFile(path, progress));
  const ProgressFileRead back = ReadPracticeFile(path);
  EXPECT_TRUE(back.outcome);
  EXPECT_FALSE(back.missing);
  EXPECT_EQ(back.parsed.progress, progress);
}

// Opening a FIFO for reading normally blocks until a writer appears, so the reader must refuse
// non-regular files before opening them. If it did not, this test would hang instead of failing.
TEST(PracticeFileTest, AFileThatCannotBeReadFailsWithItsReasonAndNeverWaits) {
  test::TempFolder folder;
  const std::string fifo = folder.PathOf("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Both a folder and a FIFO must fail with the same message, the path asked for and a nonzero
  // reason.
  for (const std::string& path : {folder.Path(), fifo}) {
    const ProgressFileRead read = ReadPracticeFile(path);
    EXPECT_FALSE(read.outcome) << path;
    EXPECT_FALSE(read.missing) << path;
    EXPECT_EQ(read.outcome.message, "cannot read the practice progress");
    EXPECT_EQ(read.outcome.path, path);
    EXPECT_TRUE(read.outcome.reason) << path;
  }
}

// The target path is an existing folder with a file inside it. The write must fail with
// `is_a_directory` and the folder's content must be unchanged afterwards.
TEST(PracticeFileTest, AFailedWriteSaysWhyAndLeavesWhatIsThere) {
  test::TempFolder folder;
  PracticeProgress progress;
  progress.Record({kAlto, Exercise::NameNote, 0}, true, kMorning);
  const std::string inFolder = folder.Write("sub/keep.txt", "kept");
  const Outcome written = WritePracticeFile(folder.PathOf("sub"), progress);
  EXPECT_FALSE(written);
  EXPECT_EQ(written.message, "cannot create the file");
  EXPECT_EQ(written.path, folder.PathOf("sub"));
  EXPECT_EQ(written.reason, std::errc::is_a_directory);
  EXPECT_EQ(folder.Read("sub/keep.txt"), "kept");
}

TEST(PracticeFileTest, ADamagedFileIsReadAroundItsDamage) {
  test::TempFolder folder;
  const std::string path = folder.Write(
      "p.txt", "alto show gn2 3 2 0 never\ngarbage\n\xff\xfe\nbass play fn1 1 0 0 never\n");
  const ProgressFileRead read = ReadPracticeFile(path);
  // A file with damaged lines still counts as read: the damage shows only in `ignoredLines`.
  EXPECT_TRUE(read.outcome);
  EXPECT_EQ(read.parsed.ignoredLines, 2);
  EXPECT_EQ(read.parsed.progress.Notes().size(), 2u);
}

}  // namespace
}  // namespace holvinde
