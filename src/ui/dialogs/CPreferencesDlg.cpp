/*
 * Ties the Preferences dialog's controls to its model. The static checks keep the template's
 * control ids equal to the ones the model uses. ForEachOption walks every radio and check box the
 * model answers for, and ShowValues copies the model's check marks onto them. OnCommand sends Help
 * to OnHelp, a pitch radio to referencePitch_, and any other id to the model, then draws every
 * option again when the model took the click.
 */
#include "ui/dialogs/CPreferencesDlg.h"

#include "core/resources/ResourceIds.h"
#include "core/settings/PreferencesControls.h"
#include "core/sound/SoundingPitch.h"
#include "ui/dialogs/DesktopUrlOpener.h"

namespace holvinde {

namespace {

// The template and the model name the controls alike.
static_assert(preferences_ids::kTemplate == ids::kPreferencesTemplate);
// If the ids ever differ, the build stops instead of a click reaching the wrong setting.
static_assert(preferences_ids::kHelp == ids::prefs::kHelp);
static_assert(preferences_ids::kTypeRadios == ids::prefs::kTypeRadios);
static_assert(preferences_ids::kOctaveRadios == ids::prefs::kOctaveRadios);
static_assert(preferences_ids::kEnharmonicsRadios == ids::prefs::kEnharmonicsRadios);
static_assert(preferences_ids::kFileRadios == ids::prefs::kFileRadios);
static_assert(preferences_ids::kDisplayTrill == ids::prefs::kDisplayTrill);
static_assert(preferences_ids::kOneClk == ids::prefs::kOneClk);
static_assert(preferences_ids::kExpand == ids::prefs::kExpand);

// Visits the four radio groups, then the three check boxes. The pitch radios are left out: they
// follow referencePitch_, not the model.
template <typename Visit>
void ForEachOption(Visit&& visit) {
  using namespace ids::prefs;
  for (int id : kTypeRadios) visit(id);
  for (int id : kOctaveRadios) visit(id);
  for (int id : kEnharmonicsRadios) visit(id);
  for (int id : kFileRadios) visit(id);
  for (int id : {kDisplayTrill, kOneClk, kExpand}) visit(id);
}

}  // namespace

CPreferencesDlg::CPreferencesDlg(Services& services)
    : Dialog(ids::kPreferencesTemplate, services) {}

bool CPreferencesDlg::OnInitDialog() {
  ShowValues();
  ShowReferencePitch();
  return true;
}

void CPreferencesDlg::ShowReferencePitch() {
  // Checks the radio whose pitch equals referencePitch_ and clears the others. A value that is in
  // none of kReferencePitches leaves every pitch radio unchecked.
  for (size_t i = 0; i < kReferencePitches.size(); ++i)
    Wnd().SetChecked(ids::prefs::kPitchRadios[i], kReferencePitches[i] == referencePitch_);
}

void CPreferencesDlg::ShowValues() {
  ForEachOption([this](int id) { Wnd().SetChecked(id, model_.IsChecked(id)); });
}

void CPreferencesDlg::OnCommand(int id) {
  if (id == ids::prefs::kHelp) {
    OnHelp();
    return;
  }
  // Pitch radios are handled before the model is asked, because the model does not hold the pitch.
  for (size_t i = 0; i < kReferencePitches.size(); ++i) {
    if (id == ids::prefs::kPitchRadios[i]) {
      referencePitch_ = kReferencePitches[i];
      ShowReferencePitch();
      return;
    }
  }
  // ClickCheckBox is tried only when ClickRadio returns false. The controls are redrawn only when
  // one of them took the id, so an unknown id changes nothing.
  if (model_.ClickRadio(id) || model_.ClickCheckBox(id)) ShowValues();
}

bool CPreferencesDlg::OnHelp() {
  // The opener lives for this one request and hands the model's help URL to the platform.
  DesktopUrlOpener opener(Platform());
  model_.RequestHelp(opener);
  return true;
}

}  // namespace holvinde
