/*
 * Builds the chart for one part of a score. The chart's note list is rebuilt from the summary
 * notes that have a chart position, and the shared chart content is built for those notes. Each
 * resulting cell is labelled with the written pitch and with how often and in which bars the note
 * is played. The summary's trills are then appended as extra cells, each with a trill fingering or
 * with a message saying why there is none. The caption comes from the score's title and composer.
 */
#include "core/score/PieceChart.h"

#include "core/data/SlotIndex.h"
#include "core/resources/FingeringPieces.h"
#include "core/resources/StaffPictureChoice.h"
#include "core/sound/InstrumentSize.h"

namespace holvinde {

namespace {

std::string PlayedText(const PieceNote& note) {
  // The singular forms depend on the count and on the number of bars separately, so 3 plays in one
  // bar read "Played 3 times, bar " followed by the list.
  return "Played " + std::to_string(note.count) + (note.count == 1 ? " time" : " times") +
         (note.bars.size() == 1 ? ", bar " : ", bars ") + BarList(note.bars);
}

}  // namespace

std::string PieceNotesSection(const ScorePart& part) {
  return "Notes of " + part.name + " in pitch order";
}

std::string PieceCaption(const Score& score) {
  // Either part alone serves as the caption; both together are joined as "title - composer".
  if (score.title.empty() && score.composer.empty()) return "Untitled piece";
  if (score.composer.empty()) return score.title;
  if (score.title.empty()) return score.composer;
  return score.title + " - " + score.composer;
}

PieceChart BuildPieceChart(const Score& score, const ScorePart& part, const PieceSummary& summary,
                           const FingeringTable& table, const NoteNaming& naming, bool displayTrill,
                           const ChartOptions& options, const ChartStaff& staff) {
  PieceChart chart;
  chart.options = options;
  // The caller's note list is replaced by the summary's charted notes, in summary order.
  chart.options.notes.clear();
  for (const PieceNote& note : summary.notes)
    if (note.chart) chart.options.notes.push_back({note.chart->note, note.chart->octave});
  chart.titles = {PieceCaption(score), SizeTitle(summary.size), naming.recorderType};
  // With no charted notes the chart has its titles but no cells, and the trills are left out as
  // well.
  if (chart.options.notes.empty()) return chart;

  chart.notes = BuildChartContent(table, naming, displayTrill, chart.options, staff);
  const std::string notesSection = PieceNotesSection(part);
  std::size_t index = 0;
  // Cells are paired with the charted notes by position. The index bound stops at whichever list
  // is shorter.
  for (const PieceNote& note : summary.notes) {
    if (!note.chart) continue;
    if (index >= chart.notes.size()) break;
    ChartNote& cell = chart.notes[index++];
    cell.section = notesSection;
    cell.name = PitchName(note.written) + "  " + cell.name;
    cell.messages.push_back(PlayedText(note));
  }

  // Trill cells choose their staff from this size and the user's custom staff settings, as the
  // note cells do through the staff passed in.
  const InstrumentSize size = SizeForType(staff.size, naming.recorderType);
  for (const PieceTrill& trill : summary.trills) {
    ChartNote cell;
    cell.section = kPieceTrillsSection;
    cell.name = PitchName(trill.lower) + "-" + PitchName(trill.upper);
    // A trill whose lower note is charted uses that note's octave staff and its measure. Otherwise
    // it gets the octave-0 staff and keeps the cell's default note and measure.
    if (trill.lowerChart) {
      cell.note = trill.lowerChart->note;
      cell.octave = trill.lowerChart->octave;
      cell.staff = ChooseStaff(size, cell.octave, staff.custom.customStaff,
                               staff.custom.picturePaths, staff.custom.staffTexts);
      cell.staffMeasure = cell.note;
    } else {
      cell.staff = ChooseStaff(size, 0, staff.custom.customStaff, staff.custom.picturePaths,
                               staff.custom.staffTexts);
    }
    const std::string bars =
        std::string(trill.bars.size() == 1 ? "Bar " : "Bars ") + BarList(trill.bars);
    // A fingering comes first. Without one, a trill with an uncharted note is reported as out of
    // range, and only a trill with both notes charted reports a missing trill fingering. The bar
    // list is always the last message.
    if (trill.fingering) {
      ChartFingering fingering;
      fingering.pieces = FingeringPicturePieces(trill.fingering->code, PictureOrigin{0, 0});
      fingering.label = "tr";
      fingering.marker = trill.fingering->marker;
      fingering.text = DescribeTrillFingering(*trill.fingering, naming);
      cell.fingerings.push_back(std::move(fingering));
    } else if (!trill.lowerChart || !trill.upperChart) {
      cell.messages.push_back("Outside the " + SizeKeyword(summary.size) + "'s range");
    } else {
      cell.messages.push_back("No trill fingering in the chart");
    }
    cell.messages.push_back(bars);
    chart.notes.push_back(std::move(cell));
  }
  return chart;
}

}  // namespace holvinde
