#pragma once

#include <string>

#include "core/settings/UrlOpener.h"
#include "platform/Services.h"

namespace holvinde {

// The help launcher's way out: URLs go to the platform's desktop "open"
// action (the user's web browser on Qt, a record in the headless window).
class DesktopUrlOpener : public UrlOpener {
 public:
  explicit DesktopUrlOpener(Services& services) : services_(services) {}
  void OpenUrl(const std::string& url) override { services_.OpenUrl(url); }

 private:
  Services& services_;
};

}  // namespace holvinde
