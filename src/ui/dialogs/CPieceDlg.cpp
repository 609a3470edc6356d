/*
 * Builds the piece panel. ShowPart summarises one part of the score for the instrument size, looks
 * up trill fingerings in the given sets in order, and fills the range text and the note and trill
 * lists. summary_.notes matches the note list row for row, so ChooseRow can take a row index
 * straight to a note and end with its chart note as Choice(). Exporting is left to a callback, and
 * the button is enabled only when one was set.
 */
#include "ui/dialogs/CPieceDlg.h"

#include <algorithm>

#include "core/data/FindResultText.h"
#include "core/data/SlotIndex.h"
#include "core/resources/ResourceIds.h"
#include "core/score/PieceChart.h"
#include "core/settings/HelpLauncher.h"
#include "ui/dialogs/DesktopUrlOpener.h"

namespace holvinde {

using namespace ids::piece;

namespace {

// Count(3, "time", "times") gives "3 times"; Count(1, ...) gives "1 time".
std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string PieceNoteRow(const PieceNote& note, const PieceSummary& summary,
                         const NoteNaming& naming) {
  // A note found in the chart is named by its sounding note number, octave * kNotesPerOctave +
  // note. A note with no chart entry is described as outside the size's range.
  const std::string where =
      note.chart ? SoundingNoteName(naming, note.chart->octave * kNotesPerOctave + note.chart->note)
                 : "outside the " + SizeKeyword(summary.size) + "'s range";
  return PitchName(note.written) + "  " + where + " - " + Count(note.count, "time", "times") +
         (note.bars.size() == 1 ? ", bar " : ", bars ") + BarList(note.bars);
}

std::string PieceTrillRow(const PieceTrill& trill, const PieceSummary& summary,
                          const NoteNaming& naming) {
  std::string row = PitchName(trill.lower) + "-" + PitchName(trill.upper) + " (" +
                    (trill.bars.size() == 1 ? "bar " : "bars ") + BarList(trill.bars) + "): ";
  // A found trill fingering comes first. Otherwise a missing chart entry for either note means out
  // of range, and only when both notes are in the chart does the row say there is no trill
  // fingering.
  if (trill.fingering) return row + DescribeTrillFingering(*trill.fingering, naming);
  if (!trill.lowerChart || !trill.upperChart)
    return row + "outside the " + SizeKeyword(summary.size) + "'s range";
  return row + "no trill fingering in the chart";
}

CPieceDlg::CPieceDlg(Services& services, Score score, InstrumentSize size,
                     std::vector<FingeringSearchSet> sets, NoteNaming naming)
    : Dialog(ids::kPieceTemplate, services),
      score_(std::move(score)),
      size_(size),
      sets_(std::move(sets)),
      naming_(std::move(naming)),
      part_(ChosenPart(score_)) {}

bool CPieceDlg::OnInitDialog() {
  choice_.reset();
  Wnd().SetText(kTitle, PieceCaption(score_));
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < score_.parts.size(); ++i) {
    const ScorePart& part = score_.parts[i];
    parts.push_back(std::to_string(i + 1) + ". " + part.name + " - " +
                    Count(static_cast<int>(part.notes.size()), "note", "notes"));
  }
  Wnd().SetListItems(kParts, parts);
  // Export Chart is enabled only if SetChartExport supplied a callback before opening.
  Wnd().Enable(kExportChart, static_cast<bool>(exportChart_));
  ShowPart(part_);
  Wnd().SetFocus(kNotes);
  return false;
}

void CPieceDlg::ShowPart(std::size_t part) {
  // An out-of-range index changes nothing, leaving the last part shown.
  if (part >= score_.parts.size()) return;
  part_ = part;
  Wnd().SetListSelection(kParts, static_cast<int>(part));
  // Clears the status, so an earlier export's report does not stay beside a different part.
  ShowStatus("");
  summary_ = SummarizePart(score_.parts[part], size_);
  // Fills in summary_'s trill fingerings, searching sets_ in order.
  FindTrillFingerings(summary_, sets_);
  Wnd().SetText(kPart, score_.parts[part].name + " on the " + SizeTitle(size_));
  std::string range = summary_.outOfRange == 0
                          ? "Every note lies in the " + SizeKeyword(size_) + "'s range."
                          : Count(summary_.outOfRange, "note lies", "notes lie") + " outside the " +
                                SizeKeyword(size_) + "'s range.";
  range += " Sizes whose range holds the whole part: " + SizeList(summary_.fittingSizes) + ".";
  if (!summary_.chordBars.empty())
    range += std::string(" Chords (top note counted): ") +
             (summary_.chordBars.size() == 1 ? "bar " : "bars ") + BarList(summary_.chordBars) +
             ".";
  Wnd().SetText(kRange, range);
  std::vector<std::string> notes;
  for (const PieceNote& note : summary_.notes)
    notes.push_back(PieceNoteRow(note, summary_, naming_));
  // This placeholder row has no entry in summary_.notes, so ChooseRow rejects it by its size
  // check.
  if (notes.empty()) notes.push_back("This part has no notes.");
  Wnd().SetListItems(kNotes, notes);
  std::vector<std::string> trills;
  for (const PieceTrill& trill : summary_.trills)
    trills.push_back(PieceTrillRow(trill, summary_, naming_));
  if (trills.empty()) trills.push_back("No trills.");
  Wnd().SetListItems(kTrills, trills);
}

void CPieceDlg::OnCommand(int id) {
  switch (id) {
    case kUsePart:
      // With no selection (-1), the first part is used.
      ShowPart(static_cast<std::size_t>(std::max(0, Wnd().ListSelection(kParts))));
      break;
    case kExportChart:
      if (exportChart_) exportChart_(*this);
      break;
    case kHelp:
      OnHelp();
      break;
    default:
      break;
  }
}

void CPieceDlg::ShowStatus(const std::string& text) {
  Wnd().SetText(kStatus, text);
}

bool CPieceDlg::OnHelp() {
  DesktopUrlOpener opener(Platform());
  OpenHelpPage(opener, programDirectory_, kTopicPiece.page);
  return true;
}

void CPieceDlg::OnDoubleClick(int id) {
  if (id == kNotes) ChooseRow(Wnd().ListSelection(kNotes));
  // A double click on a part acts as Use Part.
  if (id == kParts) OnCommand(kUsePart);
}

void CPieceDlg::OnOK() {
  if (Wnd().Focus() == kParts) {
    OnCommand(kUsePart);
    return;
  }
  ChooseRow(Wnd().ListSelection(kNotes));
}

bool CPieceDlg::ChooseRow(int row) {
  // Rows past summary_.notes, including a placeholder row, are refused.
  if (row < 0 || row >= static_cast<int>(summary_.notes.size())) return false;
  const PieceNote& note = summary_.notes[static_cast<std::size_t>(row)];
  // A note with no chart entry cannot be shown in the browser, so choosing it does nothing.
  if (!note.chart) return false;
  choice_ = note.chart;
  EndDialog(kResultOk);
  return true;
}

}  // namespace holvinde
