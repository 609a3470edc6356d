#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/FingeringCode.h"
#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"

namespace holvinde {

// Whether an entry of this code shows in the panes, the reports' lists, the
// charts and the search: its visibility letter is "d" or "s".
bool IsListedInPanes(std::string_view code);

// Panes 1 to 8 of a page show the alternates; headings 1 to 13 caption the
// pages.
inline constexpr int kAlternatesPerPage = 8;

// The page (1, 2 ...) and the pane on it (1 to 8) of the n-th listed
// alternate (n from 1).
constexpr int PageOfAlternate(int alternate) {
  return (alternate - 1) / kAlternatesPerPage + 1;
}
constexpr int PaneOfAlternate(int alternate) {
  return (alternate - 1) % kAlternatesPerPage + 1;
}

// A slot that a note lists.
struct ListedSlot {
  int slot = 0;
  int alternate = 0;  // 0 the standard (position 0), n the n-th listed alternate

  bool operator==(const ListedSlot&) const = default;
};

// The slots of the note at noteBase (octave*1200 + note*100, or 4000 for the
// ReadMe) whose codes are listed: the standard first when it is, then
// positions 1 to 99 in order. Slots outside the table are left out.
std::vector<ListedSlot> ListedSlots(const FingeringTable& table, int noteBase);

// A text that a code or a slot gives, with its note placeholders expanded.
// `given` tells whether there is one at all: an expansion can be empty where
// the text is not (a placeholder cut short by the end of the text ends it),
// and the panes show a box for a given text even then.
struct ShownText {
  bool given = false;
  std::string text;

  bool operator==(const ShownText&) const = default;
};

// Where a slot is seen from: the note whose slots are shown (its base
// resolves relative and trill references), the note and octave that the
// placeholders name, and whether trill fingers are drawn.
struct NoteView {
  int noteBase = 0;  // octave*1200 + note*100, or 4000 for the ReadMe
  int note = 0;      // 0..11 (12 for the ReadMe of the reports)
  int octave = 0;    // 0..2
  bool displayTrill = true;
};

// The view of a note itself: its own base, note and octave.
NoteView ViewOfNote(int note, int octave, bool displayTrill);

// What one slot shows, every output's rule in one place: the code resolved
// once (references followed), its form, the fingering as drawn with the
// trill display applied, its direction marker, the texts with their
// placeholders expanded, the picture suffix and the picture-file parts.
struct ShownFingering {
  int slot = 0;
  CodeForm form = CodeForm::Fingering;  // of the resolved code
  std::string code;                     // the resolved code
  TrillDirection direction = TrillDirection::Down;
  // The resolved code with the trill display applied; only a fingering is
  // drawn from it.
  std::string drawn;
  std::string marker;  // "^", "v" or empty: DirectionMarker of the drawn code

  // The text of a message, wide message, label or picture file as written
  // (from position 2 of the resolved code on).
  std::string rawText;
  // The text of a message, wide message or label, expanded; for a picture
  // file its fallback message (after the first comma), expanded.
  ShownText text;
  // A picture file's path: its text up to the first comma, as written.
  std::string picturePath;
  // The bitmap drawn beneath the pane (the slot's own ";bmp=" suffix).
  bool hasPictureSuffix = false;
  std::string pictureSuffix;

  bool shade = false;  // "(shade windway)"
  // The slot's info text expanded whole, as the panes, the InfoBox and
  // `show` show it; and cut at ";bmp=" before the expansion, as the
  // reports, the charts and the search print it. Both are given whenever
  // the slot has an info text, even one that the cut leaves empty.
  ShownText info;
  ShownText printedInfo;

  // A fingering picture, not a message, label or picture file.
  bool IsFingering() const;
};

// What the slot shows in the view.
ShownFingering ShowSlot(const FingeringTable& table, const NoteNaming& naming, const NoteView& view,
                        int slot);

// A listed slot as shown, numbered as the outputs number it.
struct ListedFingering {
  int alternate = 0;  // as ListedSlot: 0 the standard, n the n-th listed alternate
  // The charts' number: n for the n-th listed alternate that is a fingering;
  // 0 for the standard and for alternates that are no fingering.
  int fingeringNumber = 0;
  ShownFingering shown;
};

// What the note of the view lists, in order (ListedSlots), each slot shown.
std::vector<ListedFingering> ShowNote(const FingeringTable& table, const NoteNaming& naming,
                                      const NoteView& view);

// The text without its picture suffix: everything before the first ";bmp=".
std::string_view CutAtPictureSuffix(std::string_view text);

// The slot's info text as printed (cut at ";bmp=", then expanded for the
// note and octave).
ShownText PrintedInfoText(const FingeringTable& table, const NoteNaming& naming, int slot, int note,
                          int octave);

}  // namespace holvinde
