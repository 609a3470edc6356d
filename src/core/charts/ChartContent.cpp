#include "core/charts/ChartContent.h"

#include "core/data/ShownFingering.h"
#include "core/data/SlotIndex.h"

namespace holvinde {

namespace {

std::string NoteName(const NoteNaming& naming, int note, int octave) {
  NoteNaming forOctave = naming;
  SelectNoteNames(forOctave, octave);
  return forOctave.currentNoteNames[static_cast<std::size_t>(note)];
}

// The entry of a listed slot: a fingering, or a text of the note's when texts
// are wanted; a picture file shows nothing.
void AddEntry(ChartNote& chartNote, const ListedFingering& entry, bool withText) {
  const ShownFingering& shown = entry.shown;
  if (shown.form == CodeForm::PictureFile) return;
  if (!shown.IsFingering()) {
    if (withText && shown.text.given) chartNote.messages.push_back(shown.text.text);
    return;
  }
  ChartFingering fingering;
  fingering.pieces = FingeringPicturePieces(shown.drawn, PictureOrigin{0, 0});
  fingering.label = entry.alternate == 0 ? "S" : std::to_string(entry.fingeringNumber);
  fingering.marker = shown.marker;
  fingering.shade = shown.shade;
  if (withText && shown.printedInfo.given) fingering.text = shown.printedInfo.text;
  chartNote.fingerings.push_back(std::move(fingering));
}

}  // namespace

std::vector<int> ChartOctaves(const ChartOptions& options) {
  if (options.scope == kChartOctave)
    return {options.octave < 0 || options.octave > 2 ? 0 : options.octave};
  return {0, 1, 2};
}

std::vector<ChartNote> BuildChartContent(const FingeringTable& table, const NoteNaming& naming,
                                         bool displayTrill, const ChartOptions& options,
                                         const ChartStaff& staff) {
  const bool overview = options.scope == kChartOverview;
  const bool withText = options.includeText && !overview;
  const bool alternates = options.includeAlternates && !overview;
  const InstrumentSize size = SizeForType(staff.size, naming.recorderType);
  std::vector<ChartNote> notes;
  for (int octave : ChartOctaves(options)) {
    const ShownStaff shownStaff = ChooseStaff(size, octave, staff.custom.customStaff,
                                              staff.custom.picturePaths, staff.custom.staffTexts);
    for (int note = 0; note < kNotesPerOctave; ++note) {
      ChartNote chartNote;
      chartNote.note = note;
      chartNote.octave = octave;
      chartNote.name = NoteName(naming, note, octave);
      chartNote.staff = shownStaff;
      chartNote.staffMeasure = note;
      for (const ListedFingering& entry :
           ShowNote(table, naming, ViewOfNote(note, octave, displayTrill)))
        if (entry.alternate == 0 || alternates) AddEntry(chartNote, entry, withText);
      notes.push_back(std::move(chartNote));
    }
  }
  return notes;
}

}  // namespace holvinde
