/*
 * Runs the Export Chart dialog. Data exchange maps its radios, boxes and notes field onto a
 * ChartOptions kept for the run. Each click stores its choice at once, and OK reads the typed
 * notes for the set recorder type before it closes.
 */
#include "ui/dialogs/CChartDlg.h"

#include "core/charts/ChartNoteList.h"
#include "core/resources/ResourceIds.h"
#include "core/settings/HelpLauncher.h"
#include "ui/dialogs/DesktopUrlOpener.h"

namespace holvinde {

namespace {

namespace cd = ids::chart;

}  // namespace

CChartDlg::CChartDlg(Services& services) : Dialog(ids::kChartTemplate, services) {
  // The paper starts as the locale's kind; later openings keep whatever the last exchange stored.
  options_.paper = LocalePaperKind();
}

bool CChartDlg::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CChartDlg::DoDataExchange(DataExchange& dx) {
  dx.Radio(cd::kOctave, options_.scope);
  dx.Check(cd::kAlternates, options_.includeAlternates);
  dx.Check(cd::kTexts, options_.includeText);
  dx.Check(cd::kHoleNumbers, options_.holeNumbers);
  dx.Text(cd::kNotes, notesText_);
  // The colour radios in the order of ChartColors, the window's own first.
  int colors = static_cast<int>(options_.colors);
  dx.Radio(cd::kWindowColors, colors);
  options_.colors = static_cast<ChartColors>(colors);
  // Paper is a two-radio group, with A4 at index 0 and Letter at 1. Any kind other than Letter
  // reads as 0 and is stored back as A4.
  int paper = options_.paper == PaperKind::Letter ? 1 : 0;
  dx.Radio(cd::kA4, paper);
  options_.paper = paper == 1 ? PaperKind::Letter : PaperKind::A4;
}

void CChartDlg::OnCommand(int id) {
  if (id == cd::kHelp) {
    OnHelp();
    return;
  }
  // A click keeps its choice at once, so Cancel keeps it for the next time.
  UpdateData(true);
}

void CChartDlg::OnOK() {
  UpdateData(true);
  ChartNoteList list = ParseChartNotes(notesText_, recorderType_);
  // Notes that fail to parse keep the dialog open and show the parser's reason. options_.notes is
  // replaced only on success.
  if (!list.error.empty()) {
    Platform().MessageBox(this, "The notes cannot be read: " + list.error + ".", "Export Chart",
                          MessageBoxIcon::Warning);
    return;
  }
  options_.notes = std::move(list.notes);
  EndDialog(kResultOk);
}

bool CChartDlg::OnHelp() {
  DesktopUrlOpener opener(Platform());
  OpenHelpPage(opener, programDirectory_, "hidc_chart");
  return true;
}

}  // namespace holvinde
