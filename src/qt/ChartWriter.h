#pragma once

#include <string>
#include <vector>

#include "core/charts/ChartContent.h"

namespace holvinde {

enum class ChartFormat { Pdf, Svg };

struct ChartWriteResult {
  bool ok = false;
  int pages = 0;
  std::string message;  // why nothing was written
};

// Lays out and writes the chart of the notes to `path`, whole or not at all
// (an existing file is replaced only by a complete chart). PDF: one page
// per chart page, fonts embedded, text selectable. SVG: the pages one below
// the other. Starts Qt for the call when no application runs.
ChartWriteResult WriteChart(const std::string& path, ChartFormat format,
                            const std::vector<ChartNote>& notes, const ChartTitles& titles,
                            const ChartOptions& options);

}  // namespace holvinde
