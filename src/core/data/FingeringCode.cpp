/*
 * Reads and resolves the fingering codes of a FingeringTable. FormOf classifies a code by its
 * second character, and SplitPictureSuffix cuts off a trailing picture name. ResolveFingeringCode
 * follows at most one slot reference and then a trill reference to a playable code, returning
 * kUnavailableFingering when a target is missing. Finish sets the trill direction and keeps the
 * code's own picture suffix, never the target's.
 */
#include "core/data/FingeringCode.h"

#include "core/data/FingeringFields.h"
#include "core/data/NoteNames.h"

namespace holvinde {

namespace {

// Reading past the end gives '\0', so short codes fall through every character test without bounds
// checks.
char At(std::string_view s, std::size_t i) {
  return i < s.size() ? s[i] : '\0';
}

std::string_view Sub(std::string_view s, std::size_t pos, std::size_t len) {
  // A plain substr would throw for a position past the end; here that gives an empty view, which
  // ReadDecimal reads as 0.
  if (pos >= s.size()) return {};
  return s.substr(pos, len);
}

// Applies the trill-mode digit: '1' means the note sounds with the trill
// fingers in the opposite position to the one the resolution implies.
ResolvedFingering Finish(std::string code, TrillDirection direction, const CodeParts& own) {
  ResolvedFingering result;
  // Only Fingering codes flip; messages, labels and the other forms keep the direction they came
  // with.
  if (FormOf(code) == CodeForm::Fingering && At(code, 23) == '1')
    direction = direction == TrillDirection::Down ? TrillDirection::Up : TrillDirection::Down;
  result.code = std::move(code);
  result.direction = direction;
  result.hasPictureSuffix = own.hasPicture;
  result.pictureSuffix = std::string(own.picture);
  return result;
}

ResolvedFingering Unavailable(const CodeParts& own) {
  return Finish(std::string(kUnavailableFingering), TrillDirection::Down, own);
}

// A shifted note base must be a note the browser could select.
bool IsSelectableBase(int base) {
  return base >= 0 && base <= kHighestSelectableBase;
}

// Target slot of a reference; -1 when it cannot be reached. A negative
// position would address another note's slots, so it is refused too.
int TargetSlot(int base, int position) {
  if (position < 0) return -1;
  const int target = base + position;
  return IsValidSlot(target) ? target : -1;
}

}  // namespace

CodeForm FormOf(std::string_view code) {
  if (code.empty()) return CodeForm::Empty;
  switch (At(code, 1)) {
    case 'r':
      return CodeForm::TrillReference;
    case '+':
      return CodeForm::RelativeUp;
    case '-':
      return CodeForm::RelativeDown;
    case '=':
      return CodeForm::NoteReference;
    case 'm':
      return CodeForm::Message;
    case 'w':
      return CodeForm::WideMessage;
    case 'l':
      return CodeForm::Label;
    case 'b':
      return CodeForm::PictureFile;
    // Anything else counts as a fingering, including a one-character code whose second character
    // reads as '\0'.
    default:
      return CodeForm::Fingering;
  }
}

bool IsSlotReference(CodeForm form) {
  return form == CodeForm::RelativeUp || form == CodeForm::RelativeDown ||
         form == CodeForm::NoteReference;
}

std::string_view FreeText(std::string_view code) {
  return Sub(code, 2, std::string_view::npos);
}

CodeParts SplitPictureSuffix(std::string_view code) {
  CodeParts parts{code, {}, false};
  // A picture file code is never split. In other codes the first marker splits, and everything
  // after it is the picture.
  if (At(code, 1) == 'b') return parts;
  const auto at = code.find(kPictureSuffixMarker);
  if (at == std::string_view::npos) return parts;
  parts.proper = code.substr(0, at);
  parts.picture = code.substr(at + kPictureSuffixMarker.size());
  parts.hasPicture = true;
  return parts;
}

int ReadDecimal(std::string_view digits) {
  std::size_t i = 0;
  while (i < digits.size() && (digits[i] == ' ' || digits[i] == '\t' || digits[i] == '\n' ||
                               digits[i] == '\r' || digits[i] == '\v' || digits[i] == '\f'))
    ++i;
  bool negative = false;
  // Works like atoi on just the given characters: " 7" gives 7, "-3" gives -3, and "x1" or an
  // empty view gives 0.
  if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) negative = digits[i++] == '-';
  long value = 0;
  for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) {
    value = value * 10 + (digits[i] - '0');
    if (value > 1000000000L) break;  // far beyond any slot; keeps the sum in range
  }
  return static_cast<int>(negative ? -value : value);
}

