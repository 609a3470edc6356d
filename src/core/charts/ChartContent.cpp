#include "core/charts/ChartContent.h"

#include "core/data/FingeringCode.h"
#include "core/data/ShownFingering.h"
#include "core/data/SlotIndex.h"
#include "core/resources/StaffPictureChoice.h"

namespace holvinde {

namespace {

std::string NoteName(const NoteNaming& naming, int note, int octave) {
  NoteNaming forOctave = naming;
  SelectNoteNames(forOctave, octave);
  return forOctave.currentNoteNames[static_cast<std::size_t>(note)];
}

// The entry of a slot, or nothing for a form that shows no fingering.
void AddEntry(ChartNote& chartNote, const FingeringTable& table, const NoteNaming& naming,
              bool displayTrill, bool withText, int slot, const std::string& label) {
  const int base = NoteBase(chartNote.octave, chartNote.note);
  const CodeParts parts = SplitPictureSuffix(table.Code(slot));
  const ResolvedFingering resolved = ResolveFingeringCode(table, parts.proper, base);
  const CodeForm form = FormOf(resolved.code);
  const auto expand = [&](std::string_view text) {
    return ExpandPlaceholders(naming, text, chartNote.note, chartNote.octave);
  };
  if (form == CodeForm::Message || form == CodeForm::WideMessage || form == CodeForm::Label) {
    const std::string_view text = FreeText(resolved.code);
    if (withText && !text.empty()) chartNote.messages.push_back(expand(text));
    return;
  }
  if (form == CodeForm::PictureFile) return;

  ChartFingering fingering;
  const std::string drawn = ApplyTrillDisplay(resolved.code, resolved.direction, displayTrill);
  fingering.pieces = FingeringPicturePieces(drawn, PictureOrigin{0, 0});
  fingering.label = label;
  fingering.marker = DirectionMarker(drawn, resolved.direction);
  fingering.shade = table.Shade(slot);
  if (withText && !table.Text(slot).empty()) {
    std::string_view text = table.Text(slot);
    const std::size_t picture = text.find(kPictureSuffixMarker);
    if (picture != std::string_view::npos) text = text.substr(0, picture);
    fingering.text = expand(text);
  }
  chartNote.fingerings.push_back(std::move(fingering));
}

}  // namespace

std::vector<int> ChartOctaves(const ChartOptions& options) {
  if (options.scope == kChartOctave)
    return {options.octave < 0 || options.octave > 2 ? 0 : options.octave};
  return {0, 1, 2};
}

std::vector<ChartNote> BuildChartContent(const FingeringTable& table, const NoteNaming& naming,
                                         bool displayTrill, const ChartOptions& options) {
  const bool overview = options.scope == kChartOverview;
  const bool withText = options.includeText && !overview;
  const bool alternates = options.includeAlternates && !overview;
  std::vector<ChartNote> notes;
  for (int octave : ChartOctaves(options)) {
    for (int note = 0; note < kNotesPerOctave; ++note) {
      ChartNote chartNote;
      chartNote.note = note;
      chartNote.octave = octave;
      chartNote.name = NoteName(naming, note, octave);
      chartNote.staffPictureId = StaffPictureId(naming.recorderType, octave);
      chartNote.staffMeasure = note;
      const int base = NoteBase(octave, note);
      if (IsListedInPanes(table.Code(base)))
        AddEntry(chartNote, table, naming, displayTrill, withText, base, "S");
      int number = 0;
      for (int position = 1; alternates && position < kPositionsPerNote; ++position) {
        if (!IsListedInPanes(table.Code(base + position))) continue;
        const std::size_t before = chartNote.fingerings.size();
        AddEntry(chartNote, table, naming, displayTrill, withText, base + position,
                 std::to_string(number + 1));
        if (chartNote.fingerings.size() > before) ++number;
      }
      notes.push_back(std::move(chartNote));
    }
  }
  return notes;
}

}  // namespace holvinde
