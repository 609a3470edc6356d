#include <gtest/gtest.h>

#include <map>

#include "core/practice/LeitnerScheduler.h"

namespace holvinde {
namespace {

constexpr std::int64_t kStart = 1797324600;

ProgressKey Key(int note) {
  return {kAlto, Exercise::NameNote, note};
}

TEST(LeitnerSchedulerTest, TheSameSeedAndClockAskTheSameNotes) {
  const std::vector<int> notes = {0, 2, 4, 5, 7, 9, 11};
  std::vector<int> first;
  std::vector<int> second;
  for (auto* asked : {&first, &second}) {
    PracticeProgress progress;
    std::int64_t now = kStart;
    PracticeSession session(
        progress, kAlto, Exercise::NameNote, notes, [&] { return now; }, 42);
    for (int i = 0; i < 40; ++i) {
      asked->push_back(session.NextNote());
      session.Answer(i % 3 != 0);
      now += 7;
    }
  }
  EXPECT_EQ(first, second);
  PracticeProgress progress;
  PracticeSession other(
      progress, kAlto, Exercise::NameNote, notes, [] { return kStart; }, 43);
  std::vector<int> third;
  for (int i = 0; i < 40; ++i) third.push_back(other.NextNote());
  EXPECT_NE(first, third);
}

TEST(LeitnerSchedulerTest, NeverAsksTheSameNoteTwiceInARowUnlessItIsTheOnlyOne) {
  PracticeProgress progress;
  std::int64_t now = kStart;
  PracticeSession session(
      progress, kAlto, Exercise::NameNote, {3, 4}, [&] { return now; }, 1);
  int last = -1;
  for (int i = 0; i < 50; ++i) {
    const int note = session.NextNote();
    EXPECT_NE(note, last) << i;
    session.Answer(false);
    last = note;
    ++now;
  }
  PracticeSession single(
      progress, kAlto, Exercise::NameNote, {9}, [&] { return now; }, 1);
  EXPECT_EQ(single.NextNote(), 9);
  EXPECT_EQ(single.NextNote(), 9);
  PracticeSession none(
      progress, kAlto, Exercise::NameNote, {}, [&] { return now; }, 1);
  EXPECT_EQ(none.NextNote(), -1);
  none.Answer(true);  // nothing asked, nothing counted
  EXPECT_EQ(progress.Notes().size(), 2u);
}

TEST(LeitnerSchedulerTest, BoxesRestLongerTheHigherTheyAre) {
  const std::vector<std::int64_t> intervals = {0, 60, 600, 86400, 259200};
  for (int box = kFirstBox; box <= kLastBox; ++box) {
    const std::int64_t rest = intervals[static_cast<std::size_t>(box - 1)];
    EXPECT_EQ(BoxInterval(box), rest);
    const NoteProgress note{box, 1, 0, kStart};
    EXPECT_TRUE(IsDue(note, kStart + rest)) << box;
    if (rest > 0) {
      EXPECT_FALSE(IsDue(note, kStart + rest - 1)) << box;
    }
    EXPECT_EQ(BoxWeight(box), 1 << (kLastBox - box));
  }
  EXPECT_TRUE(IsDue(NoteProgress{kLastBox, 1, 0, 0}, kStart));  // never asked
}

TEST(LeitnerSchedulerTest, ANoteAnsweredWrongComesBackSoonerThanOnesAnsweredRight) {
  // Eight notes answered right until they rest in box 2 and more; note 5
  // is answered wrong each time. It must be asked far more often.
  PracticeProgress progress;
  std::int64_t now = kStart;
  const std::vector<int> notes = {0, 1, 2, 3, 4, 5, 6, 7};
  PracticeSession session(
      progress, kAlto, Exercise::NameNote, notes, [&] { return now; }, 7);
  std::map<int, int> asked;
  for (int i = 0; i < 200; ++i) {
    const int note = session.NextNote();
    ++asked[note];
    session.Answer(note != 5);
    now += 5;
  }
  for (int note : notes)
    if (note != 5) {
      EXPECT_GT(asked[5], 3 * asked[note]) << note;
    }
  EXPECT_EQ(progress.Get(Key(5)).box, kFirstBox);
  EXPECT_GT(progress.Get(Key(0)).box, kFirstBox + 1);
}

TEST(LeitnerSchedulerTest, DueNotesComeFirstAndLowerBoxesAreDrawnMoreOften) {
  PracticeProgress progress;
  // Notes 0 and 1 rest (asked a moment ago in boxes 3 and 4); 2 (box 1) and
  // 3 to 5 (box 5, their rest over) are due.
  progress.Set(Key(0), {3, 2, 0, kStart});
  progress.Set(Key(1), {4, 3, 0, kStart});
  progress.Set(Key(2), {1, 0, 1, kStart});
  for (int note : {3, 4, 5}) progress.Set(Key(note), {5, 4, 0, kStart - 4 * 86400});
  LeitnerScheduler scheduler(99);
  const std::vector<int> notes = {0, 1, 2, 3, 4, 5};
  std::map<int, int> drawn;
  for (int i = 0; i < 3000; ++i)
    ++drawn[scheduler.Next(progress, kAlto, Exercise::NameNote, notes, kStart + 10)];
  EXPECT_EQ(drawn[0] + drawn[1], 0);
  // Box 1 weighs 16, box 5 one: note 2 comes after nearly every other note
  // (about half the draws); drawn alike it would take a quarter.
  EXPECT_GT(drawn[2], 1300);
  for (int note : {3, 4, 5}) EXPECT_GT(drawn[note], 300) << note;

  // When nothing is due, every note is drawn, by its box.
  PracticeProgress resting;
  resting.Set(Key(0), {2, 0, 1, kStart});
  for (int note : {1, 2, 3}) resting.Set(Key(note), {5, 4, 0, kStart});
  std::map<int, int> later;
  for (int i = 0; i < 3000; ++i)
    ++later[scheduler.Next(resting, kAlto, Exercise::NameNote, {notes.data(), 4}, kStart)];
  EXPECT_GT(later[0], 1200);
  for (int note : {1, 2, 3}) EXPECT_GT(later[note], 300) << note;
}

}  // namespace
}  // namespace holvinde
