/*
 * Puts a fingering code into words: the code is read into hole fields, each hole becomes state
 * words, neighbouring holes of one hand with equal words merge into runs, and the text notation
 * follows after a colon. DescribePaneFingering adds what the pane marks, the windway shade and the
 * info text.
 */
#include "core/data/FingeringDescription.h"

#include <vector>

#include "core/data/FingeringFields.h"
#include "core/data/FingeringNotation.h"
#include "core/data/ShownFingering.h"

namespace holvinde {

namespace {

std::string StateWords(const HoleReading& hole) {
  std::string words;
  switch (hole.state) {
    case HoleState::Open:
      words = "open";
      break;
    case HoleState::Closed:
      words = "closed";
      break;
    case HoleState::Partial:
      words = "partly covered";
      break;
    case HoleState::HalfCovered:
      words = "half covered";
      break;
    case HoleState::Invalid:
      return "not given";
  }
  // An invalid hole has already returned above, so only a stated hole can be called a trill
  // finger.
  return hole.trill ? words + " as trill finger" : words;
}

// For example (4, 4) gives "4", (4, 5) gives "4 and 5" and (4, 7) gives "4 to 7".
std::string HoleNumbers(int first, int last) {
  if (first == last) return std::to_string(first);
  if (last == first + 1) return std::to_string(first) + " and " + std::to_string(last);
  return std::to_string(first) + " to " + std::to_string(last);
}

}  // namespace

std::string DescribeFingering(std::string_view code, std::string_view marker) {
  const FingeringFields fields = ReadFingeringFields(code);
  std::vector<std::string> parts;
  parts.push_back("thumb " + StateWords(fields.holes[kThumb]));
  // Holes 1 to 3 (left hand) and 4 to 7 (right hand), runs of one state.
  bool first = true;
  for (const auto& [from, to] : {std::pair{1, 3}, std::pair{4, 7}}) {
    for (int start = from; start <= to;) {
      const std::string words = StateWords(fields.holes[start]);
      int end = start;
      while (end < to && StateWords(fields.holes[end + 1]) == words) ++end;
      const std::string numbers = HoleNumbers(start, end);
      // Only the very first run is prefixed with "hole" or "holes"; later runs, including the
      // first run of the right hand, give bare numbers.
      parts.push_back((first ? (start == end ? "hole " : "holes ") : "") + numbers + " " + words);
      first = false;
      start = end + 1;
    }
  }
  // An open bell is left unsaid.
  if (fields.holes[kBell].state != HoleState::Open)
    parts.push_back("bell " + StateWords(fields.holes[kBell]));
  if (marker == "v") parts.push_back("trill marker v, down");
  if (marker == "^") parts.push_back("trill marker ^, up");

  std::string text;
  for (const auto& part : parts) text += (text.empty() ? "" : ", ") + part;
  // The notation ends in blanks for an open bell; the loop below trims them.
  std::string notation = FingeringTextNotation(code);
  while (!notation.empty() && notation.back() == ' ') notation.pop_back();
  return text + ": " + notation;
}

std::string DescribePaneFingering(const ShownFingering& shown) {
  std::string words = DescribeFingering(shown.drawn, shown.marker);
  if (shown.shade) words += "; shade the windway";
  // Info text made only of blanks is left out.
  if (shown.printedInfo.given && shown.printedInfo.text.find_first_not_of(' ') != std::string::npos)
    words += "; info: " + shown.printedInfo.text;
  return words;
}

}  // namespace holvinde
