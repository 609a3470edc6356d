#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/BuiltInFingerings.h"
#include "core/practice/PracticeExercises.h"

namespace holvinde {
namespace {

FingeringPattern Pattern(const char* code) {
  const auto pattern = PatternOfCode(code);
  EXPECT_TRUE(pattern) << code;
  return pattern.value_or(FingeringPattern{});
}

// A small alto set: note 0 (F) with a standard, a message and an alternate
// with hole 6 half covered; note 1 has hole 2 partly covered; note 13 a
// pinched thumb; note 3 lists F's
// alternate as its own standard; note 4 is a trill fingering whose note
// wants the trill finger (hole 5) lifted; note 5 shows a message only.
class PracticeSetTest : public ::testing::Test {
 protected:
  static constexpr const char* kF = "dc-c-c-c-c-c-c-c-c-c-o-00";
  static constexpr const char* kFHalfSix = "dc-c-c-c-c-c-c-o-o-o-o-00";
  static constexpr const char* kTrill = "dc-c-c-c-c-c1c-c-o-o-o-10";
  static constexpr const char* kTrillPlayed = "dc-c-c-c-c-o-c-c-o-o-o-10";

  void SetUp() override {
    table.SetCode(0, kF);
    table.SetCode(1, "dmJust a message");
    table.SetCode(2, kFHalfSix);
    table.SetCode(100, "dc-c-9-c-c-c-c-c-c-o-o-00");
    table.SetCode(300, kFHalfSix);
    table.SetCode(400, kTrill);
    table.SetCode(500, "dmNo fingering yet");
    table.SetCode(1300, "dp-c-c-c-o-o-o-o-o-o-o-00");
  }

  FingeringTable table;
  NoteNaming naming;
};

TEST_F(PracticeSetTest, ANoteShowsItsFingeringPicturesOnlyAsTheyArePlayed) {
  const auto f = NoteFingerings(table, naming, 0);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].alternate, 0);
  EXPECT_EQ(f[0].pattern, Pattern(kF));
  EXPECT_EQ(f[1].alternate, 2);  // the message is the first alternate
  EXPECT_EQ(f[1].pattern.Hole(6), PatternHole::Partial);
  const auto trill = NoteFingerings(table, naming, 4);
  ASSERT_EQ(trill.size(), 1u);
  EXPECT_EQ(trill[0].pattern, Pattern(kTrillPlayed));
  EXPECT_TRUE(NoteFingerings(table, naming, 5).empty());
  EXPECT_TRUE(NoteFingerings(table, naming, 36).empty());
  EXPECT_TRUE(NoteFingerings(table, naming, -1).empty());
}

struct RangeCase {
  const char* name;
  PracticeRange range;
  std::vector<int> notes;
  std::string error;
};

