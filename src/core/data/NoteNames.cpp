/*
 * Gives notes 0..11 their display names and expands note placeholders in texts. Fixed name tables
 * start at F, or at C for the C instrument, and SelectNoteNames copies one of them, or a custom
 * table, into currentNoteNames. BuildNoteCaption and the "%%" placeholder read that copy, so it is
 * only current after SelectNoteNames has run for the present type, mode and octave. When
 * customNames is on, one table per octave replaces all fixed tables.
 */
#include "core/data/NoteNames.h"

#include <algorithm>

#include "core/data/FingeringCode.h"

namespace holvinde {

const NoteNameTable kFullNamesFromF = {"F", "F#/Gb", "G",     "G#/Ab", "A",     "A#/Bb",
                                       "B", "C",     "C#/Db", "D",     "D#/Eb", "E"};
const NoteNameTable kNormalNames = {"F", "F#", "G",  "Ab", "A",  "Bb",
                                    "B", "C",  "C#", "D",  "Eb", "E"};
const NoteNameTable kFlatNames = {"F", "Gb", "G", "Ab", "A", "Bb", "B", "C", "Db", "D", "Eb", "E"};
const NoteNameTable kSharpNames = {"F", "F#", "G", "G#", "A", "A#", "B", "C", "C#", "D", "D#", "E"};
const NoteNameTable kFullNamesFromC = {"C",     "C#/Db", "D",     "D#/Eb", "E",     "F",
                                       "F#/Gb", "G",     "G#/Ab", "A",     "A#/Bb", "B"};

// Same order as the tables that start at F: a code's index is its note number, and "ng" is 12.
const std::array<std::string_view, 13> kNoteCodes = {"fn", "gf", "gn", "af", "an", "bf", "bn",
                                                     "cn", "df", "dn", "ef", "en", "ng"};

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Texts pass through 200-character buffers: index 199 is never read.
constexpr std::size_t kTextLimit = 199;
// A "%" from here on has no room for a whole placeholder.
constexpr std::size_t kLastPlaceholderStart = 195;

// C++ '%' keeps the sign of the dividend, so 12 is added before the second '%': -1 gives 11 and 13
// gives 1.
int Wrap12(int n) {
  return ((n % 12) + 12) % 12;
}

const NoteNameTable& CustomTableFor(const NoteNaming& naming, int octave) {
  // Any octave other than 0 or 1 uses the third table.
  return naming.customNoteNames[octave == 0 ? 0 : octave == 1 ? 1 : 2];
}

}  // namespace

NoteNaming::NoteNaming() {
  ResetCustomNames(*this);
}

int NoteCodeIndex(std::string_view code) {
  for (std::size_t i = 0; i < kNoteCodes.size(); ++i)
    if (kNoteCodes[i] == code) return static_cast<int>(i);
  return -1;
}

void SelectNoteNames(NoteNaming& naming, int octave) {
  if (naming.customNames) {
    naming.currentNoteNames = CustomTableFor(naming, octave);
    return;
  }
  const int mode = naming.enharmonicMode;
  // A mode outside the four named values falls through to the sharp names.
  const NoteNameTable& fromF = mode == kModeFull     ? kFullNamesFromF
                               : mode == kModeNormal ? kNormalNames
                               : mode == kModeFlat   ? kFlatNames
                                                     : kSharpNames;
  // Any type other than alto and bass, including values outside 0..2, gets names that start at C.
  // For example, i = 0 takes fromF[7], "C", and i = 5 takes fromF[0], "F".
  if (naming.recorderType != kAlto && naming.recorderType != kBass) {
    if (mode == kModeFull) {
      naming.currentNoteNames = kFullNamesFromC;
    } else {
      // C is index 7 of the tables that start at F.
      for (int i = 0; i < 12; ++i) naming.currentNoteNames[i] = fromF[(i + 7) % 12];
    }
    return;
  }
  naming.currentNoteNames = fromF;
}

std::string BuildNoteCaption(const NoteNaming& naming, int note, int octave) {
  std::string caption;
  if (note >= 0 && note < 12) caption = naming.currentNoteNames[note];
  caption += ",";
  caption += octave == 0 ? " octave 1" : octave == 1 ? " octave 2" : " octave 3";
  return caption;
}

void ResetCustomNames(NoteNaming& naming) {
  // Octave 1 names are a blank and the higher octaves the unset marker, so a missing octave-2 or
  // octave-3 name can be told apart.
  naming.customNoteNames[0].fill(" ");
  naming.customNoteNames[1].fill(std::string(kUnsetCustomName));
  naming.customNoteNames[2].fill(std::string(kUnsetCustomName));
  naming.customNames = false;
}

std::string ExpandPlaceholders(const NoteNaming& naming, std::string_view text, int note,
                               int octave) {
  // The text as a NUL-terminated work area: an embedded NUL ends it.
  std::size_t end = std::min(text.size(), kTextLimit);
  const std::size_t nul = text.find('\0');
  if (nul < end) end = nul;
  const std::string_view work = text.substr(0, end);
  auto at = [&](std::size_t i) { return i < work.size() ? work[i] : '\0'; };

  std::string out;
  std::size_t i = 0;
  while (i < work.size()) {
    const char c = work[i];
    // A placeholder takes five characters, so one starting at 194 uses indices 194..198, the last
    // ones kept; a '%' from 195 on is copied as plain text.
    if (c != '%' || i >= kLastPlaceholderStart) {
      out += c;
      ++i;
      continue;
    }
    const char kind = at(i + 1);
    if (kind == 'n') {
      out += kLineEnd;
      i += 2;
      continue;
    }
    // Any other '%' is copied, and the character after it is then read normally.
    if (kind != '%' && kind != 'b' && kind != '#') {
      out += c;
      ++i;
      continue;
    }
    const char sign = at(i + 2);
    // at() returns NUL past the end, so a placeholder cut short stops the whole expansion and
    // drops the rest of the text.
    if (sign == '\0' || at(i + 3) == '\0' || at(i + 4) == '\0') break;
    const int n = ReadDecimal(work.substr(i + 3, 2));
    // Any sign other than '+' counts as minus. For example, note 11 with "%%+02" gives Wrap12(13)
    // = 1.
    const int offset = sign == '+' ? n : -n;
    const int index = Wrap12(note + offset);
    const NoteNameTable* names;
    if (naming.customNames) {
      // With custom names the octave is chosen from the shifted pitch: octave 0, note 11, +02
      // gives 13, so table 1 at index 1; a negative sum uses table 0.
      const int absolute = octave * 12 + note + offset;
      names = &naming.customNoteNames[absolute > 23 ? 2 : absolute >= 12 ? 1 : 0];
    } else if (kind == '%') {
      names = &naming.currentNoteNames;
    } else {
      // "%b" and "%#" read the same full names and ignore the enharmonic mode; only the soprano
      // type reads them from C.
      names = naming.recorderType == kSoprano ? &kFullNamesFromC : &kFullNamesFromF;
    }
    out += (*names)[index];
    i += 5;
  }
  return out;
}

}  // namespace holvinde
