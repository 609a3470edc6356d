#pragma once

#include <string>

#include "core/reports/ReportOptions.h"
#include "core/reports/ReportOptionsForm.h"
#include "platform/Dialog.h"

namespace holvinde {

// The Create Report dialog (template 170). It holds the run's one
// ReportOptions record, which starts with its start values and changes only
// here: a click stores its choice at once and the controls are shown again
// from the options, so Cancel keeps what was changed and OK leaves with
// exactly what the controls show. Help (3) and F1 open "hidc_report".
class CReportDlg : public Dialog {
 public:
  explicit CReportDlg(Services& services);

  ReportOptions& Options() { return options_; }
  const ReportOptions& Options() const { return options_; }
  // The folder whose "helphtml/" holds the help pages.
  void SetProgramDirectory(std::string programDirectory) {
    programDirectory_ = std::move(programDirectory);
  }

  bool OnInitDialog() override;
  void DoDataExchange(DataExchange& dx) override;
  void OnCommand(int id) override;
  bool OnHelp() override;

 private:
  // Check marks from the options, then the enabling rules.
  void ShowOptions();

  ReportOptions options_;
  ReportOptionsForm form_{options_};
  std::string programDirectory_;
};

}  // namespace holvinde
