#pragma once

#include "platform/Services.h"

namespace holvinde {

class Dialog;

// Base of the program's application object: InitInstance runs the program's
// main window; the program ends when it returns.
class Application {
 public:
  explicit Application(Services& services) : services_(services) {}
  virtual ~Application() = default;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Returns true to go on running an event loop of its own, false to end.
  virtual bool InitInstance() = 0;

  Services& Platform() { return services_; }
  Dialog* MainWindow() const { return mainWindow_; }

 protected:
  void SetMainWindow(Dialog* dialog) { mainWindow_ = dialog; }

 private:
  Services& services_;
  Dialog* mainWindow_ = nullptr;
};

}  // namespace holvinde
