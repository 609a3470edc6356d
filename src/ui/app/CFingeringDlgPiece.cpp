// File > Open Piece...: a MusicXML score is read and its recorder part shown
// in the piece panel; a note chosen there is shown in the browser. A score
// that cannot be read is reported in one message box and nothing changes.

#include "core/files/SuppliedSearchSets.h"
#include "core/score/ScoreReader.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/browser/InstrumentView.h"
#include "ui/dialogs/CFindFingeringDlg.h"
#include "ui/dialogs/CPieceDlg.h"

namespace holvinde {

namespace {

constexpr const char* kOpenPieceTitle = "Open Piece";
constexpr const char* kScoreFilter =
    "MusicXML scores (*.musicxml;*.mxl;*.xml)|*.musicxml;*.mxl;*.xml|All files (*.*)|*.*||";

}  // namespace

void CFingeringDlg::OnOpenPiece(int /*id*/) {
  const auto chosen =
      Platform().OpenFileDialog(this, FileDialogOptions{"musicxml", "", kScoreFilter, false});
  if (!chosen) return;
  ScoreReadResult read = ReadScoreFile(*chosen);
  if (!read.outcome) {
    std::string text = "Cannot open the piece " + *chosen + ": " + read.outcome.message;
    if (read.outcome.reason) text += " - " + read.outcome.reason.message();
    Platform().MessageBox(this, text, kOpenPieceTitle, MessageBoxIcon::Warning);
    return;
  }
  const ScorePart& part = read.score.parts[ChosenPart(read.score)];
  if (part.notes.empty()) {
    bool any = false;
    for (const ScorePart& other : read.score.parts) any = any || !other.notes.empty();
    if (!any) {
      Platform().MessageBox(this, "The piece " + *chosen + " has no notes to play.",
                            kOpenPieceTitle, MessageBoxIcon::Warning);
      return;
    }
  }
  // Trill fingerings from the set on view first, then the supplied files.
  std::vector<FingeringSearchSet> sets;
  const bool builtIn = state.builtInView || state.source == kSourceNone;
  sets.push_back(BuildSearchSet(builtIn ? "the built-in chart" : "the file on view", state.table,
                                state.naming));
  for (FingeringSearchSet& supplied :
       LoadSuppliedSearchSets(state.programDirectory, state.naming).sets)
    sets.push_back(std::move(supplied));
  CPieceDlg dialog(Platform(), std::move(read.score), CurrentInstrumentSize(state), std::move(sets),
                   state.naming);
  if (dialog.DoModal(this) != kResultOk || !dialog.Choice()) return;
  ShowFoundFingering({"", true, dialog.Choice()->octave, dialog.Choice()->note, -1});
}

}  // namespace holvinde
