/*
 * Prints one note as text. PrintNoteListing asks ShowNote for the entries the browser would list.
 * It writes heading 0 before the standard entry, and a page heading before the first pane of each
 * later page. PrintEntry writes each entry as a position number followed by its text or its
 * notation.
 */
#include "cli/NoteListing.h"

#include <string>

#include "core/data/FingeringNotation.h"
#include "core/data/ShownFingering.h"

namespace holvinde::cli {

namespace {

void PrintEntry(std::ostream& out, const ShownFingering& shown) {
  const int position = shown.slot % kPositionsPerNote;
  // Positions below 10 get a leading blank so the numbers line up in two columns.
  out << "  " << (position < 10 ? " " : "") << position << "  ";
  if (shown.hasPictureSuffix) out << "[picture " << shown.pictureSuffix << "] ";
  switch (shown.form) {
    case CodeForm::Message:
    case CodeForm::WideMessage:
      out << shown.text.text << "\n";
      return;  // a message pane has no info text of its own
    case CodeForm::Label:
      out << "label: " << shown.text.text << "\n";
      return;
    case CodeForm::PictureFile:
      out << "picture file: " << shown.rawText << "\n";
      return;
    // Only fingerings reach the notation, marker, shade and info lines below.
    default:
      break;
  }
  out << FingeringTextNotation(shown.drawn);
  if (!shown.marker.empty()) out << "  " << shown.marker;
  out << "\n";
  if (shown.shade) out << "      (shade windway)\n";
  if (shown.info.given) out << "      " << shown.info.text << "\n";
}

}  // namespace

void PrintNoteListing(std::ostream& out, const FingeringTable& table, const NoteNaming& naming,
                      int note, int octave, bool displayTrill) {
  out << BuildNoteCaption(naming, note, octave) << "\n";
  const std::vector<ListedFingering> entries =
      ShowNote(table, naming, ViewOfNote(note, octave, displayTrill));
  // With no entries, not even heading 0 is written.
  if (entries.empty()) {
    out << "No fingerings for this note\n";
    return;
  }
  const auto heading = [&](int index) {
    out << "== " << ExpandPlaceholders(naming, table.Heading(index), note, octave) << " ==\n";
  };
  heading(0);
  for (const ListedFingering& entry : entries) {
    // Headings 1..13 caption the pages of eight alternates.
    if (entry.alternate > 0 && PaneOfAlternate(entry.alternate) == 1)
      heading(PageOfAlternate(entry.alternate));
    PrintEntry(out, entry.shown);
  }
}

}  // namespace holvinde::cli
