#pragma once

#include <QCoreApplication>
#include <string>
#include <vector>

#include "qt/QtServices.h"
#include "qt/QtWindow.h"

namespace holvinde {

// Services that keep the URLs a dialog asks to open instead of opening them.
class UrlRecordingServices : public QtServices {
 public:
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
  std::vector<std::string> urls;
};

// The Qt widget a real window made for the control with this id.
template <typename W>
W* Find(const QtWindow& window, int id) {
  return window.findChild<W*>("control_" + QString::number(id));
}

// Lets posted events (layouts, paints, queued signals) run.
inline void ProcessEvents() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace holvinde
