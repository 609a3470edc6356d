// The browser's commands that open dialogs and help pages: File > Report...,
// File > Preferences..., the Help menu and F1.
#include <filesystem>
#include <system_error>

#include "core/data/RecorderTypeName.h"
#include "core/reports/CreateReport.h"
#include "core/settings/HelpLauncher.h"
#include "core/settings/PreferencesCommand.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/dialogs/CAboutDlg.h"
#include "ui/dialogs/DesktopUrlOpener.h"

namespace holvinde {

namespace {

// The Preferences command's window side: the dialog runs over the browser
// and failures are warning boxes.
class BrowserPreferencesUi : public PreferencesUi {
 public:
  BrowserPreferencesUi(Dialog& owner, CPreferencesDlg& dialog) : owner_(owner), dialog_(dialog) {}
  bool RunPreferencesDialog(PreferencesDialogModel& /*model: the dialog's own*/) override {
    return dialog_.DoModal(&owner_) == kResultOk;
  }
  void ShowWarning(const std::string& text, const std::string& caption) override {
    owner_.Platform().MessageBox(&owner_, text, caption, MessageBoxIcon::Warning);
  }

 private:
  Dialog& owner_;
  CPreferencesDlg& dialog_;
};

// The report's full path, so the desktop opens it whatever folder it runs in.
std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

}  // namespace

void CFingeringDlg::OnReport(int /*id*/) {
  state.topic.SetTopic(kTopicReport);
  reportDlg_.SetProgramDirectory(state.programDirectory);
  if (reportDlg_.DoModal(this) != kResultOk) return;
  const ReportOptions& options = reportDlg_.Options();

  const ReportSaveDialog proposal = ReportSaveDialogFor(options.kind);
  FileDialogOptions fileDialog;
  fileDialog.defaultExtension = proposal.defaultExtension;
  fileDialog.initialName = proposal.proposedName;
  fileDialog.filter = proposal.filter;
  fileDialog.overwritePrompt = true;
  const auto path = Platform().SaveFileDialog(this, fileDialog);
  if (!path) return;

  ReportBrowserState reportState;
  reportState.note = state.note;
  reportState.octave = state.octave;
  reportState.displayTrill = state.displayTrill;
  reportState.builtInView = state.builtInView;
  reportState.fileCaption = state.fileCaption;
  reportState.readMeAvailable = state.readMeAvailable;
  const Outcome outcome =
      CreateReport(*path, state.table, reportState, state.naming, options, *pictures_);
  for (const auto& message : ReportFailureMessages(outcome))
    Platform().MessageBox(this, message, std::string(kReportErrorTitle), MessageBoxIcon::Warning);
  if (outcome && options.openAfterWriting)
    Platform().OpenWithDesktop(AbsolutePath(*path), state.programDirectory);
}

void CFingeringDlg::OnExportChart(int /*id*/) {
  state.topic.SetTopic(kTopicChart);
  chartDlg_.SetProgramDirectory(state.programDirectory);
  chartDlg_.SetRecorderType(state.naming.recorderType);
  ChartOptions& options = chartDlg_.Options();
  options.octave = state.octave;
  if (chartDlg_.DoModal(this) != kResultOk) return;

  const auto path = AskChartPath(*this);
  if (!path) return;
  // The staff as the window draws it: of the size on view, or the custom staff.
  const ChartStaff staff{state.instrumentSize,
                         {state.customStaff, state.customStaffPictures, state.customStaffTexts}};
  const std::vector<ChartNote> notes =
      BuildChartContent(state.table, state.naming, state.displayTrill, options, staff);
  const ChartTitles titles{state.builtInView ? "BuiltIn Fingerings" : state.fileCaption,
                           RecorderTypeName(state.naming.recorderType), state.naming.recorderType};
  if (const auto written = WriteChart(*this, *path, notes, titles, options)) {
    // The message field says where the chart went.
    state.oneShotMessage = *written;
    Wnd().Invalidate();
  }
}

std::optional<std::string> CFingeringDlg::AskChartPath(Dialog& owner) {
  FileDialogOptions fileDialog;
  fileDialog.defaultExtension = "pdf";
  fileDialog.initialName = "*.pdf";
  fileDialog.filter = "PDF files (*.pdf)|*.pdf|SVG files (*.svg)|*.svg|All files (*.*)|*.*||";
  fileDialog.overwritePrompt = true;
  return Platform().SaveFileDialog(&owner, fileDialog);
}

std::optional<std::string> CFingeringDlg::WriteChart(Dialog& owner, const std::string& path,
                                                     const std::vector<ChartNote>& notes,
                                                     const ChartTitles& titles,
                                                     const ChartOptions& options) {
  // The name chooses the format: SVG for ".svg", PDF for everything else.
  const bool svgName = path.size() >= 4 && (path.compare(path.size() - 4, 4, ".svg") == 0 ||
                                            path.compare(path.size() - 4, 4, ".SVG") == 0);
  const ChartFormat format = svgName ? ChartFormat::Svg : ChartFormat::Pdf;
  const ChartWriteResult result =
      chartExporter_ != nullptr
          ? chartExporter_->Export(path, format, notes, titles, options)
          : ChartWriteResult{Outcome::Failure("charts cannot be written by this program", path)};
  const Outcome& written = result.outcome;
  if (written) return ChartWrittenMessage(path, result.pages);
  // The system's reason when there is one, else what went wrong.
  const std::string why = written.reason ? written.reason.message() : written.message;
  Platform().MessageBox(&owner, std::string(kCannotWriteChartMessage) + " " + path + ": " + why,
                        std::string(kReportErrorTitle), MessageBoxIcon::Warning);
  return std::nullopt;
}

void CFingeringDlg::OnPreferences(int /*id*/) {
  BrowserPreferencesUi ui(*this, preferencesDlg_);
  preferencesDlg_.SetReferencePitch(state.referencePitch);
  const PreferencesOutcome outcome = RunPreferencesCommand(
      state.topic, preferences_, preferencesDlg_.Model(), state.programDirectory, ui);
  if (outcome == PreferencesOutcome::Cancelled) return;
  // A new pitch takes effect at once and is kept after the eight lines; a
  // file that could not be written has been reported just now.
  const int previousPitch = state.referencePitch;
  state.referencePitch = preferencesDlg_.ReferencePitch();
  if (outcome == PreferencesOutcome::Saved && state.referencePitch != previousPitch)
    WriteExtraSetting(state.programDirectory, preferences_, "Pitch",
                      std::to_string(state.referencePitch));
}

void CFingeringDlg::OnHelpContents(int /*id*/) {
  DesktopUrlOpener opener(Platform());
  OpenHelpContents(opener, state.programDirectory, state.topic);
}

void CFingeringDlg::OnHelpIndex(int /*id*/) {
  DesktopUrlOpener opener(Platform());
  OpenHelpIndex(opener, state.programDirectory, state.topic);
}

void CFingeringDlg::OnAbout(int /*id*/) {
  state.topic.SetTopic(kTopicMenu);
  CAboutDlg about(Platform());
  about.DoModal(this);
}

bool CFingeringDlg::OnHelp() {
  DesktopUrlOpener opener(Platform());
  OpenHelpForF1(opener, state.programDirectory, HelpWindow::Browser, state.topic);
  return true;
}

}  // namespace holvinde
