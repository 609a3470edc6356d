/*
 * Keeps the colour choice in one file-wide variable. SetWindowColours sets it and
 * ProgramWindowPalette reads it, so only palettes built after a change take the new choice.
 * ReadWindowColours just maps the settings line to a choice.
 */
#include "qt/WindowColours.h"

#include <QApplication>
#include <QStyle>

#include "core/settings/ExtraSettings.h"

namespace holvinde {

namespace {

WindowColours chosen = WindowColours::Desktop;

}  // namespace

void SetWindowColours(WindowColours colours) {
  chosen = colours;
}

WindowColours CurrentWindowColours() {
  return chosen;
}

WindowColours ReadWindowColours(const std::string& programDirectory) {
  const auto value = ReadExtraSettingsFile(programDirectory).Find("Colors");
  // Only the exact value "classic" picks Classic. A missing key or any other text gives Desktop.
  return value && *value == "classic" ? WindowColours::Classic : WindowColours::Desktop;
}

QPalette ProgramWindowPalette(const QPalette& desktop) {
  if (chosen == WindowColours::Classic) {
    // The style's own light colours, whatever the desktop's, so the black
    // captions stay black on the grey.
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    palette.setColor(QPalette::Base, QColor(192, 192, 192));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(QPalette::Disabled, role, QColor(112, 112, 112));
    return palette;
  }
  QPalette palette = desktop;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::Base, desktop.color(group, QPalette::Window));
  return palette;
}

}  // namespace holvinde
