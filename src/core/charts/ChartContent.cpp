/*
 * Turns a fingering table into the notes a chart prints. The notes are either the chosen list or
 * every note of the scope's octaves in order. Each note is named in the view's naming for its own
 * octave, given its staff, and given the entries ShowNote lists for it, converted to picture
 * pieces, labels and texts. An overview without chosen notes keeps only standard fingerings and no
 * texts.
 */
#include "core/charts/ChartContent.h"

#include "core/data/ShownFingering.h"
#include "core/data/SlotIndex.h"

namespace holvinde {

namespace {

std::string NoteName(const NoteNaming& naming, int note, int octave) {
  // The naming is copied, so selecting one octave's names leaves the caller's naming untouched.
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
    if (!withText || !shown.text.given) return;
    if (shown.form == CodeForm::Label)
      chartNote.labels.push_back({chartNote.fingerings.size(), shown.text.text});
    else
      chartNote.messages.push_back(shown.text.text);
    return;
  }
  ChartFingering fingering;
  fingering.pieces = FingeringPicturePieces(shown.drawn, PictureOrigin{0, 0});
  // Alternates are labelled by their fingeringNumber, not by their position in the list.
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
  // Chosen notes turn an overview scope into an ordinary chart with alternates and texts as the
  // options ask.
  const bool overview = options.scope == kChartOverview && options.notes.empty();
  const bool withText = options.includeText && !overview;
  const bool alternates = options.includeAlternates && !overview;
  const InstrumentSize size = SizeForType(staff.size, naming.recorderType);
  std::vector<ChartNoteChoice> chosen = options.notes;
  if (chosen.empty())
    for (int octave : ChartOctaves(options))
      for (int note = 0; note < kNotesPerOctave; ++note) chosen.push_back({note, octave});
  std::vector<ChartNote> notes;
  for (const ChartNoteChoice& choice : chosen) {
    // Invalid choices are dropped without a message, so the result can be shorter than
    // options.notes; the order is kept.
    if (choice.note < 0 || choice.note >= kNotesPerOctave || choice.octave < 0 || choice.octave > 2)
      continue;
    ChartNote chartNote;
    chartNote.note = choice.note;
    chartNote.octave = choice.octave;
    chartNote.name = NoteName(naming, choice.note, choice.octave);
    chartNote.staff = ChooseStaff(size, choice.octave, staff.custom.customStaff,
                                  staff.custom.picturePaths, staff.custom.staffTexts);
    // The measure is the note's index: note 5 stands in the sixth measure of its staff.
    chartNote.staffMeasure = choice.note;
    for (const ListedFingering& entry :
         ShowNote(table, naming, ViewOfNote(choice.note, choice.octave, displayTrill)))
      if (entry.alternate == 0 || alternates) AddEntry(chartNote, entry, withText);
    notes.push_back(std::move(chartNote));
  }
  return notes;
}

}  // namespace holvinde
