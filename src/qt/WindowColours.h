#pragma once

#include <QPalette>
#include <string>

namespace holvinde {

// Which colours the program's windows take.
enum class WindowColours {
  Desktop,  // the desktop's palette, light or dark, as the desktop's other programs
  Classic,  // the program's classic grey (192, 192, 192) whatever the desktop
};

// The choice for every window made from now on; Desktop until set.
void SetWindowColours(WindowColours colours);
WindowColours CurrentWindowColours();

// The "Colors=" line of holvinde.ini in the program directory: "classic"
// chooses the classic grey; any other value, no line or no file the
// desktop's palette.
WindowColours ReadWindowColours(const std::string& programDirectory);

// The palette of a program window over the desktop's palette: the desktop's
// own, its text boxes on the window colour as the layout draws them (text
// on the window, not in white boxes); or the classic grey over the style's
// light colours, its disabled captions dark grey so they stay readable.
QPalette ProgramWindowPalette(const QPalette& desktop);

}  // namespace holvinde
