// File > Open Piece... and File > Open Recent Piece: a MusicXML score is
// read and its recorder part shown in the piece panel; a note chosen there is
// shown in the browser, and the panel's Export Chart... writes the piece's
// chart. A score that cannot be read is reported in one message box and
// nothing changes. The scores opened last are kept as "PieceN=" lines of the
// settings file.

#include <algorithm>
#include <system_error>

#include "core/files/SuppliedSearchSets.h"
#include "core/resources/ResourceIds.h"
#include "core/score/PieceChart.h"
#include "core/score/RecentPieces.h"
#include "core/score/ScoreReader.h"
#include "core/settings/HelpTopics.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/browser/InstrumentView.h"
#include "ui/dialogs/CFindFingeringDlg.h"
#include "ui/dialogs/CPieceDlg.h"

namespace holvinde {

using namespace ids;

namespace {

constexpr const char* kOpenPieceTitle = "Open Piece";
constexpr const char* kScoreFilter =
    "MusicXML scores (*.musicxml;*.mxl;*.xml)|*.musicxml;*.mxl;*.xml|All files (*.*)|*.*||";

}  // namespace

void CFingeringDlg::OnOpenPiece(int /*id*/) {
  state.topic.SetTopic(kTopicPiece);
  const auto chosen =
      Platform().OpenFileDialog(this, FileDialogOptions{"musicxml", "", kScoreFilter, false});
  if (!chosen) return;
  OpenPiece(*chosen, false);
}

void CFingeringDlg::OnRecentPiece(int id) {
  const auto place = std::find(kCmdRecentPieces.begin(), kCmdRecentPieces.end(), id);
  const auto index = static_cast<std::size_t>(place - kCmdRecentPieces.begin());
  if (index >= recentPieces_.size()) return;
  state.topic.SetTopic(kTopicPiece);
  // A copy: opening changes the list.
  const std::string path = recentPieces_[index];
  OpenPiece(path, true);
}

void CFingeringDlg::OpenPiece(const std::string& path, bool fromRecent) {
  ScoreReadResult read = ReadScoreFile(path);
  if (!read.outcome) {
    if (fromRecent && read.outcome.reason == std::errc::no_such_file_or_directory) {
      // A score moved or deleted since: said once, and off the list.
      SetRecentPieces(RemoveRecentPiece(recentPieces_, path));
      Platform().MessageBox(
          this, "The piece " + path + " is no longer there; it is taken off the recent pieces.",
          kOpenPieceTitle, MessageBoxIcon::Warning);
      return;
    }
    std::string text = "Cannot open the piece " + path + ": " + read.outcome.message;
    if (read.outcome.reason) text += " - " + read.outcome.reason.message();
    Platform().MessageBox(this, text, kOpenPieceTitle, MessageBoxIcon::Warning);
    return;
  }
  const bool anyNotes = std::any_of(read.score.parts.begin(), read.score.parts.end(),
                                    [](const ScorePart& part) { return !part.notes.empty(); });
  if (!anyNotes) {
    Platform().MessageBox(this, "The piece " + path + " has no notes to play.", kOpenPieceTitle,
                          MessageBoxIcon::Warning);
    return;
  }
  SetRecentPieces(AddRecentPiece(recentPieces_, path));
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
  dialog.SetProgramDirectory(state.programDirectory);
  dialog.SetChartExport([this](CPieceDlg& panel) { ExportPieceChart(panel); });
  if (dialog.DoModal(this) != kResultOk || !dialog.Choice()) return;
  ShowFoundFingering({"", true, dialog.Choice()->octave, dialog.Choice()->note, -1});
}

void CFingeringDlg::ExportPieceChart(CPieceDlg& panel) {
  const Score& score = panel.GetScore();
  const ScorePart& part = score.parts[panel.PartIndex()];
  const PieceSummary& summary = panel.Summary();
  if (std::none_of(summary.notes.begin(), summary.notes.end(),
                   [](const PieceNote& note) { return note.chart.has_value(); })) {
    Platform().MessageBox(&panel,
                          "No note of the part " + part.name + " lies in the " +
                              SizeKeyword(summary.size) + "'s range; there is no chart to write.",
                          "Export Chart", MessageBoxIcon::Warning);
    return;
  }
  const auto path = AskChartPath(panel);
  if (!path) return;
  // The Export Chart dialog's choices (colours, paper, alternates, texts,
  // hole numbers); the notes are the piece's.
  const ChartStaff staff{state.instrumentSize,
                         {state.customStaff, state.customStaffPictures, state.customStaffTexts}};
  const PieceChart chart = BuildPieceChart(score, part, summary, state.table, state.naming,
                                           state.displayTrill, chartDlg_.Options(), staff);
  if (const auto written = WriteChart(panel, *path, chart.notes, chart.titles, chart.options)) {
    panel.ShowStatus(*written);
    state.oneShotMessage = *written;
    Wnd().Invalidate();
  }
}

void CFingeringDlg::SeedRecentPieces(const ExtraSettings& extras) {
  recentPieces_ = ReadRecentPieces(
      [&extras](const std::string& key) { return extras.Find(key).value_or(std::string()); });
  UpdateRecentPiecesMenu();
}

void CFingeringDlg::SetRecentPieces(std::vector<std::string> pieces) {
  const std::vector<std::string> before = RecentPieceValues(recentPieces_);
  recentPieces_ = std::move(pieces);
  const std::vector<std::string> after = RecentPieceValues(recentPieces_);
  // Only the places that changed are written. A settings file that cannot
  // be written leaves the list for this run, as it leaves the zoom.
  for (std::size_t i = 0; i < after.size(); ++i)
    if (after[i] != before[i])
      WriteExtraSetting(state.programDirectory, preferences_, RecentPieceKey(i), after[i]);
  UpdateRecentPiecesMenu();
}

void CFingeringDlg::UpdateRecentPiecesMenu() {
  for (std::size_t i = 0; i < kCmdRecentPieces.size(); ++i) {
    const int command = kCmdRecentPieces[i];
    if (i < recentPieces_.size()) {
      Wnd().SetMenuItemText(command, RecentPieceCaption(i, recentPieces_[i]));
      Wnd().EnableMenuItem(command, true);
      Wnd().ShowMenuItem(command, true);
    } else if (i == 0) {
      // An empty list still opens: it says so.
      Wnd().SetMenuItemText(command, "(No recent pieces)");
      Wnd().EnableMenuItem(command, false);
      Wnd().ShowMenuItem(command, true);
    } else {
      Wnd().ShowMenuItem(command, false);
    }
  }
}

}  // namespace holvinde
