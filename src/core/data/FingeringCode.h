#pragma once

#include <string>
#include <string_view>

#include "core/data/FingeringTable.h"

namespace holvinde {

// A fingering whose every field is invalid: shown in place of any reference
// that cannot be followed.
inline constexpr std::string_view kUnavailableFingering = "dx-x-x-x-x-x-x-x-x-x-x-00";
inline constexpr std::string_view kPictureSuffixMarker = ";bmp=";
inline constexpr int kFullCodeLength = 25;

// What the character at position 1 makes of a code.
enum class CodeForm {
  Empty,           // no code at all
  Fingering,       // eleven hole fields and two digits
  TrillReference,  // 'r'
  RelativeUp,      // '+'
  RelativeDown,    // '-'
  NoteReference,   // '='
  Message,         // 'm'
  WideMessage,     // 'w'
  Label,           // 'l'
  PictureFile,     // 'b'
};

// Form of a code; a code of one character counts as a fingering (its fields
// are then all invalid).
CodeForm FormOf(std::string_view code);

// True for the three references that name another slot directly.
bool IsSlotReference(CodeForm form);

// The text of a message, wide message, label or picture-file code (from
// position 2 on); empty when the code is shorter.
std::string_view FreeText(std::string_view code);

struct CodeParts {
  std::string_view proper;   // the code without its picture suffix
  std::string_view picture;  // the path after ";bmp=", empty if none
  bool hasPicture = false;
};

// Splits off everything from the first ";bmp=" on, except for picture-file
// codes, which never carry a suffix.
CodeParts SplitPictureSuffix(std::string_view code);

// Reads a decimal number the way C's atoi does: leading blanks, an optional
// sign, then digits up to the first non-digit; no digits read as 0.
int ReadDecimal(std::string_view digits);

enum class TrillDirection { Down, Up };

// The outcome of following a slot's code once.
struct ResolvedFingering {
  std::string code;  // a fingering, message, wide message, label or picture-file code
  TrillDirection direction = TrillDirection::Down;
  std::string pictureSuffix;  // bitmap path of the slot's own code, empty if none
  bool hasPictureSuffix = false;

  bool operator==(const ResolvedFingering&) const = default;
};

// Follows a relative, note or trill reference one level from the note at
// noteBase (octave*1200 + note*100, or 4000 for the ReadMe). Unfollowable
// references, targets outside the table and references to references give
// kUnavailableFingering. A fingering's direction is inverted when its
// trill-mode digit is '1'.
ResolvedFingering ResolveFingeringCode(const FingeringTable& table, std::string_view code,
                                       int noteBase);

// The fingering as drawn or printed: unchanged when trill fingers are shown;
// otherwise every marked field loses its mark and, for Up, is opened.
std::string ApplyTrillDisplay(std::string_view code, TrillDirection direction, bool displayTrill);

// "v" (Down) or "^" (Up) when the drawn code has at least one counted trill
// field and its trill-mode digit is not '2'; otherwise empty.
std::string DirectionMarker(std::string_view drawnCode, TrillDirection direction);

}  // namespace holvinde
