#include "cli/CliArguments.h"

#include <cctype>
#include <iterator>

#include "cli/EchoInput.h"
#include "core/data/NoteNames.h"

namespace holvinde::cli {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::optional<int> ParseSmallNumber(std::string_view text, int low, int high) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

// The note number of a pitch (semitones above C), counted from the lowest
// note of the recorder type: C on the soprano, F on alto and bass.
int Relative(int pitch, int recorderType) {
  const int lowest = recorderType == kSoprano ? 0 : 5;
  return ((pitch - lowest) % 12 + 12) % 12;
}

}  // namespace

std::optional<int> ParseNote(std::string_view text, int recorderType) {
  if (auto number = ParseSmallNumber(text, 0, 11)) return number;
  if (text.empty() || text.size() > 2) return std::nullopt;
  // Semitones above C of the natural notes C D E F G A B.
  static constexpr int kLetterPitch[] = {9, 11, 0, 2, 4, 5, 7};  // a..g
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  // H is the German name of B; German names its sharps and flats by
  // syllables, so H takes no sign.
  if (letter == 'h' && text.size() == 1) return Relative(11, recorderType);
  if (letter < 'a' || letter > 'g') return std::nullopt;
  int pitch = kLetterPitch[letter - 'a'];
  if (text.size() == 2) {
    if (text[1] == '#')
      ++pitch;
    else if (text[1] == 'b')
      --pitch;
    else
      return std::nullopt;
  }
  return Relative(pitch, recorderType);
}

std::string AcceptedNoteNames(int recorderType) {
  static constexpr const char* kFromC[] = {"C",  "C#", "Db", "D",  "D#", "Eb", "E",  "F", "F#",
                                           "Gb", "G",  "G#", "Ab", "A",  "A#", "Bb", "B"};
  // F is the eighth name from C.
  const std::size_t start = recorderType == kSoprano ? 0 : 7;
  std::string names;
  for (std::size_t i = 0; i < std::size(kFromC); ++i) {
    const std::string_view name = kFromC[(start + i) % std::size(kFromC)];
    if (!names.empty()) names += ", ";
    names += name;
    if (name == "B") names += " or H";
  }
  return names;
}

std::string BadNoteMessage(std::string_view text, int recorderType) {
  return "bad note '" + EchoInput(text) + "' (accepted: " + AcceptedNoteNames(recorderType) +
         " in any case, or 0-11)";
}

OutputFormat FormatFromPath(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return OutputFormat::Text;
  const std::string extension = Lower(path.substr(dot));
  if (extension == ".rtf") return OutputFormat::Rtf;
  if (extension == ".pdf") return OutputFormat::Pdf;
  if (extension == ".svg") return OutputFormat::Svg;
  return OutputFormat::Text;
}

std::optional<int> ParseOctave(std::string_view text) {
  if (auto octave = ParseSmallNumber(text, 1, 3)) return *octave - 1;
  return std::nullopt;
}

std::string BadOctaveMessage(std::string_view text) {
  return "bad octave '" + EchoInput(text) + "' (1, 2 or 3)";
}

}  // namespace holvinde::cli
