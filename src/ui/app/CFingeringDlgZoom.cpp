// View > Zoom, its keys and the window's size: the window's zoom, kept in
// the settings file as the line "Zoom=<percent>" after the eight start-up
// lines. The zoom is never larger than the screen has room for.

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

int CFingeringDlg::StoredZoom(const ExtraSettings& extras) {
  // Any whole percent the window takes counts, the levels and the zooms of a
  // resized window; anything else is ignored: the window opens at 100 %.
  return extras.FindInt(kZoomKey, kSmallestZoom, kLargestZoom).value_or(kDefaultZoom);
}

void CFingeringDlg::SeedZoom(const ExtraSettings& extras) {
  zoom_ = Wnd().FittingZoom(StoredZoom(extras));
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
  percent = Wnd().FittingZoom(percent);
  if (percent == zoom_) return;
  zoom_ = percent;
  ApplyZoom();
  StoreZoom();
}

void CFingeringDlg::OnZoomChanged(int percent) {
  if (percent == zoom_ || !IsUsableZoom(percent)) return;
  zoom_ = percent;
  ApplyZoom();
  StoreZoom();
}

void CFingeringDlg::StoreZoom() {
  const SettingsFileResult written =
      WriteExtraSetting(state.programDirectory, preferences_, kZoomKey, std::to_string(zoom_));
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
