/*
 * Turns the fingering set into practice material and checks answers against it. NoteFingerings
 * lists the drawable fingerings of one note, and NotesInRange keeps only those notes of a range
 * that have one. CheckNamedNote and CheckShownFingering judge the picture exercises against those
 * same lists.
 */
#include "core/practice/PracticeExercises.h"

#include <algorithm>
#include <bit>

#include "core/charts/ChartNoteList.h"
#include "core/data/ShownFingering.h"
#include "core/practice/PracticeProgress.h"

namespace holvinde {

namespace {

constexpr int kHoles = 9;

}  // namespace

std::vector<NoteFingering> NoteFingerings(const FingeringTable& table, const NoteNaming& naming,
                                          int note) {
  std::vector<NoteFingering> fingerings;
  // Notes outside the practice range give no fingerings, which NotesInRange reads as a note to
  // leave out.
  if (note < 0 || note >= kPracticeNoteCount) return fingerings;
  // Trill fingers drawn where the note wants them: the fingering as played.
  const NoteView view = ViewOfNote(note % 12, note / 12, /*displayTrill=*/false);
  for (const ListedFingering& listed : ShowNote(table, naming, view)) {
    if (!listed.shown.IsFingering()) continue;
    const auto pattern = PatternOfCode(listed.shown.drawn);
    if (!pattern) continue;
    fingerings.push_back({listed.alternate, listed.shown.drawn, *pattern});
  }
  return fingerings;
}

RangeNotes NotesInRange(const PracticeRange& range, const FingeringTable& table,
                        const NoteNaming& naming) {
  RangeNotes result;
  std::vector<int> wanted;
  switch (range.kind) {
    case RangeKind::Octave:
      for (int note = 0; note < 12; ++note)
        wanted.push_back(std::clamp(range.octave, 0, 2) * 12 + note);
      break;
    case RangeKind::AllNotes:
    // Both list every note; the fingering filter below is what narrows them to the notes the set
    // shows.
    case RangeKind::FileNotes:
      for (int note = 0; note < kPracticeNoteCount; ++note) wanted.push_back(note);
      break;
    case RangeKind::NoteList: {
      const ChartNoteList list = ParseChartNotes(range.list, naming.recorderType);
      if (!list.error.empty()) {
        result.error = list.error;
        return result;
      }
      for (const ChartNoteChoice& choice : list.notes)
        wanted.push_back(choice.octave * 12 + choice.note);
      // The list may name a note twice or out of order; sorting and unique give each once, lowest
      // first.
      std::sort(wanted.begin(), wanted.end());
      wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
      // The loop below then runs over no notes, and its own message is not put over this one.
      if (wanted.empty()) result.error = "no note in the list";
      break;
    }
  }
  for (int note : wanted)
    if (!NoteFingerings(table, naming, note).empty()) result.notes.push_back(note);
  if (result.notes.empty() && result.error.empty())
    result.error = "the set on view shows no fingering for these notes";
  return result;
}

bool CheckNamedNote(const FingeringTable& table, const NoteNaming& naming, int askedNote,
                    const FingeringPattern& shown, int namedNote) {
  if (namedNote == askedNote) return true;
  // States() compares the whole pattern, partly covered holes included, against each fingering of
  // the named note.
  for (const NoteFingering& fingering : NoteFingerings(table, naming, namedNote))
    if (fingering.pattern.States() == shown.States()) return true;
  return false;
}

std::uint32_t DifferingHoles(const FingeringPattern& a, const FingeringPattern& b) {
  std::uint32_t differing = 0;
  for (int hole = 0; hole < kHoles; ++hole)
    if (a.Hole(hole) != b.Hole(hole)) differing |= 1u << hole;
  return differing;
}

FingeringCheck CheckShownFingering(const FingeringTable& table, const NoteNaming& naming, int note,
                                   const FingeringPattern& answer) {
  FingeringCheck check;
  // Ten exceeds any count of nine holes, so the first fingering is always taken, and the strict
  // comparison keeps the earlier of equal ones, the standard before alternates. Without
  // fingerings, right stays false and expected keeps its default.
  int fewest = kHoles + 1;
  for (const NoteFingering& fingering : NoteFingerings(table, naming, note)) {
    const std::uint32_t differing = DifferingHoles(fingering.pattern, answer);
    const int count = std::popcount(differing);
    if (count >= fewest) continue;
    fewest = count;
    check.expected = fingering;
    check.differing = differing;
  }
  check.right = fewest == 0;
  return check;
}

}  // namespace holvinde
