/*
 * Routes commands to the OK, Cancel or general handler, and ends modal runs through the attached
 * window.
 */
#include "platform/Dialog.h"

namespace holvinde {

void Dialog::DispatchCommand(int id) {
  if (id == kResultOk)
    OnOK();
  else if (id == kResultCancel)
    OnCancel();
  else
    OnCommand(id);
}

void Dialog::OnOK() {
  // OK first copies the controls into the members, then ends the run with kResultOk.
  UpdateData(true);
  EndDialog(kResultOk);
}

void Dialog::OnCancel() {
  EndDialog(kResultCancel);
}

bool Dialog::UpdateData(bool save) {
  // Without an attached window nothing is exchanged and false is returned.
  if (!window_) return false;
  DataExchange dx(*window_, save);
  DoDataExchange(dx);
  return true;
}

void Dialog::EndDialog(int result) {
  if (window_) window_->EndDialog(result);
}

}  // namespace holvinde
