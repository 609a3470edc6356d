#pragma once

#include "core/settings/PreferencesDialogModel.h"
#include "platform/Dialog.h"

namespace holvinde {

// The Preferences dialog (template 172) over its model. One object lives as
// long as the browser; the Preferences command opens the model on the
// current preferences before each run. Every click goes into the model at
// once and the controls are shown again from it, so OK leaves with exactly
// what the controls show. Help (1081) and F1 open "hidc_pref".
class CPreferencesDlg : public Dialog {
 public:
  explicit CPreferencesDlg(Services& services);

  PreferencesDialogModel& Model() { return model_; }
  const PreferencesDialogModel& Model() const { return model_; }

  bool OnInitDialog() override;
  void OnCommand(int id) override;
  bool OnHelp() override;

  // The pitch of A in Hz (one of kReferencePitches), shown by the pitch
  // radios and changed by them; not one of the eight settings lines.
  int ReferencePitch() const { return referencePitch_; }
  void SetReferencePitch(int hertz) { referencePitch_ = hertz; }

 private:
  void ShowReferencePitch();
  int referencePitch_ = 440;

  // Every radio button and check box from the model.
  void ShowValues();

  PreferencesDialogModel model_;
};

}  // namespace holvinde
