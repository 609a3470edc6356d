/*
 * Runs the fingering browser as a modal dialog that is registered as the main window only while it
 * is open.
 */
#include "ui/app/CFingeringApp.h"

namespace holvinde {

bool CFingeringApp::InitInstance() {
  CFingeringDlg dialog(Platform(), environment_);
  dialog.SetChartExporter(chartExporter_);
  SetMainWindow(&dialog);
  browserResult_ = dialog.DoModal();
  SetMainWindow(nullptr);
  return false;
}

}  // namespace holvinde
