/*
 * Shows one fingering in the InfoBox. The caller fills code, marker, shadeFlag, text and
 * programDirectory before opening. OnInitDialog hides the marker and shade controls, and each
 * paint draws the picture, shows those controls as the members ask, and pushes text through data
 * exchange.
 */
#include "ui/dialogs/CInfoBoxDlg.h"

#include "core/resources/ResourceIds.h"
#include "core/settings/HelpLauncher.h"
#include "ui/browser/FingeringPicture.h"
#include "ui/dialogs/DesktopUrlOpener.h"

namespace holvinde {

using namespace ids;

CInfoBoxDlg::CInfoBoxDlg(Services& services) : Dialog(kInfoBoxTemplate, services) {}

bool CInfoBoxDlg::OnInitDialog() {
  // Marker and hint start hidden at every opening; the paint shows them as
  // this fingering needs.
  Wnd().SetText(kInfoBoxMarker, " ");
  Wnd().Show(kInfoBoxMarker, false);
  Wnd().Show(kInfoBoxShade, false);
  UpdateData(false);
  return true;
}

void CInfoBoxDlg::OnPaint(Canvas& canvas) {
  Window& window = Wnd();
  // The shade follows shadeFlag at every paint. The marker is only ever shown here, never hidden,
  // so only the opening hides it.
  window.Show(kInfoBoxShade, shadeFlag);
  DrawFingeringPicture(canvas, 0, kInfoBoxPictureOrigin, code);
  if (!marker.empty()) {
    window.SetText(kInfoBoxMarker, marker);
    window.Show(kInfoBoxMarker, true);
  }
  UpdateData(false);
}

void CInfoBoxDlg::DoDataExchange(DataExchange& dx) {
  dx.Text(kInfoBoxText, text);
}

bool CInfoBoxDlg::OnHelp() {
  DesktopUrlOpener opener(Platform());
  OpenHelpForF1(opener, programDirectory, HelpWindow::InfoBox, ContextHelpTopic{});
  return true;
}

}  // namespace holvinde
