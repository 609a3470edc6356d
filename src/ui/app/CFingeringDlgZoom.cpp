// View > Zoom and its keys: the window's zoom, kept in the settings file
// as the line "Zoom=<percent>" after the eight start-up lines.

#include <string>

#include "core/resources/ResourceIds.h"
#include "core/settings/ExtraSettings.h"
#include "ui/app/CFingeringDlg.h"
#include "ui/browser/WindowControls.h"
#include "ui/browser/ZoomLevels.h"

namespace holvinde {

using namespace ids;

namespace {

constexpr const char* kZoomKey = "Zoom";

}  // namespace

void CFingeringDlg::SeedZoom(const ExtraSettings& extras) {
  // A value that is not one of the levels is ignored: the window opens at 100 %.
  const auto stored = extras.FindInt(kZoomKey, kZoomLevels.front(), kZoomLevels.back());
  zoom_ = stored && IsZoomLevel(*stored) ? *stored : kDefaultZoom;
}

void CFingeringDlg::OnZoomLevel(int id) {
  for (size_t i = 0; i < kZoomCommands.size(); ++i)
    if (kZoomCommands[i] == id) SetZoom(kZoomLevels[i]);
}

void CFingeringDlg::OnZoomStep(int id) {
  if (id == kCmdZoomReset) {
    SetZoom(kDefaultZoom);
    return;
  }
  if (const auto next = StepZoom(zoom_, id == kCmdZoomIn ? 1 : -1)) SetZoom(*next);
}

void CFingeringDlg::SetZoom(int percent) {
  SetTopic(state, "menu", 70);
  if (percent == zoom_) return;
  zoom_ = percent;
  ApplyZoom();
  const SettingsFileResult written =
      WriteExtraSetting(state.programDirectory, preferences_, kZoomKey, std::to_string(percent));
  if (written != SettingsFileResult::Ok)
    state.oneShotMessage = "Unable to save zoom - cannot create holvinde.ini file";
  Wnd().Invalidate();
}

void CFingeringDlg::ApplyZoom() {
  Wnd().SetZoom(zoom_);
  for (size_t i = 0; i < kZoomCommands.size(); ++i)
    Wnd().CheckMenuItem(kZoomCommands[i], kZoomLevels[i] == zoom_);
}

bool CFingeringDlg::ZoomKey(const KeyEvent& key) {
  if (!key.control) return false;
  switch (key.key) {
    case keys::kPlus:
    case keys::kAdd:
      OnZoomStep(kCmdZoomIn);
      return true;
    case keys::kMinus:
    case keys::kSubtract:
      OnZoomStep(kCmdZoomOut);
      return true;
    case '0':
    case keys::kNumpad0:
      OnZoomStep(kCmdZoomReset);
      return true;
    default:
      return false;
  }
}

}  // namespace holvinde
