/*
 * Turns a score part into what the chart of one instrument size needs, and writes it out as text.
 * ChosenPart and ChosenSize pick the part and the size. SummarizePart folds the notes into one
 * entry per sounding pitch, with its chart place, count and bars, and gathers the distinct trills.
 * FindTrillFingerings then fills in each trill's fingering from the search sets. PieceListing only
 * reads the summary, so a trill shows a fingering there only if FindTrillFingerings ran on that
 * summary first.
 */
#include "core/score/PieceSummary.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/data/FindResultText.h"
#include "core/data/FingeringNotation.h"
#include "core/data/ShownFingering.h"
#include "core/data/SlotIndex.h"
#include "core/sound/SoundingPitch.h"

namespace holvinde {

namespace {

// A chart covers three octaves from the size's lowest sounding note, so chart indices run from 0
// up to, but not including, this value.
constexpr int kChartNotes = 3 * kNotesPerOctave;

// The order in which a size is chosen for a part that names none.
constexpr std::array<InstrumentSize, 5> kSizePreference = {kAltoSize, kSopranoSize, kTenor,
                                                           kSopranino, kBassSize};

// Semitones between the sound of a size and its staff: an octave for the
// sizes written an octave below their sound.
int WrittenOffset(InstrumentSize size) {
  return LowestSoundingMidiNote(size) - LowestWrittenMidiNote(RecorderTypeOfSize(size));
}

ScorePitch Written(const ScorePitch& sounding, InstrumentSize size) {
  ScorePitch written = sounding;
  // The offset is divided by 12 with truncation, so only whole octaves move the written pitch: an
  // offset of 12 lowers the octave by one, 0 leaves the pitch as it sounds, and everything but the
  // octave keeps the score's spelling.
  written.octave -= WrittenOffset(size) / 12;
  return written;
}

// A pitch 14 semitones above the size's lowest sounding note gives note 2, octave 1; a pitch below
// that note, or 36 or more semitones above it, has no chart place.
std::optional<PieceChartNote> ChartNoteOf(int midi, InstrumentSize size) {
  const int index = midi - LowestSoundingMidiNote(size);
  if (index < 0 || index >= kChartNotes) return std::nullopt;
  return PieceChartNote{index % kNotesPerOctave, index / kNotesPerOctave};
}

// Only the notes are tested, not the trills; a part with no notes fits every size, since all_of
// over an empty range is true.
bool Holds(InstrumentSize size, const ScorePart& part) {
  return std::all_of(part.notes.begin(), part.notes.end(), [size](const ScoreNote& note) {
    return ChartNoteOf(MidiOf(note.pitch), size).has_value();
  });
}

// A linear search keeps each bar once, in the order it is first met.
void AddBar(std::vector<std::string>& bars, const std::string& bar) {
  if (std::find(bars.begin(), bars.end(), bar) == bars.end()) bars.push_back(bar);
}

int ChartIndex(const PieceChartNote& note) {
  return note.octave * kNotesPerOctave + note.note;
}

std::string Plural(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Text that is already as wide as `width`, or wider, is returned whole, so a long entry pushes the
// later columns right instead of being cut.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

int LowestWrittenMidiNote(int recorderType) {
  if (recorderType == kSoprano) return 60;  // C4
  if (recorderType == kBass) return 41;     // F2
  return 65;                                // F4
}

InstrumentSize ChosenSize(const ScorePart& part) {
  // A size named by the part is used even when its range does not hold every note.
  if (part.size) return *part.size;
  for (InstrumentSize size : kSizePreference)
    if (Holds(size, part)) return size;
  return kAltoSize;
}

std::size_t ChosenPart(const Score& score) {
  for (std::size_t i = 0; i < score.parts.size(); ++i)
    if (score.parts[i].recorder) return i;
  return 0;
}

PieceSummary SummarizePart(const ScorePart& part, InstrumentSize size) {
  PieceSummary summary;
  summary.size = size;
  // Keyed by sounding MIDI number, so different spellings of one pitch merge into one entry, and
  // the map's ascending order gives the summary its pitch order.
  std::map<int, PieceNote> byPitch;
  for (const ScoreNote& note : part.notes) {
    const int midi = MidiOf(note.pitch);
    PieceNote& entry = byPitch[midi];
    // A new map entry starts with count 0, so the written spelling and chart place come from the
    // pitch's first occurrence; later occurrences only add to the count and the bars.
    if (entry.count == 0) {
      entry.midi = midi;
      entry.written = Written(note.pitch, size);
      entry.chart = ChartNoteOf(midi, size);
    }
    ++entry.count;
    AddBar(entry.bars, note.bar);
  }
  for (auto& [midi, entry] : byPitch) {
    // Counts distinct pitches off the chart, not how many times they are played.
    if (!entry.chart) ++summary.outOfRange;
    summary.notes.push_back(std::move(entry));
  }
  // Every size is tested in enumeration order, apart from kSizePreference and from the size being
  // summarized.
  for (int s = 0; s < kInstrumentSizeCount; ++s)
    if (Holds(static_cast<InstrumentSize>(s), part))
      summary.fittingSizes.push_back(static_cast<InstrumentSize>(s));
  for (const ScoreTrill& trill : part.trills) {
    const int lower = MidiOf(trill.lower);
    const int upper = MidiOf(trill.upper);
    const ScorePitch writtenLower = Written(trill.lower, size);
    const ScorePitch writtenUpper = Written(trill.upper, size);
    // Trills are told apart by their written spellings, so one trill spelled two ways makes two
    // entries, while repeats of the same spelling share an entry and gather its bars.
    auto same =
        std::find_if(summary.trills.begin(), summary.trills.end(), [&](const PieceTrill& known) {
          return known.lower == writtenLower && known.upper == writtenUpper;
        });
    if (same == summary.trills.end()) {
      PieceTrill entry;
      entry.lower = writtenLower;
      entry.upper = writtenUpper;
      entry.lowerChart = ChartNoteOf(lower, size);
      entry.upperChart = ChartNoteOf(upper, size);
      summary.trills.push_back(std::move(entry));
      same = summary.trills.end() - 1;
    }
    AddBar(same->bars, trill.bar);
  }
  summary.chordBars = part.chordBars;
  return summary;
}

void FindTrillFingerings(PieceSummary& summary, std::span<const FingeringSearchSet> sets) {
  for (PieceTrill& trill : summary.trills) {
    // Cleared first, so a second call with other sets leaves nothing from the first.
    trill.fingering.reset();
    if (!trill.lowerChart || !trill.upperChart) continue;
    const int lower = ChartIndex(*trill.lowerChart);
    const int upper = ChartIndex(*trill.upperChart);
    // Two spellings of one chart note leave no second note to trill to, so that trill is not
    // searched.
    if (lower == upper) continue;
    // Sets are tried in order and the search stops at the first set that gives a fingering; within
    // a set, the break takes the first matching entry.
    for (std::size_t s = 0; s < sets.size() && !trill.fingering; ++s) {
      for (const IndexedFingering& fingering : sets[s].fingerings) {
        if (fingering.trillMask == 0) continue;
        const int shown = fingering.octave * kNotesPerOctave + fingering.note;
        const int other = shown + fingering.otherNoteOffset;
        // Either direction matches: for a trill at chart indices 9 and 11, an entry at 9 with
        // offset 2 and an entry at 11 with offset -2 both qualify.
        if (!((shown == lower && other == upper) || (shown == upper && other == lower))) continue;
        const ShownFingering drawn =
            ShowSlot(sets[s].table, sets[s].naming,
                     ViewOfNote(fingering.note, fingering.octave, true), fingering.slot);
        trill.fingering =
            PieceTrillFingering{sets[s].name,        static_cast<int>(s),
                                fingering.slot,      {fingering.note, fingering.octave},
                                fingering.alternate, drawn.drawn,
                                drawn.marker};
        break;
      }
    }
  }
}

std::vector<PieceChartNote> ChartNotesOf(const PieceSummary& summary) {
  std::vector<PieceChartNote> notes;
  for (const PieceNote& note : summary.notes)
    if (note.chart) notes.push_back(*note.chart);
  return notes;
}

std::string SizeList(const std::vector<InstrumentSize>& sizes) {
  if (sizes.empty()) return "none";
  std::string list;
  for (InstrumentSize size : sizes) {
    if (!list.empty()) list += ", ";
    list += SizeKeyword(size);
  }
  return list;
}

// An empty bar label shows as "?". With 15 bars and a limit of 12, the first 12 are listed and
// then " ..."; a limit of 0 with any bars gives only " ...".
std::string BarList(const std::vector<std::string>& bars, std::size_t limit) {
  std::string list;
  for (std::size_t i = 0; i < bars.size() && i < limit; ++i) {
    if (i > 0) list += ", ";
    list += bars[i].empty() ? "?" : bars[i];
  }
  if (bars.size() > limit) list += " ...";
  return list;
}

std::string DescribeTrillFingering(const PieceTrillFingering& fingering, const NoteNaming& naming) {
  std::string text =
      SoundingNoteName(naming, ChartIndex(fingering.shownNote)) + ", " +
      (fingering.alternate == 0 ? std::string("standard")
                                : "alternate " + std::to_string(fingering.alternate)) +
      " in " + fingering.setName + ": " + FingeringTextNotation(fingering.code);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // The loop above trims trailing spaces from the notation, so the marker follows exactly one
  // space after it.
  if (!fingering.marker.empty()) text += " " + fingering.marker;
  return text;
}

std::string PieceListing(const Score& score, std::size_t partIndex, const PieceSummary& summary,
                         const NoteNaming& naming) {
  std::string text;
  text += "Title: " + (score.title.empty() ? std::string("(none)") : score.title) + "\n";
  text += "Composer: " + (score.composer.empty() ? std::string("(none)") : score.composer) + "\n";
  text += "Parts:\n";
  for (std::size_t i = 0; i < score.parts.size(); ++i) {
    const ScorePart& part = score.parts[i];
    text += "  " + std::to_string(i + 1) + ". " + part.name;
    if (part.recorder)
      text += part.size ? " (" + SizeKeyword(*part.size) + " recorder)" : " (recorder)";
    text += ": " + Plural(static_cast<int>(part.notes.size()), "note", "notes");
    if (i == partIndex) text += " - shown";
    text += "\n";
  }
  const std::string size = SizeKeyword(summary.size);
  text += "Instrument: " + SizeTitle(summary.size) + "\n";
  text += "Notes in pitch order (written as the " + size + "'s staff writes them):\n";
  for (const PieceNote& note : summary.notes) {
    const std::string where = note.chart ? SoundingNoteName(naming, ChartIndex(*note.chart))
                                         : "outside the " + size + "'s range";
    // Columns: the written name padded to 6, the chart note or range remark to 31, and the count
    // to 11.
    text += "  " + Padded(PitchName(note.written), 6) + Padded(where, 31) +
            Padded(Plural(note.count, "time", "times"), 11) +
            (note.bars.size() == 1 ? "bar " : "bars ") + BarList(note.bars) + "\n";
  }
  text += "Outside the " + size + "'s range: " +
          (summary.outOfRange == 0 ? std::string("none")
                                   : Plural(summary.outOfRange, "note", "notes")) +
          "\n";
  text += "Sizes whose range holds the whole part: " + SizeList(summary.fittingSizes) + "\n";
  if (!summary.chordBars.empty())
    text += "Chords (their top note counted): " +
            std::string(summary.chordBars.size() == 1 ? "bar " : "bars ") +
            BarList(summary.chordBars) + "\n";
  text += "Trills:";
  if (summary.trills.empty()) text += " none";
  text += "\n";
  for (const PieceTrill& trill : summary.trills) {
    text += "  " + PitchName(trill.lower) + "-" + PitchName(trill.upper) + " (" +
            (trill.bars.size() == 1 ? "bar " : "bars ") + BarList(trill.bars) + "): ";
    // Without a fingering, the line says why: a note is off the chart, or no entry matched. The
    // second case also appears when the search never ran.
    if (trill.fingering)
      text += DescribeTrillFingering(*trill.fingering, naming);
    else if (!trill.lowerChart || !trill.upperChart)
      text += "outside the " + size + "'s range";
    else
      text += "no trill fingering in the chart";
    text += "\n";
  }
  return text;
}

}  // namespace holvinde
