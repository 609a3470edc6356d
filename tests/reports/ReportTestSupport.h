#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/BuiltInFingerings.h"
#include "core/data/FingeringTable.h"
#include "core/data/NoteNames.h"
#include "core/reports/PictureLibrary.h"
#include "core/reports/ReportBrowserState.h"
#include "core/reports/ReportOptions.h"
#include "core/reports/ReportWriter.h"

namespace holvinde::testing {

// The inputs of one report: the built-in alto chart with F of octave 1 on
// view and the dialog's start values.
struct ReportInputs {
  FingeringTable table;
  NoteNaming naming;
  ReportBrowserState state;
  ReportOptions options;

  ReportInputs() {
    FillBuiltIn(table);
    SelectNoteNames(naming, 0);
  }

  std::string Report(const PictureLibrary* pictures = nullptr) const {
    ReportWriter writer(table, state, naming, options, pictures);
    writer.WriteReport();
    return writer.Output();
  }
};

// The report split at `lineEnd`; the piece after the last line end is kept
// only when it is not empty.
inline std::vector<std::string> SplitLines(std::string_view text,
                                           std::string_view lineEnd = "\r\n") {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(lineEnd, start)) != std::string_view::npos;
       start = end + lineEnd.size())
    lines.emplace_back(text.substr(start, end - start));
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

inline std::size_t CountOf(std::string_view text, std::string_view piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string_view::npos;
       at = text.find(piece, at + piece.size()))
    ++count;
  return count;
}

}  // namespace holvinde::testing
