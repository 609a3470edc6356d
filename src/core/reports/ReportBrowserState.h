#pragma once

#include <string>

namespace holvinde {

// The parts of the browser's state that a report reads. Note naming, custom
// names included, comes separately as the browser's NoteNaming.
struct ReportBrowserState {
  int note = 0;    // 0..11, the note on view
  int octave = 0;  // 0..2
  bool displayTrill = false;
  bool builtInView = true;       // the built-in chart is on view
  std::string fileCaption;       // caption of the loaded file
  bool readMeAvailable = false;  // the file on view has an External ReadMe
};

}  // namespace holvinde
