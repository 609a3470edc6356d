#pragma once

#include "platform/Application.h"
#include "ui/app/CFingeringDlg.h"

namespace holvinde {

// The application object: runs the fingering browser modally; the program
// ends when the browser closes. Nothing is written at exit.
class CFingeringApp : public Application {
 public:
  explicit CFingeringApp(Services& services, StartupEnvironment environment = {},
                         ChartExporter* chartExporter = nullptr)
      : Application(services),
        environment_(std::move(environment)),
        chartExporter_(chartExporter) {}

  // Always false: the program ends with its window.
  bool InitInstance() override;
  // The browser's result (OK after File > Exit, Escape or the close box).
  int BrowserResult() const { return browserResult_; }

 private:
  StartupEnvironment environment_;
  ChartExporter* chartExporter_;
  int browserResult_ = 0;
};

}  // namespace holvinde
