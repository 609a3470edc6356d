// Info buttons, the InfoBox and the text panels: a pane's info text, or any
// text the user clicks into, goes to the large text panel at the right.

#include <algorithm>

#include "core/resources/ResourceIds.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/browser/PaneInfo.h"
#include "ui/browser/WindowControls.h"

namespace holvinde {

using namespace ids;

namespace {

// The pane (0 to 8) of an Info button.
int PaneOfInfoButton(int id) {
  const auto it = std::find(kPaneInfoButton.begin(), kPaneInfoButton.end(), id);
  return static_cast<int>(it - kPaneInfoButton.begin());
}

}  // namespace

void CFingeringDlg::OnInfoButton(int id) {
  ShowPaneInfo(PaneOfInfoButton(id), InfoRequest::Click);
}

void CFingeringDlg::OnInfoDoubleClick(int id) {
  ShowPaneInfo(PaneOfInfoButton(id), InfoRequest::DoubleClick);
}

void CFingeringDlg::ShowPaneInfo(int pane, InfoRequest request) {
  SetTopic(state, "hidc_info0", kInfoTopicNumber);
  state.lastInfoPane = pane;
  const std::string text = PaneInfoText(state, pane);
  Wnd().SetText(kMessageField, text);
  Wnd().SetText(kTextPanel, text);
  state.panelText = text;
  const bool single = state.singleClickInfoBox;
  const InfoRequest opening = single ? InfoRequest::Click : InfoRequest::DoubleClick;
  if (request == opening) OpenInfoBox(pane);
}

void CFingeringDlg::OpenInfoBox(int pane) {
  state.lastInfoPane = pane;
  const InfoBoxContent content = InfoBoxContentFor(state, pane);
  infoBox_.code = content.code;
  infoBox_.marker = content.marker;
  infoBox_.shadeFlag = content.shadeFlag;
  infoBox_.programDirectory = state.programDirectory;
  infoBox_.text = content.text;
  infoBox_.DoModal(this);
}

void CFingeringDlg::OnPaneTextFocus(int id) {
  state.panelText = Wnd().Text(id);
  Wnd().SetText(kTextPanel, state.panelText);
  SetTopic(state, "fingerings", 160);
}

void CFingeringDlg::OnMessageFieldFocus(int id) {
  state.panelText = Wnd().Text(id);
  Wnd().SetText(kTextPanel, state.panelText);
  SetTopic(state, "messagefield", 540);
}

void CFingeringDlg::OnTextPanelFocus(int /*id*/) {
  SetTopic(state, "hidc_largetext", 132);
}

}  // namespace holvinde
