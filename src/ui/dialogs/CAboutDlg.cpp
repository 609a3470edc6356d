/*
 * Builds the About box from its template; the License button is the only command it answers, and
 * it shows the licence text in a plain message box.
 */
#include "ui/dialogs/CAboutDlg.h"

#include <string>

#include "core/resources/ResourceIds.h"
#include "core/settings/AboutBox.h"

namespace holvinde {

// These compile-time checks hold the About box's own identifiers equal to the shared resource
// identifiers, so a mismatch stops the build.
static_assert(about_ids::kTemplate == ids::kAboutTemplate);
static_assert(about_ids::kLicense == ids::about::kLicense);
static_assert(about_ids::kIconResource == ids::kAboutIcon);

CAboutDlg::CAboutDlg(Services& services) : Dialog(ids::kAboutTemplate, services) {}

void CAboutDlg::OnCommand(int id) {
  if (id != ids::about::kLicense) return;
  Platform().MessageBox(this, std::string(LicenseText()), std::string(kLicenseCaption),
                        MessageBoxIcon::None);
}

}  // namespace holvinde
