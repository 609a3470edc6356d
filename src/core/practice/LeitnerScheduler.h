#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <span>

#include "core/practice/PracticeProgress.h"

namespace holvinde {

// How long a note rests in its box after it was asked before it is due
// again, in seconds: box 1 at once, box 2 after a minute, box 3 after ten
// minutes, box 4 after a day, box 5 after three days.
std::int64_t BoxInterval(int box);

// Whether the note is due at `now`: never asked, or rested its box's time.
bool IsDue(const NoteProgress& progress, std::int64_t now);

// Picks the next note of a practice by its Leitner box. The notes that are
// due come first; among them (or among all notes when none is due) a note
// is drawn at random, a note of a lower box more often: box 1 sixteen times
// as often as box 5, each box twice as often as the one above. The note
// just asked is not asked again at once unless it is the only one, so a
// note answered wrong comes back soon but after another.
class LeitnerScheduler {
 public:
  explicit LeitnerScheduler(std::uint32_t seed) : random_(seed) {}

  // The next of `notes` (octave * 12 + note) for the exercise and type, or
  // -1 when `notes` is empty.
  int Next(const PracticeProgress& progress, int recorderType, Exercise exercise,
           std::span<const int> notes, std::int64_t now);

  int Last() const { return last_; }

 private:
  std::mt19937 random_;
  int last_ = -1;
};

// The weight of a box in the draw: 2^(kLastBox - box).
int BoxWeight(int box);

// A practice over a range of notes: the progress, the scheduler and the
// clock it answers by. The clock and the seed are given so that tests can
// run it at fixed times and draws.
class PracticeSession {
 public:
  using Clock = std::function<std::int64_t()>;

  PracticeSession(PracticeProgress& progress, int recorderType, Exercise exercise,
                  std::vector<int> notes, Clock clock, std::uint32_t seed);

  // The note asked next; -1 without notes.
  int NextNote();
  int Current() const { return current_; }
  // Counts the answer to the current note at the clock's time.
  void Answer(bool right);

  ProgressKey KeyOf(int note) const { return {recorderType_, exercise_, note}; }
  Exercise GetExercise() const { return exercise_; }
  const std::vector<int>& Notes() const { return notes_; }

 private:
  PracticeProgress& progress_;
  int recorderType_;
  Exercise exercise_;
  std::vector<int> notes_;
  Clock clock_;
  LeitnerScheduler scheduler_;
  int current_ = -1;
};

}  // namespace holvinde
