#include "core/data/FingeringSearch.h"

#include <algorithm>

#include "core/data/ShownFingering.h"

namespace holvinde {

namespace {

// The 36 notes of the three octaves the browser shows.
constexpr int kChartNotes = 3 * kNotesPerOctave;

int IntervalOf(char digit) {
  return digit == '1' ? 2 : 1;  // '1' a whole tone, anything else a semitone
}

// The mark of the first field that carries one, as the interval of the trill:
// the built-in set marks whole-tone trills '1' and semitone trills '2'.
char FirstTrillMark(std::string_view code) {
  for (std::size_t state = 1; state + 1 < code.size() && state <= 19; state += 2) {
    const char s = code[state];
    if (s == 'o' || s == 's' || s == 'p') continue;
    if (code[state + 1] != '-') return code[state + 1];
  }
  return '2';
}

// How far the other direction of a trill lies from the shown note. A trill
// reference shows the upper note with the fingers up; the fingers down give
// the lower note it names. A fingering written for its own note gives the
// upper note of its trill with the fingers in the other position.
int OtherNoteOffset(std::string_view ownCode, const ResolvedFingering& resolved) {
  const std::string_view proper = SplitPictureSuffix(ownCode).proper;
  const bool inverted = resolved.code.size() > 23 && resolved.code[23] == '1';
  const bool reachedByTrillReference = (resolved.direction == TrillDirection::Up) != inverted;
  if (reachedByTrillReference) {
    const char digit = FormOf(proper) == CodeForm::TrillReference && proper.size() > 2
                           ? proper[2]
                           : FirstTrillMark(resolved.code);
    return -IntervalOf(digit);
  }
  return IntervalOf(FirstTrillMark(resolved.code));
}

void AddNote(FingeringSearchSet& set, int octave, int note) {
  const int base = NoteBase(octave, note);
  for (const ListedSlot& listed : ListedSlots(set.table, base)) {
    const std::string_view code = set.table.Code(listed.slot);
    const ResolvedFingering resolved = ResolveFingeringCode(set.table, code, base);
    if (FormOf(resolved.code) != CodeForm::Fingering) continue;
    const auto pattern = PatternOfCode(resolved.code);
    if (!pattern) continue;
    IndexedFingering entry;
    entry.slot = listed.slot;
    entry.octave = octave;
    entry.note = note;
    entry.alternate = listed.alternate;
    entry.listIndex = listed.alternate - 1;
    entry.states = pattern->States();
    entry.statesTrillsUp = pattern->StatesWithTrillsUp();
    entry.trillMask = pattern->TrillMask();
    entry.direction = resolved.direction;
    if (entry.trillMask != 0) entry.otherNoteOffset = OtherNoteOffset(code, resolved);
    set.fingerings.push_back(entry);
  }
}

}  // namespace

FingeringSearchSet BuildSearchSet(std::string name, const FingeringTable& table,
                                  const NoteNaming& naming) {
  FingeringSearchSet set{std::move(name), table, naming, {}};
  for (int octave = 0; octave < 3; ++octave)
    for (int note = 0; note < kNotesPerOctave; ++note) AddNote(set, octave, note);
  return set;
}

int OtherTrillNote(const IndexedFingering& fingering) {
  const int other = fingering.octave * kNotesPerOctave + fingering.note + fingering.otherNoteOffset;
  return other >= 0 && other < kChartNotes ? other : -1;
}

std::vector<FingeringMatch> FindFingering(std::span<const FingeringSearchSet> sets,
                                          const FingeringPattern& pattern) {
  std::vector<FingeringMatch> plain;
  std::vector<FingeringMatch> trills;
  const std::uint32_t states = pattern.States();
  const std::uint32_t marks = pattern.TrillMask();
  for (std::size_t s = 0; s < sets.size(); ++s) {
    const int setIndex = static_cast<int>(s);
    for (const IndexedFingering& f : sets[s].fingerings) {
      const int shown = f.octave * kNotesPerOctave + f.note;
      if (marks != 0) {
        if (f.trillMask == marks && f.states == states)
          trills.push_back({setIndex, &f, MatchKind::TrillAsWritten, shown});
      } else if (f.trillMask == 0) {
        if (f.states == states) plain.push_back({setIndex, &f, MatchKind::Plain, shown});
      } else if (f.states == states) {
        const int sounding = f.direction == TrillDirection::Down ? shown : OtherTrillNote(f);
        trills.push_back({setIndex, &f, MatchKind::TrillDown, sounding});
      } else if (f.statesTrillsUp == states) {
        const int sounding = f.direction == TrillDirection::Up ? shown : OtherTrillNote(f);
        trills.push_back({setIndex, &f, MatchKind::TrillUp, sounding});
      }
    }
  }
  plain.insert(plain.end(), trills.begin(), trills.end());
  return plain;
}

}  // namespace holvinde
