#pragma once

// Loading a fingering file into the live set.
//
// A load is a transaction: the records go into a staged table, staged note
// naming and staged file state; only a file read to its end replaces the live
// set. Whenever LoadFingeringFile returns a failed outcome, the table, the
// naming and the file state are exactly as they were.
//
// The loader never touches the window. Its LoadResult says what the window
// does afterwards:
//   - always: show LoadMessages(result) in order (warning icon, OK button);
//   - when the outcome is ok:
//       builtInView = 0, View > Built-in Fingerings enabled and unchecked;
//       LockTrillDisplay(trillSwitchEnabled) (the trill display is on after
//         every load; a locked file greys the switch);
//       SetCustomTypeDisplay(customTypeDisplay);
//       noteCaption from the result (the naming is already selected);
//       button 1066 shown when readMeButtonVisible, hidden otherwise;
//       BuildVisibleList for the ReadMe and SetReadMeControls on when
//         readMeView, else BuildVisibleList for the note and SetReadMeControls off;
//       loadMessage into the message field at the next repaint;
//       source and quickLoad from the result, then the command's own steps
//         (ClearPanes, FocusCurrentNote, HighlightQuickLoad, repaint).
//
// Load External: the window runs the open-file dialog itself (a cancel loads
// nothing and shows nothing), moves the working directory to the chosen
// file's folder and passes both the chosen path and that folder here.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"
#include "core/files/FileAccess.h"
#include "core/files/FileFormat.h"
#include "core/files/FileMessage.h"
#include "core/files/LoadedFileState.h"
#include "core/io/Outcome.h"

namespace holvinde {

// The six ways a file is loaded.
enum class LoadKind : int {
  Autoload = 0,  // "hvdauto.txt" in the program directory, at start-up
  External = 1,  // a file the user picked; writes the log "hvdlog.txt"
  Normtril = 2,  // "normtril.txt" in the program directory
  Turntril = 3,  // "turntril.txt"
  Learn = 4,     // "learn.txt"
  Tamsket = 5,   // "tamsket.txt"
  German = 6,    // "german.txt", a supplied file without a quick-load button
};

inline constexpr std::string_view kLogFileName = "hvdlog.txt";

// Shown when a fingering file is saved as UTF-16: nothing is loaded.
inline constexpr std::string_view kUtf16FileMessage =
    "This file is saved as UTF-16 (Unicode) text and cannot be read. Save it again as ANSI or "
    "UTF-8 text (for example in Notepad: File > Save As, Encoding ANSI or UTF-8) and load it "
    "again.";
// The same for a file saved as UTF-32.
inline constexpr std::string_view kUtf32FileMessage =
    "This file is saved as UTF-32 (Unicode) text and cannot be read. Save it again as ANSI or "
    "UTF-8 text (for example in Notepad: File > Save As, Encoding ANSI or UTF-8) and load it "
    "again.";

// The file name in the program directory that a load kind reads; empty for
// External.
std::string_view LoadKindFileName(LoadKind kind);

struct LoadRequest {
  LoadKind kind = LoadKind::Autoload;
  // Folder of the program, ending in '/' (GetProgramDirectory), or empty for the current
  // directory. Read by every kind but External.
  std::string programDirectory;
  // External: the file chosen in the open-file dialog.
  std::string chosenPath;
  // External: the process's current directory, which receives the log
  // (empty means the current directory itself).
  std::string currentDirectory;
  // External: false writes no "hvdlog.txt"; the log's bytes then go to
  // `logSink` as they are made (the command-line checker prints them), or
  // nowhere when it is empty, so a huge input never piles up in memory.
  bool writeLogFile = true;
  std::function<void(std::string_view bytes)> logSink;
  // The browser's selection: the note names are selected for `octave` and the
  // note caption built for `note` of `octave` (octave 0..2, note 0..11).
  int octave = 0;
  int note = 0;
};

// Shown after a load of a file whose V records ask for a newer program.
inline constexpr std::string_view kVersionTitle = "Version Error";
inline constexpr std::string_view kVersionWarning =
    "External file requires more recent version of Program to display properly. See Help for "
    "how to get latest version.";

struct LoadResult {
  // ok: the file was opened and read to its end and replaced the live set,
  // whatever the number of refused records. Otherwise why nothing was
  // loaded: the message for the user (empty for a missing autoload file,
  // which is no fault), the file it is about (the input or the log) and the
  // system's reason when it gave one. Nothing is loaded until a load says so.
  Outcome outcome = Outcome::Failure({});
  // The title of the box that shows outcome.message: kFileIoErrorTitle, or
  // the input's path for most messages about a supplied file.
  std::string messageTitle;
  // After a load: the file asks for a newer program (kVersionWarning).
  bool versionWarning = false;
  // Shown once in the message field at the next repaint; empty unless loaded.
  std::string loadMessage;
  int errorCount = 0;
  // The input's full path (program directory + name, or the chosen path).
  std::string path;

  // Only meaningful when loaded:
  int source = 0;                    // FileSource to set: 1 Autoload, 2 External
  int quickLoad = -1;                // QuickLoadButton to set: -1 none, 1..4 the supplied files
  bool trillSwitchEnabled = true;    // LockTrillDisplay(enable): false for a locked file
  bool customTypeDisplay = false;    // SetCustomTypeDisplay(on): the file gave note names
  bool readMeButtonVisible = false;  // show button 1066 (External ReadMe - View)
  bool readMeView = false;           // the ReadMe is on view: ReadMe list and controls
  std::string noteCaption;           // BuildNoteCaption with the new names
};

// The message boxes a load asks the window to show, in order: why nothing
// was loaded, or the version warning after a load (none for a missing
// autoload file or a load without warning).
std::vector<FileMessage> LoadMessages(const LoadResult& result);

// Loads the file of `request` into the live set. On success the table holds
// exactly the file's set (default headings changed by H records), `naming`
// has the file's recorder type (unchanged without an R record), custom names
// (completed from octave 1) and freshly selected current names, and `file`
// the file's caption, staff, ReadMe and trill lock. On failure nothing
// changes and the outcome says why.
LoadResult LoadFingeringFile(const LoadRequest& request, FingeringTable& table, NoteNaming& naming,
                             LoadedFileState& file);

// The same, reading through `files` (tests use it to make reads fail).
LoadResult LoadFingeringFile(const LoadRequest& request, FingeringTable& table, NoteNaming& naming,
                             LoadedFileState& file, const FileAccess& files);

}  // namespace holvinde
