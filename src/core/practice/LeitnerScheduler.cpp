/*
 * Decides which note a practice asks next and counts the answers. BoxInterval and IsDue tell from
 * a note's box and last-seen time whether it rests or is due. BoxWeight turns the box into its
 * share of a random draw. LeitnerScheduler::Next combines them and remembers the note it gave, so
 * that note is avoided next time. PracticeSession ties one scheduler to the shared progress and
 * the clock, and Answer counts nothing until NextNote has given a note.
 */
#include "core/practice/LeitnerScheduler.h"

#include <algorithm>
#include <array>
#include <vector>

namespace holvinde {

namespace {

constexpr std::array<std::int64_t, kLastBox> kIntervals = {0, 60, 600, 86400, 3 * 86400};

}  // namespace

std::int64_t BoxInterval(int box) {
  // Out-of-range boxes are clamped first, so any int indexes the table.
  return kIntervals[static_cast<std::size_t>(std::clamp(box, kFirstBox, kLastBox) - kFirstBox)];
}

bool IsDue(const NoteProgress& progress, std::int64_t now) {
  return progress.lastSeen == 0 || now - progress.lastSeen >= BoxInterval(progress.box);
}

int BoxWeight(int box) {
  return 1 << (kLastBox - std::clamp(box, kFirstBox, kLastBox));
}

int LeitnerScheduler::Next(const PracticeProgress& progress, int recorderType, Exercise exercise,
                           std::span<const int> notes, std::int64_t now) {
  if (notes.empty()) return -1;
  // The due notes without the one just asked; else every other note; else
  // the one note there is.
  std::vector<int> candidates;
  for (int note : notes)
    if (note != last_ && IsDue(progress.Get({recorderType, exercise, note}), now))
      candidates.push_back(note);
  if (candidates.empty())
    for (int note : notes)
      if (note != last_) candidates.push_back(note);
  if (candidates.empty()) candidates.assign(notes.begin(), notes.end());
  // Each candidate weighs at least 1, so total is never 0. With two candidates whose boxes weigh
  // 16 and 1, total is 17: draws 0..15 pick the first and 16 the second.
  std::uint32_t total = 0;
  for (int note : candidates)
    total +=
        static_cast<std::uint32_t>(BoxWeight(progress.Get({recorderType, exercise, note}).box));
  std::uint32_t draw = random_() % total;
  for (int note : candidates) {
    const auto weight =
        static_cast<std::uint32_t>(BoxWeight(progress.Get({recorderType, exercise, note}).box));
    if (draw < weight) return last_ = note;
    draw -= weight;
  }
  return last_ = candidates.back();
}

PracticeSession::PracticeSession(PracticeProgress& progress, int recorderType, Exercise exercise,
                                 std::vector<int> notes, Clock clock, std::uint32_t seed)
    : progress_(progress),
      recorderType_(recorderType),
      exercise_(exercise),
      notes_(std::move(notes)),
      clock_(std::move(clock)),
      scheduler_(seed) {}

int PracticeSession::NextNote() {
  current_ = scheduler_.Next(progress_, recorderType_, exercise_, notes_, clock_());
  return current_;
}

void PracticeSession::Answer(bool right) {
  if (current_ < 0) return;
  progress_.Record(KeyOf(current_), right, clock_());
}

}  // namespace holvinde
