#pragma once

#include <array>
#include <string>
#include <string_view>

namespace holvinde {

using NoteNameTable = std::array<std::string, 12>;

enum RecorderType : int { kAlto = 0, kSoprano = 1, kBass = 2 };
enum EnharmonicMode : int { kModeFull = 0, kModeNormal = 1, kModeFlat = 2, kModeSharp = 3 };

// Fixed name tables, indexed from F (or from C for FullNamesFromC).
extern const NoteNameTable kFullNamesFromF;
extern const NoteNameTable kNormalNames;
extern const NoteNameTable kFlatNames;
extern const NoteNameTable kSharpNames;
extern const NoteNameTable kFullNamesFromC;

// The 13 note codes of fingering files: "fn" (0) .. "en" (11), "ng" (12).
extern const std::array<std::string_view, 13> kNoteCodes;

// Index 0..12 of a two-letter note code, or -1 if it is none of the 13.
int NoteCodeIndex(std::string_view code);

// Marks a custom octave-2/3 name that no record gave.
inline constexpr std::string_view kUnsetCustomName = "vwxyz";

// The part of the browser state that naming reads and writes.
struct NoteNaming {
  int recorderType = kAlto;
  int enharmonicMode = kModeFull;
  bool customNames = false;
  std::array<NoteNameTable, 3> customNoteNames;  // octave 1, 2, 3
  NoteNameTable currentNoteNames = kFullNamesFromF;

  NoteNaming();
};

// Fills currentNoteNames from the custom names of the octave (0..2) when
// customNames is set, else from the type and enharmonic mode.
void SelectNoteNames(NoteNaming& naming, int octave);

// "<name>, octave N" for note 0..11 of octave 0..2 (any other octave reads 3).
// A note outside 0..11 gives an empty name.
std::string BuildNoteCaption(const NoteNaming& naming, int note, int octave);

// Octave-1 names " ", octave-2 and -3 names "vwxyz", customNames off.
void ResetCustomNames(NoteNaming& naming);

// The text with every note placeholder ("%%+02", "%b-01", "%#+00") and "%n"
// replaced, for note 0..11 of octave 0..2. Reads at most the first 199
// characters of the text; a placeholder cut short by the end of the text ends
// the output; a "%" at index 195 or later is copied as it is.
std::string ExpandPlaceholders(const NoteNaming& naming, std::string_view text, int note,
                               int octave);

}  // namespace holvinde
