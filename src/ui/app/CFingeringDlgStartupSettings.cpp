// Start-up's use of the preferences: seeding the browser from the settings
// file, the fingerings shown first, and the warning about an unusable file.
#include "core/files/ProgramDirectory.h"
#include "core/resources/ResourceIds.h"
#include "core/settings/SettingsMessages.h"
#include "core/settings/StartupSettings.h"
#include "ui/app/CFingeringDlg.h"

namespace holvinde {

using namespace ids;

int CFingeringDlg::InitialZoom() {
  const std::string directory =
      environment_.programDirectory.empty() ? GetProgramDirectory() : environment_.programDirectory;
  startupSettings_ = ReadStartupSettings(directory);
  return StoredZoom(startupSettings_->extras);
}

void CFingeringDlg::SeedFromSettings() {
  // The file read for the first zoom, when the window asked for it.
  const StartupSettings settings =
      startupSettings_ ? std::move(*startupSettings_) : ReadStartupSettings(state.programDirectory);
  startupSettings_.reset();
  // A missing or unusable file leaves the defaults, which are those of a
  // first start: alto, octave 1, trill fingers shown, full names.
  preferences_ = settings.preferences;
  settingsResult_ = settings.result;
  state.naming.recorderType = settings.recorderType();
  state.octave = settings.octave();
  state.displayTrill = settings.displayTrill();
  state.largeTextPanel = settings.largeTextPanel();
  state.naming.enharmonicMode = settings.enharmonicMode();
  state.singleClickInfoBox = settings.singleClickInfoBox();
  initialFileDisplay_ = settings.initialFile();
  SeedZoom(settings.extras);
  ApplyZoom();
  SeedSoundSettings(settings.extras);
  SeedRecentPieces(settings.extras);
}

void CFingeringDlg::LoadInitialFile() {
  state.quickLoad = 0;
  switch (initialFileDisplay_) {
    case kInitialAutoloadOrBuiltIn:
      if (LoadAutoloadFile()) {
        state.source = kSourceAutoload;
        state.quickLoad = kNoQuickLoad;
      } else {
        state.source = kSourceNone;
        state.quickLoad = 0;
      }
      break;
    case kInitialNormtril:
    case kInitialTurntril:
    case kInitialLearn:
    case kInitialTamsket:
      // As the quick-load button of the file: it sets source and quickLoad
      // when the file loads and leaves the built-in set otherwise.
      state.source = kSourceNone;
      OnCommand(kQuickLoadButtons[static_cast<size_t>(initialFileDisplay_)]);
      break;
    default:
      state.source = kSourceNone;
      state.quickLoad = 0;
      break;
  }
}

void CFingeringDlg::OnWindowShown() {
  if (settingsResult_ != SettingsFileResult::Unusable) return;
  Platform().MessageBox(this, kUnusableSettingsText, kIniErrorCaption, MessageBoxIcon::Warning);
}

}  // namespace holvinde
