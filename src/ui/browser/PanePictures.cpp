#include "ui/browser/PanePictures.h"

#include <algorithm>

#include "core/data/FingeringDescription.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StaffPictureChoice.h"
#include "ui/browser/FingeringPicture.h"
#include "ui/browser/InstrumentView.h"
#include "ui/browser/Panes.h"

namespace holvinde {

using namespace ids;

void DrawFingeringPane(Window& window, Canvas& canvas, int pane, const ShownFingering& shown) {
  const auto i = static_cast<size_t>(pane);
  if (shown.shade) window.Show(kPaneShade[i], true);
  if (shown.info.given) window.Show(kPaneInfoButton[i], true);
  DrawFingeringPicture(canvas, kPanePicture[i], kPanePictureOrigin, shown.drawn);
  window.Show(kPanePicture[i], true);
  if (!shown.marker.empty()) {
    window.SetText(kPaneCaret[i], shown.marker);
    window.Show(kPaneCaret[i], true);
  }
  // What the pane shows, for a screen reader: the picture, the windway mark
  // and the info text behind the Info button.
  window.SetDescription(kPanePicture[i], DescribePaneFingering(shown));
}

void DrawPictureFile(BrowserState& state, Window& window, Canvas& canvas, int pane,
                     const std::string& path, const ShownText& fallback) {
  if (canvas.DrawImageFile(kPanePicture[static_cast<size_t>(pane)], 0, 0, path)) {
    window.Show(kPanePicture[static_cast<size_t>(pane)], true);
    return;
  }
  if (fallback.given) SetPaneMessage(state, window, pane, 'm', fallback);
}

void DrawStaff(BrowserState& state, Window& window, Canvas& canvas) {
  // The size picks the staff: the soprano's and sopranino's carry the "(8)".
  const ShownStaff staff =
      ChooseStaff(CurrentInstrumentSize(state), state.octave, state.customStaff,
                  state.customStaffPictures, state.customStaffTexts);
  if (!staff.custom) canvas.DrawBitmap(kStaffPicture, 0, 0, staff.pictureId);
  if (!staff.custom ||
      (staff.HasPictureFile() && canvas.DrawImageFile(kStaffPicture, 0, 0, staff.picturePath))) {
    window.Show(kReadMeBanner, false);
    window.Show(kStaffText, false);
    window.Show(kStaffPicture, true);
    return;
  }
  window.SetText(kReadMeBanner, staff.text);
  window.SetText(kStaffText, " ");
  window.Show(kStaffPicture, false);
  window.Show(kReadMeBanner, true);
  window.Show(kStaffText, true);
}

void ResetCustomStaff(BrowserState& state) {
  state.customStaff = 0;
  state.customStaffPictures.fill(std::string(kNoCustomStaff));
  state.customStaffTexts.fill(std::string(kNoCustomStaff));
}

int StaffNoteAt(int x, int y, bool readMeMode) {
  if (readMeMode || y <= 10 || y >= 66 || x <= 153 || x >= 596) return -1;
  // Measure 0 runs from 154 to 191, then every measure width a new one; the
  // last one ends at the staff's right edge.
  if (x <= 191) return 0;
  return std::min(11, 1 + (x - 192) / kStaffMeasureWidth);
}

}  // namespace holvinde