class RangeTest : public PracticeSetTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeTest, GivesTheNotesWithAFingeringPicture) {
  const RangeNotes notes = NotesInRange(GetParam().range, table, naming);
  EXPECT_EQ(notes.notes, GetParam().notes);
  EXPECT_EQ(notes.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RangeTest,
    ::testing::Values(
        RangeCase{"OctaveOne", {RangeKind::Octave, 0, ""}, {0, 1, 3, 4}, ""},
        RangeCase{"OctaveTwo", {RangeKind::Octave, 1, ""}, {13}, ""},
        RangeCase{"OctaveThree",
                  {RangeKind::Octave, 2, ""},
                  {},
                  "the set on view shows no fingering for these notes"},
        RangeCase{"AllNotes", {RangeKind::AllNotes, 0, ""}, {0, 1, 3, 4, 13}, ""},
        RangeCase{"FileNotes", {RangeKind::FileNotes, 0, ""}, {0, 1, 3, 4, 13}, ""},
        // F4 is note 0 of the alto's octave 1; Gb5 note 1 of octave 2; A4
        // (note 4) has a fingering, A#4 (note 5) only a message.
        RangeCase{"List", {RangeKind::NoteList, 0, "Gb5, F4 A4 Bb4 F4"}, {0, 4, 13}, ""},
        RangeCase{"ListPairs", {RangeKind::NoteList, 0, "F#/2 F/1"}, {0, 13}, ""},
        RangeCase{"EmptyList", {RangeKind::NoteList, 0, "  "}, {}, "no note in the list"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PracticeSetTest, ABadListSaysWhy) {
  const RangeNotes notes = NotesInRange({RangeKind::NoteList, 0, "F4 X9"}, table, naming);
  EXPECT_TRUE(notes.notes.empty());
  EXPECT_FALSE(notes.error.empty());
}

TEST_F(PracticeSetTest, NamingTheNoteTakesTheNoteOrOneThatShowsTheSamePicture) {
  const FingeringPattern half = Pattern(kFHalfSix);
  EXPECT_TRUE(CheckNamedNote(table, naming, 0, half, 0));
  EXPECT_TRUE(CheckNamedNote(table, naming, 0, half, 3));  // note 3 lists the same fingering
  EXPECT_FALSE(CheckNamedNote(table, naming, 0, half, 1));
  EXPECT_FALSE(CheckNamedNote(table, naming, 0, half, 12));  // F of the next octave
  EXPECT_FALSE(CheckNamedNote(table, naming, 0, Pattern(kF), 3));
}

struct FingeringCase {
  const char* name;
  int note;
  const char* answer;
  bool right;
  const char* expected;
  std::uint32_t differing;
};

class ShowFingeringTest : public PracticeSetTest,
                          public ::testing::WithParamInterface<FingeringCase> {};

TEST_P(ShowFingeringTest, ChecksTheHolesAndShowsTheNearestFingering) {
  const FingeringCase& c = GetParam();
  const FingeringCheck check = CheckShownFingering(table, naming, c.note, Pattern(c.answer));
  EXPECT_EQ(check.right, c.right);
  EXPECT_EQ(check.expected.pattern, Pattern(c.expected));
  EXPECT_EQ(check.differing, c.differing);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ShowFingeringTest,
    ::testing::Values(FingeringCase{"Standard", 0, "dc-c-c-c-c-c-c-c-c-c-o-00", true,
                                    "dc-c-c-c-c-c-c-c-c-c-o-00", 0},
                      FingeringCase{"AlternateWithHalfHole", 0, "dc-c-c-c-c-c-c-o-o-o-o-00", true,
                                    "dc-c-c-c-c-c-c-o-o-o-o-00", 0},
                      // Hole 6 closed where the alternate half covers it, hole 7 open:
                      // one hole off either fingering; the standard is shown.
                      FingeringCase{"HalfHoleClosed", 0, "dc-c-c-c-c-c-c-c-o-o-o-00", false,
                                    "dc-c-c-c-c-c-c-c-c-c-o-00", 1u << 7},
                      // Holes 6 and 7 half covered: one off the alternate, two off the
                      // standard.
                      FingeringCase{"HalfHoleWithSevenHalf", 0, "dc-c-c-c-c-c-c-o-c-o-o-00", false,
                                    "dc-c-c-c-c-c-c-o-o-o-o-00", 1u << 7},
                      // Any partly covered hole answers a partly covered one, and only it.
                      FingeringCase{"PartlyCoveredTwo", 1, "dc-c-5-c-c-c-c-c-c-o-o-00", true,
                                    "dc-c-9-c-c-c-c-c-c-o-o-00", 0},
                      FingeringCase{"PartlyCoveredTwoClosed", 1, "dc-c-c-c-c-c-c-c-c-o-o-00", false,
                                    "dc-c-9-c-c-c-c-c-c-o-o-00", 1u << 2},
                      FingeringCase{"PinchedThumb", 13, "dp-c-c-c-o-o-o-o-o-o-o-00", true,
                                    "dp-c-c-c-o-o-o-o-o-o-o-00", 0},
                      FingeringCase{"ThumbClosedNotPinched", 13, "dc-c-c-c-o-o-o-o-o-o-o-00", false,
                                    "dp-c-c-c-o-o-o-o-o-o-o-00", 1u << 0},
                      FingeringCase{"ThumbAndBellWrong", 0, "do-c-c-c-c-c-c-c-c-c-c-00", false,
                                    "dc-c-c-c-c-c-c-c-c-c-o-00", (1u << 0) | (1u << 8)},
                      FingeringCase{"TrillFingerLifted", 4, "dc-c-c-c-c-o-c-c-o-o-o-00", true,
                                    "dc-c-c-c-c-o-c-c-o-o-o-00", 0},
                      FingeringCase{"TrillFingerDown", 4, "dc-c-c-c-c-c-c-c-o-o-o-00", false,
                                    "dc-c-c-c-c-o-c-c-o-o-o-00", 1u << 5}),
    [](const auto& info) { return info.param.name; });

TEST(PracticeBuiltInTest, EveryNoteOfTheBuiltInChartCanBeAskedAndAnswered) {
  FingeringTable table;
  FillBuiltIn(table);
  NoteNaming naming;
  const RangeNotes all = NotesInRange({RangeKind::AllNotes, 0, ""}, table, naming);
  // The highest notes of the chart show a message in place of a fingering.
  EXPECT_GE(all.notes.size(), 30u);
  for (int note = 0; note < 36; ++note)
    EXPECT_EQ(std::count(all.notes.begin(), all.notes.end(), note),
              NoteFingerings(table, naming, note).empty() ? 0 : 1)
        << note;
  for (int note : all.notes)
    for (const NoteFingering& fingering : NoteFingerings(table, naming, note)) {
      EXPECT_TRUE(CheckShownFingering(table, naming, note, fingering.pattern).right) << note;
      EXPECT_TRUE(CheckNamedNote(table, naming, note, fingering.pattern, note)) << note;
    }
}

TEST(DifferingHolesTest, MarksEachHoleWhoseStateDiffers) {
  FingeringPattern a;
  FingeringPattern b;
  EXPECT_EQ(DifferingHoles(a, b), 0u);
  for (int hole = 0; hole < 9; ++hole) {
    FingeringPattern c = a;
    c.SetHole(hole, PatternHole::Partial);
    EXPECT_EQ(DifferingHoles(a, c), 1u << hole);
    c.SetTrill(hole, true);  // trill marks are not holes
    EXPECT_EQ(DifferingHoles(a, c), 1u << hole);
  }
}

}  // namespace
}  // namespace holvinde
