#include "core/reports/Paper.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>

namespace holvinde {

PaperSize PaperSizeOf(PaperKind kind) {
  if (kind == PaperKind::Letter) return {612.0, 792.0, 54.0};
  return {595.2756, 841.8898, 56.6929};
}

PaperKind PaperKindFromMillimetres(int width, int height) {
  const bool letter = (width == 216 && height == 279) || (width == 215 && height == 279);
  return letter ? PaperKind::Letter : PaperKind::A4;
}

PaperKind LocalePaperKind() {
#if defined(_NL_PAPER_WIDTH) || defined(__GLIBC__)
  // A locale object of its own, so the program's locale (and with it number
  // formatting everywhere else) stays "C".
  locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
  if (paper == static_cast<locale_t>(nullptr)) return PaperKind::A4;
  // glibc hands these two numbers back in the pointer itself.
  const auto width =
      static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, paper)));
  const auto height =
      static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, paper)));
  freelocale(paper);
  return PaperKindFromMillimetres(width, height);
#else
  return PaperKind::A4;
#endif
}

}  // namespace holvinde
