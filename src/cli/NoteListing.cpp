#include "cli/NoteListing.h"

#include <string>
#include <vector>

#include "core/data/FingeringCode.h"
#include "core/data/FingeringNotation.h"
#include "core/data/ShownFingering.h"

namespace holvinde::cli {

namespace {

constexpr int kPanesPerPage = 8;

class NotePrinter {
 public:
  NotePrinter(std::ostream& out, const FingeringTable& table, const NoteNaming& naming, int note,
              int octave, bool displayTrill)
      : out_(out),
        table_(table),
        naming_(naming),
        note_(note),
        octave_(octave),
        displayTrill_(displayTrill) {}

  std::string Expand(std::string_view text) const {
    return ExpandPlaceholders(naming_, text, note_, octave_);
  }

  void Heading(int index) const { out_ << "== " << Expand(table_.Heading(index)) << " ==\n"; }

  void Entry(int slot) const {
    const int position = slot % 100;
    const ResolvedFingering resolved =
        ResolveFingeringCode(table_, table_.Code(slot), NoteBase(octave_, note_));
    out_ << "  " << (position < 10 ? " " : "") << position << "  ";
    if (resolved.hasPictureSuffix) out_ << "[picture " << resolved.pictureSuffix << "] ";
    switch (FormOf(resolved.code)) {
      case CodeForm::Message:
      case CodeForm::WideMessage:
        out_ << Expand(FreeText(resolved.code)) << "\n";
        return;  // a message pane has no info text of its own
      case CodeForm::Label:
        out_ << "label: " << Expand(FreeText(resolved.code)) << "\n";
        return;
      case CodeForm::PictureFile:
        out_ << "picture file: " << FreeText(resolved.code) << "\n";
        return;
      default:
        break;
    }
    const std::string drawn = ApplyTrillDisplay(resolved.code, resolved.direction, displayTrill_);
    out_ << FingeringTextNotation(drawn);
    const std::string marker = DirectionMarker(drawn, resolved.direction);
    if (!marker.empty()) out_ << "  " << marker;
    out_ << "\n";
    if (table_.Shade(slot)) out_ << "      (shade windway)\n";
    if (!table_.Text(slot).empty()) out_ << "      " << Expand(table_.Text(slot)) << "\n";
  }

 private:
  std::ostream& out_;
  const FingeringTable& table_;
  const NoteNaming& naming_;
  int note_;
  int octave_;
  bool displayTrill_;
};

}  // namespace

void PrintNoteListing(std::ostream& out, const FingeringTable& table, const NoteNaming& naming,
                      int note, int octave, bool displayTrill) {
  const NotePrinter printer(out, table, naming, note, octave, displayTrill);
  const int base = NoteBase(octave, note);
  out << BuildNoteCaption(naming, note, octave) << "\n";

  std::vector<int> alternates;
  for (int position = 1; position < 100; ++position)
    if (IsListedInPanes(table.Code(base + position))) alternates.push_back(base + position);
  const bool standardListed = IsListedInPanes(table.Code(base));

  if (!standardListed && alternates.empty()) {
    out << "No fingerings for this note\n";
    return;
  }
  printer.Heading(0);
  if (standardListed) printer.Entry(base);
  for (std::size_t i = 0; i < alternates.size(); ++i) {
    // Headings 1..13 caption the pages of eight alternates.
    if (i % kPanesPerPage == 0) printer.Heading(static_cast<int>(i / kPanesPerPage) + 1);
    printer.Entry(alternates[i]);
  }
}

}  // namespace holvinde::cli
