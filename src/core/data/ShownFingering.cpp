/*
 * Works out what table slots show in the panes, reports and charts. ListedSlots picks the visible
 * slots of a note and numbers its alternates in listing order. ShowSlot resolves one slot's code
 * once and derives its form, drawn fingering, marker, texts and picture parts from that result.
 * ShowNote joins the two. The expanded texts use naming.currentNoteNames as it stands, so
 * SelectNoteNames must have run before.
 */
#include "core/data/ShownFingering.h"

namespace holvinde {

namespace {

// given follows the source text, not the expansion, which may be empty.
ShownText Expanded(const NoteNaming& naming, std::string_view text, int note, int octave) {
  return {!text.empty(), ExpandPlaceholders(naming, text, note, octave)};
}

}  // namespace

bool IsListedInPanes(std::string_view code) {
  // Only the first character, the visibility letter, is tested.
  return !code.empty() && (code[0] == 'd' || code[0] == 's');
}

std::vector<ListedSlot> ListedSlots(const FingeringTable& table, int noteBase) {
  std::vector<ListedSlot> slots;
  // IsValidSlot guards the lookups, since Code stops the program on a slot outside the table.
  if (IsValidSlot(noteBase) && IsListedInPanes(table.Code(noteBase)))
    slots.push_back({noteBase, 0});
  int alternate = 0;
  for (int position = 1; position < kPositionsPerNote; ++position) {
    const int slot = noteBase + position;
    // Alternates are numbered by listing order, skipping unlisted positions: listed positions 3
    // and 7 become alternates 1 and 2.
    if (IsValidSlot(slot) && IsListedInPanes(table.Code(slot)))
      slots.push_back({slot, ++alternate});
  }
  return slots;
}

NoteView ViewOfNote(int note, int octave, bool displayTrill) {
  return {NoteBase(octave, note), note, octave, displayTrill};
}

bool ShownFingering::IsFingering() const {
  return form != CodeForm::Message && form != CodeForm::WideMessage && form != CodeForm::Label &&
         form != CodeForm::PictureFile;
}

ShownFingering ShowSlot(const FingeringTable& table, const NoteNaming& naming, const NoteView& view,
                        int slot) {
  // References are resolved against the viewed note's base, so a relative reference points into
  // the note being shown.
  ResolvedFingering resolved = ResolveFingeringCode(table, table.Code(slot), view.noteBase);
  ShownFingering shown;
  shown.slot = slot;
  shown.form = FormOf(resolved.code);
  shown.direction = resolved.direction;
  // drawn and marker read resolved.code, so code is moved out only after them.
  shown.drawn = ApplyTrillDisplay(resolved.code, resolved.direction, view.displayTrill);
  shown.marker = DirectionMarker(shown.drawn, resolved.direction);
  shown.hasPictureSuffix = resolved.hasPictureSuffix;
  shown.pictureSuffix = std::move(resolved.pictureSuffix);
  shown.code = std::move(resolved.code);

  if (!shown.IsFingering()) {
    shown.rawText = std::string(FreeText(shown.code));
    std::string_view text = shown.rawText;
    if (shown.form == CodeForm::PictureFile) {
      // "path,fallback message": the message shows when the picture cannot.
      const auto comma = text.find(',');
      shown.picturePath = std::string(text.substr(0, comma));
      text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    shown.text = Expanded(naming, text, view.note, view.octave);
  }

  shown.shade = table.Shade(slot);
  shown.info = Expanded(naming, table.Text(slot), view.note, view.octave);
  shown.printedInfo = PrintedInfoText(table, naming, slot, view.note, view.octave);
  return shown;
}

std::vector<ListedFingering> ShowNote(const FingeringTable& table, const NoteNaming& naming,
                                      const NoteView& view) {
  std::vector<ListedFingering> entries;
  int fingerings = 0;
  for (const ListedSlot& listed : ListedSlots(table, view.noteBase)) {
    ListedFingering entry{listed.alternate, 0, ShowSlot(table, naming, view, listed.slot)};
    // Alternates that are messages, labels or picture files keep number 0 and do not advance the
    // count.
    if (listed.alternate > 0 && entry.shown.IsFingering()) entry.fingeringNumber = ++fingerings;
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string_view CutAtPictureSuffix(std::string_view text) {
  // With no marker find gives npos, and the whole text is kept.
  return text.substr(0, text.find(kPictureSuffixMarker));
}

ShownText PrintedInfoText(const FingeringTable& table, const NoteNaming& naming, int slot, int note,
                          int octave) {
  const std::string_view info = table.Text(slot);
  // given comes from the uncut text, so an info text that is only a picture suffix still counts as
  // given.
  return {!info.empty(), ExpandPlaceholders(naming, CutAtPictureSuffix(info), note, octave)};
}

}  // namespace holvinde
