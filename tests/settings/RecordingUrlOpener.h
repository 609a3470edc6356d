#pragma once

#include <string>
#include <vector>

#include "core/settings/UrlOpener.h"

namespace holvinde::testing {

// Keeps every URL it is asked to open, in order.
class RecordingUrlOpener : public UrlOpener {
 public:
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
  std::vector<std::string> urls;
};

}  // namespace holvinde::testing
