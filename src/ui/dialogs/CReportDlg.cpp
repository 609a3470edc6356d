/*
 * Binds the Create Report dialog to its ReportOptions record through DataExchange, and to a
 * ReportOptionsForm for the enabling rules. ShowOptions first writes the options into the
 * controls, then enables or greys each option control as the form decides. OnCommand lets the form
 * apply a click to the options before calling ShowOptions, so the controls always show the record.
 * Help and F1 go to OpenHelpForF1 with the stored program directory.
 */
#include "ui/dialogs/CReportDlg.h"

#include "core/resources/ResourceIds.h"
#include "core/settings/HelpLauncher.h"
#include "ui/dialogs/DesktopUrlOpener.h"

namespace holvinde {

namespace {

namespace rd = report_dialog;

// The template and the form name the controls alike.
static_assert(rd::kTemplateId == ids::kReportTemplate);
// A control id that drifts between the template and the form fails the build.
static_assert(rd::kHelp == ids::report::kHelp);
static_assert(rd::kCurrentNote == ids::report::kCurrentNote);
static_assert(rd::kAllNotes == ids::report::kAllNotes);
static_assert(rd::kIncludeText == ids::report::kIncludeText);
static_assert(rd::kReformatLongLines == ids::report::kReformatLongLines);
static_assert(rd::kTrillWording == ids::report::kTrillWording);
static_assert(rd::kOpenAfterWriting == ids::report::kOpenAfterWriting);
static_assert(rd::kTextReport == ids::report::kTextReport);
static_assert(rd::kWordprocessorReport == ids::report::kWordprocessorReport);
static_assert(rd::kCyanRed == ids::report::kCyanRed);
static_assert(rd::kBlackWhite == ids::report::kBlackWhite);
static_assert(rd::kSharpPictures == ids::report::kSharpPictures);
// The five sample bitmaps must match the form's list in this same order, one for each colour
// choice.
static_assert(rd::kColorSampleBitmaps ==
              std::array<int, 5>{ids::kSampleCyanRed, ids::kSampleCyanMaroon, ids::kSampleGrayRed,
                                 ids::kSampleGrayMaroon, ids::kSampleBlackWhite});

}  // namespace

CReportDlg::CReportDlg(Services& services) : Dialog(ids::kReportTemplate, services) {}

bool CReportDlg::OnInitDialog() {
  ShowOptions();
  return true;
}

void CReportDlg::DoDataExchange(DataExchange& dx) {
  // Each radio group is exchanged through the id of its first button, and each check box through
  // its own id.
  dx.Radio(rd::kCurrentNote, options_.scope);
  dx.Check(rd::kIncludeText, options_.includeText);
  dx.Check(rd::kTrillWording, options_.trillWording);
  dx.Check(rd::kOpenAfterWriting, options_.openAfterWriting);
  dx.Radio(rd::kTextReport, options_.kind);
  dx.Check(rd::kReformatLongLines, options_.reformatLongLines);
  dx.Radio(rd::kCyanRed, options_.recorderColor);
  dx.Check(rd::kSharpPictures, options_.sharpPictures);
}

void CReportDlg::ShowOptions() {
  // The false direction writes options_ into the controls, before the enabling pass, so a control
  // is greyed only after it shows the current choice.
  UpdateData(false);
  for (int id : rd::kOptionControls) Wnd().Enable(id, form_.IsEnabled(id));
}

void CReportDlg::OnCommand(int id) {
  if (id == rd::kHelp) {
    OnHelp();
    return;
  }
  // A click on an option control: its choice goes into the options, then
  // every control shows the options again.
  form_.Click(id);
  // Runs after every click, so a choice that changes what is allowed updates the other controls at
  // once.
  ShowOptions();
}

bool CReportDlg::OnHelp() {
  DesktopUrlOpener opener(Platform());
  // No context topic is passed: the CreateReport window alone chooses the page. The page is looked
  // for under programDirectory_, so SetProgramDirectory must be called first.
  OpenHelpForF1(opener, programDirectory_, HelpWindow::CreateReport, ContextHelpTopic{});
  return true;
}

}  // namespace holvinde
