#pragma once

#include <string>

#include "platform/Dialog.h"

namespace holvinde {

// The InfoBox (template 171): one fingering's picture, drawn on the client
// area with the thumb piece at pixel (26, 10), its direction marker, the
// "shade windway" hint and the info text in the dialog's 12-point font. One
// object lives for the whole run; every opening sets the members first.
class CInfoBoxDlg : public Dialog {
 public:
  explicit CInfoBoxDlg(Services& services);

  bool OnInitDialog() override;
  void OnPaint(Canvas& canvas) override;
  void DoDataExchange(DataExchange& dx) override;
  // F1 opens the Info page "hidc_info0".
  bool OnHelp() override;

  std::string code;    // the fingering as drawn (trill display applied)
  std::string marker;  // its direction marker: "^", "v" or empty
  bool shadeFlag = false;
  std::string programDirectory;  // where the help folder lies
  std::string text;              // the expanded info text
};

}  // namespace holvinde
