#pragma once

namespace holvinde {

// The two paper sizes that printed output is laid out for.
enum class PaperKind { A4, Letter };

// A page in printer's points (1/72 inch) with an even margin all round.
struct PaperSize {
  double widthPoints;
  double heightPoints;
  double marginPoints;
};

// A4: 210 x 297 mm with 2 cm margins; Letter: 8.5 x 11 inches with 3/4-inch
// margins.
PaperSize PaperSizeOf(PaperKind kind);

// Letter when the size in millimetres is US Letter's (216 x 279, as locales
// give it), A4 for everything else.
PaperKind PaperKindFromMillimetres(int width, int height);

// The paper of the user's locale (LC_PAPER, or LANG/LC_ALL, read from the
// environment without changing the program's own locale); A4 when the locale
// gives none or is unknown.
PaperKind LocalePaperKind();

}  // namespace holvinde
