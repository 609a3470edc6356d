#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/FingeringSearch.h"
#include "core/score/PieceSummary.h"
#include "core/score/Score.h"
#include "platform/Dialog.h"

namespace holvinde {

// The piece panel of File > Open Piece... (template 196): the piece's title
// and composer, its parts (Use Part takes the selected one), the part's
// notes in pitch order for the recorder on view (how often, in which bars,
// notes out of its range flagged), the sizes whose range holds the part,
// and the trills with their trill fingerings. A double click, Enter or Show
// on a note of the chart ends the dialog with OK and Choice(), which the
// browser then shows; Close ends it with Cancel. Export Chart... hands the
// panel to the window, which writes the chart of the part on view and
// reports it with ShowStatus; Help (3) and F1 open the page "piece".
class CPieceDlg : public Dialog {
 public:
  using ExportChart = std::function<void(CPieceDlg& panel)>;

  // `sets` are searched for trill fingerings in order (the set on view
  // first); `naming` names the chart's notes.
  CPieceDlg(Services& services, Score score, InstrumentSize size,
            std::vector<FingeringSearchSet> sets, NoteNaming naming);

  const std::optional<PieceChartNote>& Choice() const { return choice_; }
  std::size_t PartIndex() const { return part_; }
  const PieceSummary& Summary() const { return summary_; }
  const Score& GetScore() const { return score_; }
  // Without an export the button is greyed.
  void SetChartExport(ExportChart exportChart) { exportChart_ = std::move(exportChart); }
  void SetProgramDirectory(std::string programDirectory) {
    programDirectory_ = std::move(programDirectory);
  }
  // The line under the buttons: what the last export did.
  void ShowStatus(const std::string& text);

  bool OnInitDialog() override;
  void OnCommand(int id) override;
  void OnDoubleClick(int id) override;
  void OnOK() override;
  bool OnHelp() override;

 private:
  // Summarises the part and fills the controls.
  void ShowPart(std::size_t part);
  // Ends with OK when the row is a note of the chart.
  bool ChooseRow(int row);

  Score score_;
  InstrumentSize size_;
  std::vector<FingeringSearchSet> sets_;
  NoteNaming naming_;
  std::size_t part_ = 0;
  PieceSummary summary_;
  std::optional<PieceChartNote> choice_;
  ExportChart exportChart_;
  std::string programDirectory_;
};

// One row of the panel's note list: "F#5  F#/Gb, octave 2 - 3 times, bars
// 1, 2, 5", or "D4  outside the alto's range - ..." for a note out of range.
std::string PieceNoteRow(const PieceNote& note, const PieceSummary& summary,
                         const NoteNaming& naming);

// One row of the trill list: "E5-F#5 (bar 2): E, octave 1, alternate 7 in
// the built-in chart: ..." or "...: no trill fingering in the chart".
std::string PieceTrillRow(const PieceTrill& trill, const PieceSummary& summary,
                          const NoteNaming& naming);

}  // namespace holvinde
