/*
 * Writes a fingering on one line from ReadFingeringFields: the thumb sign, a blank, holes 1 to 3,
 * a blank, holes 4 to 7, then the bell. A trill finger gets '*' after its sign.
 */
#include "core/data/FingeringNotation.h"

#include "core/data/FingeringFields.h"

namespace holvinde {

namespace {

std::string Star(bool trill) {
  return trill ? "*" : "";
}

std::string FingerHole(const HoleReading& hole, char number) {
  switch (hole.state) {
    case HoleState::Open:
      return "-";
    case HoleState::Closed:
      return std::string(1, number) + Star(hole.trill);
    case HoleState::Partial:
    case HoleState::HalfCovered:
      // Partly covered digits and half-covered double holes both print as "/".
      return "/" + Star(hole.trill);
    case HoleState::Invalid:
      break;
  }
  // A single hole with a state the notation does not know prints nothing.
  return hole.single ? "" : "ng";
}

}  // namespace

std::string FingeringTextNotation(std::string_view code) {
  const FingeringFields fields = ReadFingeringFields(code);
  std::string out;

  const HoleReading& thumb = fields.holes[kThumb];
  switch (thumb.state) {
    case HoleState::Open:
      out += "-";
      break;
    case HoleState::Closed:
      out += "0" + Star(thumb.trill);
      break;
    case HoleState::Partial:
      // A partial thumb never carries a trill mark.
      out += "/";
      break;
    default:
      out += "ng";
      break;
  }

  for (int hole = 1; hole <= 7; ++hole) {
    if (hole == 1 || hole == 4) out += ' ';
    out += FingerHole(fields.holes[hole], static_cast<char>('0' + hole));
  }

  switch (fields.holes[kBell].state) {
    case HoleState::Open:
      // An open bell prints two blanks, the width of " X".
      out += "  ";
      break;
    case HoleState::Closed:
      out += " X";
      break;
    default:
      out += " ng";
      break;
  }
  return out;
}

}  // namespace holvinde
