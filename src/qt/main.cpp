#include <QApplication>

#include "core/files/ProgramDirectory.h"
#include "qt/ProgramStyle.h"
#include "qt/QtChartExporter.h"
#include "qt/QtServices.h"
#include "qt/WindowColours.h"
#include "ui/app/CFingeringApp.h"

// The holvinde program: the fingering browser on Qt Widgets.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The window class and the desktop entry's name are "holvinde", so the
  // desktop matches the window to its launcher and icon.
  QApplication::setApplicationName("holvinde");
  QGuiApplication::setDesktopFileName("holvinde");
  holvinde::InstallProgramStyle();
  // The desktop's palette, light or dark, unless holvinde.ini asks for the
  // classic grey.
  holvinde::SetWindowColours(holvinde::ReadWindowColours(holvinde::GetProgramDirectory()));
  holvinde::QtServices services;
  holvinde::QtChartExporter charts;
  holvinde::CFingeringApp app(services, {}, &charts);
  app.InitInstance();
  return 0;
}
