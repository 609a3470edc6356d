/*
 * Turns a typed list of notes into chart choices for one recorder type. ParseChartNotes cuts the
 * text at blanks, tabs, commas and semicolons. It reads each token's letter and optional
 * accidental, then either maps a "/1" to "/3" octave straight onto the chart or turns a written
 * octave number into a MIDI pitch counted up from LowestWritten. The first token that fails stops
 * the parse with its message in error; the notes taken before it stay in the list.
 */
#include "core/charts/ChartNoteList.h"

#include <cctype>
#include <optional>

#include "core/data/NoteNames.h"

namespace holvinde {

namespace {

// Semitones above C of a letter, or nothing.
std::optional<int> LetterSemitone(char letter) {
  // Lower case letters are taken too, and H counts as B. The caller applies the accidental, so Cb
  // gives -1 and B# gives 12.
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
    case 'H':
      return 11;
    default:
      return std::nullopt;
  }
}

// The written pitch of the type's lowest note, as a MIDI number (C4 = 60).
int LowestWritten(int recorderType) {
  if (recorderType == kSoprano) return 60;  // C4
  if (recorderType == kBass) return 41;     // F2
  // Every type other than soprano and bass is read as alto.
  return 65;                                // F4
}

std::string RangeText(int recorderType) {
  if (recorderType == kSoprano) return "C4 to B6";
  if (recorderType == kBass) return "F2 to E5";
  return "F4 to E7";
}

bool AllDigits(std::string_view text) {
  // At most two digits, so the stoi below cannot overflow; a bare letter such as "C" leaves an
  // empty number and is refused.
  if (text.empty() || text.size() > 2) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string Refused(std::string_view token) {
  return "bad note '" + std::string(token) +
         "': write a written note's pitch name such as Bb4, or a note and its octave 1-3 such "
         "as Bb/1";
}

}  // namespace

ChartNoteList ParseChartNotes(std::string_view text, int recorderType) {
  ChartNoteList list;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t,;", at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t,;", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view token = text.substr(start, end - start);
    at = end;

    const std::optional<int> letter = LetterSemitone(token[0]);
    if (!letter) {
      list.error = Refused(token);
      return list;
    }
    std::size_t i = 1;
    int semitone = *letter;
    // Only a lower case b is a flat, so "bb4" is B flat in octave 4.
    if (i < token.size() && (token[i] == '#' || token[i] == 'b')) {
      semitone += token[i] == '#' ? 1 : -1;
      ++i;
    }
    const int lowest = LowestWritten(recorderType);
    int note = 0;
    int octave = 0;
    if (i < token.size() && token[i] == '/') {
      const std::string_view number = token.substr(i + 1);
      if (number.size() != 1 || number[0] < '1' || number[0] > '3') {
        list.error = Refused(token);
        return list;
      }
      // The slash form skips the range check: the semitone is folded onto the chart's twelve
      // notes. For example, Bb on alto gives ((10 - 65) % 12 + 24) % 12 = (-7 + 24) % 12 = 5.
      note = ((semitone - lowest) % 12 + 24) % 12;
      octave = number[0] - '1';
    } else {
      const std::string_view number = token.substr(i);
      if (!AllDigits(number)) {
        list.error = Refused(token);
        return list;
      }
      // MIDI numbering with C4 = 60: Bb4 gives (4 + 1) * 12 + 10 = 70, which on alto (lowest 65)
      // is index 5, so note 5 of octave 0.
      const int pitch = (std::stoi(std::string(number)) + 1) * 12 + semitone;
      const int index = pitch - lowest;
      if (index < 0 || index >= 36) {
        list.error = "note '" + std::string(token) + "' is not on the " +
                     (recorderType == kSoprano ? "soprano"
                      : recorderType == kBass  ? "bass"
                                               : "alto") +
                     " recorder's chart (written " + RangeText(recorderType) + ")";
        return list;
      }
      note = index % 12;
      octave = index / 12;
    }
    list.notes.push_back({note, octave});
  }
  return list;
}

}  // namespace holvinde
