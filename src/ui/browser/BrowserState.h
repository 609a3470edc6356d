#pragma once

#include <array>
#include <string>

#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"
#include "core/resources/ResourceIds.h"
#include "core/settings/HelpTopics.h"
#include "core/sound/InstrumentSize.h"
#include "core/sound/SoundingPitch.h"

namespace holvinde {

// Which fingering file, if any, is behind the set on view.
enum FileSource : int { kSourceNone = 0, kSourceAutoload = 1, kSourceExternal = 2 };

// Quick-load buttons: -1 none, 0 "Alternates" (the built-in set), 1 to 4 the
// supplied files.
inline constexpr int kNoQuickLoad = -1;

inline constexpr int kMaxVisibleEntries = 99;
inline constexpr int kEntriesPerPage = 8;
inline constexpr int kInfoTopicNumber = 170;

// Everything the browser shows is rebuilt from this state and the live table
// at every paint. The browser dialog owns one; the pane, picture and command
// operations read and change it.
struct BrowserState {
  // Selection and display options, exchanged with the radio groups and
  // check boxes. The recorder type, the enharmonic mode and the custom-names
  // flag live in naming, which the note-name operations read.
  int note = -1;
  int octave = -1;
  bool displayTrill = false;
  bool largeTextPanel = false;
  NoteNaming naming;
  // The size last chosen in View > Instrument; while the type is of another
  // fingering system, that type's usual size is shown (CurrentInstrumentSize).
  InstrumentSize instrumentSize = kAltoSize;
  int referencePitch = kDefaultReferencePitch;  // Hz of A for Play and the tuner

  FingeringTable table;       // the live table
  FingeringTable savedTable;  // the file's set while the built-in set is on view

  int source = kSourceNone;
  int programVersion = 0;
  bool readMeAvailable = false;
  bool builtInView = false;
  bool singleClickInfoBox = false;
  bool readMeMode = false;
  std::string fileCaption;

  // Pixel sizes measured at start-up.
  int widePaneWidth = 0;
  int paneWidth = 0;
  int paneHeight = 0;
  int fullWidth = 0;
  int narrowWidth = 0;
  int windowHeight = 0;
  int panelWidth = 0;

  bool customStaff = false;
  std::array<std::string, 3> customStaffPictures{" ", " ", " "};
  std::array<std::string, 3> customStaffTexts{" ", " ", " "};

  int quickLoad = 0;
  int savedQuickLoad = 0;
  bool savedCustomNames = false;
  bool savedCustomStaff = false;

  // What the panes show.
  int noteBase = 0;
  int pageNumber = 1;
  int pageOffset = 0;
  int visibleCount = 0;
  std::array<int, kMaxVisibleEntries> visibleSlots{};
  bool standardVisible = false;
  std::array<int, ids::kPaneCount> paneSlot{};
  int lastInfoPane = 0;
  std::array<bool, ids::kPaneCount> paneWidened{};
  bool wideFlag = false;
  std::string pendingWideText;

  bool trillLocked = false;
  std::string noteCaption;
  std::string panelText;
  std::string oneShotMessage;
  std::string loadMessage;
  ContextHelpTopic topic;  // the page F1 opens; the number 170 marks an Info button
  std::string lineEnd = "\r\n";
  std::string loaderBoxTitle;
  std::string programDirectory;
};

}  // namespace holvinde
