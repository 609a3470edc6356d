#pragma once

#include <string>

#include "core/charts/ChartOptions.h"
#include "platform/Dialog.h"

namespace holvinde {

// The Export Chart dialog (template 174): what the chart covers, whether
// alternates and texts go in, the pictures' colours, the paper, numbered
// holes and a piece's notes (empty: the chart the radios choose). It keeps
// its choices for the whole run, as the Create Report dialog does; the paper
// starts as the locale's. OK with notes it cannot read says why and stays.
// Help (3) and F1 open "hidc_chart".
class CChartDlg : public Dialog {
 public:
  explicit CChartDlg(Services& services);

  ChartOptions& Options() { return options_; }
  const ChartOptions& Options() const { return options_; }
  void SetProgramDirectory(std::string programDirectory) {
    programDirectory_ = std::move(programDirectory);
  }
  // The recorder type the notes are read for (kAlto, kSoprano, kBass).
  void SetRecorderType(int recorderType) { recorderType_ = recorderType; }
  const std::string& NotesText() const { return notesText_; }

  bool OnInitDialog() override;
  void DoDataExchange(DataExchange& dx) override;
  void OnCommand(int id) override;
  bool OnHelp() override;
  void OnOK() override;

 private:
  ChartOptions options_;
  std::string programDirectory_;
  std::string notesText_;
  int recorderType_ = 0;
};

}  // namespace holvinde
