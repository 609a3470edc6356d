// The browser's selection and display commands: type, octave and the two
// check boxes, the ReadMe button, the View and Enharmonics menus.

#include "core/resources/ResourceIds.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/browser/Panes.h"
#include "ui/browser/WindowControls.h"

namespace holvinde {

using namespace ids;

void CFingeringDlg::OnTypeButton(int id) {
  UpdateData(true);
  SelectNoteNames(state.naming, state.octave);
  state.noteCaption = BuildNoteCaption(state.naming, state.note, state.octave);
  state.panelText = state.noteCaption;
  state.oneShotMessage = id == kTypeAlto      ? "Alto Fingerings"
                         : id == kTypeSoprano ? "Soprano/Tenor Fingerings"
                                              : "Bass Fingerings";
  SetTopic(state, "hidc_alto", 90);
  Wnd().Invalidate();
}

void CFingeringDlg::OnOctaveButton(int /*id*/) {
  SetTopic(state, "hidc_octave1", 110);
  ClearPanes(state, Wnd());
  UpdateData(true);
  // A file's own names differ from octave to octave: they are selected
  // before the list builds the note caption from them.
  if (state.naming.customNames) {
    SelectNoteNames(state.naming, state.octave);
    SetNoteButtonCaptions(state, Wnd());
  }
  BuildVisibleList(state, Wnd(), false);
  Wnd().Invalidate();
}

void CFingeringDlg::OnDisplayTrillCheck(int /*id*/) {
  UpdateData(true);
  SetTopic(state, "hidc_displaytrill", 130);
  UpdateTrillCheckMark();
  Wnd().Invalidate();
}

void CFingeringDlg::OnViewTrillFingers(int /*id*/) {
  state.displayTrill = !state.displayTrill;
  UpdateTrillCheckMark();
  UpdateData(false);
  SetTopic(state, "hidc_displaytrill", 130);
  Wnd().Invalidate();
}

void CFingeringDlg::OnViewSingleClick(int /*id*/) {
  SetTopic(state, "menu", 70);
  state.singleClickInfoBox = !state.singleClickInfoBox;
  UpdateSingleClickCheckMark();
}

void CFingeringDlg::ToggleLargeTextPanel() {
  state.largeTextPanel = !state.largeTextPanel;
  UpdateLargeTextCheckMark();
  UpdateData(false);
  ApplyWindowWidth(state, Wnd());
}

void CFingeringDlg::OnViewLargeTextPanel(int /*id*/) {
  ToggleLargeTextPanel();
  Wnd().Invalidate();
}

void CFingeringDlg::OnLargeTextPanelCheck(int /*id*/) {
  UpdateData(true);
  SetTopic(state, "hidc_largetext", 132);
  UpdateLargeTextCheckMark();
  ApplyWindowWidth(state, Wnd());
  Wnd().Invalidate();
}

void CFingeringDlg::OnRefresh(int /*id*/) {
  SetTopic(state, "menu", 70);
  Wnd().Invalidate();
}

void CFingeringDlg::OnEnharmonics(int id) {
  state.naming.enharmonicMode = id - kCmdEnharmonicFull;
  UpdateEnharmonicCheckMarks();
  SelectNoteNames(state.naming, state.octave);
  state.noteCaption = BuildNoteCaption(state.naming, state.note, state.octave);
  state.panelText = state.noteCaption;
  // After an Info button the topic stays, so that the paint shows that
  // pane's info text again with the new names.
  if (state.topic.number != kInfoTopicNumber) SetTopic(state, "hidc_enhar", 135);
  Wnd().Invalidate();
}

void CFingeringDlg::OnReadMeButton(int /*id*/) {
  SetTopic(state, "hidc_extreadme", 150);
  const bool enter = !state.readMeMode;
  ClearPanes(state, Wnd());
  BuildVisibleList(state, Wnd(), enter);
  SetReadMeControls(state, Wnd(), enter);
  UpdateData(false);
  FocusCurrentNote(state, Wnd());
  Wnd().Invalidate();
}

void CFingeringDlg::UpdateTrillCheckMark() {
  Wnd().CheckMenuItem(kCmdTrillFingers, state.displayTrill);
}

void CFingeringDlg::UpdateSingleClickCheckMark() {
  Wnd().CheckMenuItem(kCmdSingleClickInfoBox, state.singleClickInfoBox);
}

void CFingeringDlg::UpdateLargeTextCheckMark() {
  Wnd().CheckMenuItem(kCmdLargeTextPanel, state.largeTextPanel);
  SetTopic(state, "hidc_largetext", 132);
}

void CFingeringDlg::UpdateEnharmonicCheckMarks() {
  for (size_t mode = 0; mode < kEnharmonicCommands.size(); ++mode)
    Wnd().CheckMenuItem(kEnharmonicCommands[mode],
                        static_cast<int>(mode) == state.naming.enharmonicMode);
}

}  // namespace holvinde