ResolvedFingering ResolveFingeringCode(const FingeringTable& table, std::string_view code,
                                       int noteBase) {
  const CodeParts own = SplitPictureSuffix(code);
  std::string current(own.proper);
  CodeForm form = FormOf(current);

  if (IsSlotReference(form)) {
    int target = -1;
    if (form == CodeForm::NoteReference) {
      const int noteIndex = NoteCodeIndex(Sub(current, 2, 2));
      if (noteIndex >= 0) {
        const char octaveDigit = At(current, 4);
        // Octave digit '1' adds 0, '2' adds 1200, and any other character adds 2400. For example,
        // note index 3, octave '2' and position "01" give 300 + 1200 + 1 = 1501.
        const int octaveOffset = octaveDigit == '1' ? 0 : octaveDigit == '2' ? 1200 : 2400;
        target = TargetSlot(noteIndex * 100 + octaveOffset, ReadDecimal(Sub(current, 5, 2)));
      }
    } else {
      const int semitones = ReadDecimal(Sub(current, 2, 2));
      // Each semitone is 100 slots: from base 1200, "+02" with position "01" gives base 1400 and
      // slot 1401. The shifted base must be selectable before the position is added.
      const int shifted = noteBase + (form == CodeForm::RelativeUp ? 100 : -100) * semitones;
      if (IsSelectableBase(shifted)) target = TargetSlot(shifted, ReadDecimal(Sub(current, 4, 2)));
    }
    if (target < 0) return Unavailable(own);
    const std::string_view targetCode = table.Code(target);
    const CodeForm targetForm = FormOf(targetCode);
    // Only one hop: a target that is empty or is itself a slot reference gives the unavailable
    // code, so references cannot chain or loop. The target's own picture suffix is dropped.
    if (targetForm == CodeForm::Empty || IsSlotReference(targetForm)) return Unavailable(own);
    current = std::string(SplitPictureSuffix(targetCode).proper);
    form = targetForm;
  }

  if (form == CodeForm::TrillReference) {
    // The shift is taken from the caller's noteBase even when the trill reference was reached
    // through a slot reference. A '1' after the form letter steps down 200; anything else steps
    // down 100.
    const int shifted = noteBase - (At(current, 2) == '1' ? 200 : 100);
    if (!IsSelectableBase(shifted)) return Unavailable(own);
    const int target = TargetSlot(shifted, ReadDecimal(Sub(current, 3, 2)));
    if (target < 0) return Unavailable(own);
    const std::string_view targetCode = SplitPictureSuffix(table.Code(target)).proper;
    if (FormOf(targetCode) != CodeForm::Fingering) return Unavailable(own);
    // A trill reference must land on a plain fingering, and it sounds with the trill fingers up.
    return Finish(std::string(targetCode), TrillDirection::Up, own);
  }

  return Finish(std::move(current), TrillDirection::Down, own);
}

std::string ApplyTrillDisplay(std::string_view code, TrillDirection direction, bool displayTrill) {
  std::string drawn(code);
  if (displayTrill) return drawn;
  // Fields start at positions 1, 3, ..., 21; the mark follows the state.
  for (std::size_t state = 1; state <= 21; state += 2) {
    const std::size_t mark = state + 1;
    if (mark >= drawn.size()) break;
    // Fields already marked '-', or in state 'o' or 's', are left as they are. Every other field
    // loses its mark, and with Up its state also becomes 'o'. The loop stops at the first mark
    // that lies beyond the code.
    if (drawn[state] == 'o' || drawn[state] == 's' || drawn[mark] == '-') continue;
    drawn[mark] = '-';
    if (direction == TrillDirection::Up) drawn[state] = 'o';
  }
  return drawn;
}

std::string DirectionMarker(std::string_view drawnCode, TrillDirection direction) {
  const FingeringFields fields = ReadFingeringFields(drawnCode);
  if (CountTrillFields(fields) == 0 || fields.trillMode == '2') return {};
  return direction == TrillDirection::Down ? "v" : "^";
}

}  // namespace holvinde
