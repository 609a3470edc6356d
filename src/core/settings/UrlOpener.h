#pragma once

#include <string>

namespace holvinde {

// The desktop's "open" action for a URL (a help page in the user's web
// browser). Its outcome is not reported: a missing page or browser shows
// nothing from the program's side.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace holvinde
