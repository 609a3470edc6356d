#pragma once

#include <string>
#include <vector>

#include "core/charts/ChartContent.h"
#include "core/charts/ChartExporter.h"

namespace holvinde {

// Lays out and writes the chart of the notes to `path`, whole or not at all
// (an existing file is replaced only by a complete chart). PDF: one page
// per chart page, fonts embedded, text selectable. SVG: the pages one below
// the other. Starts Qt for the call when no application runs. A failure
// says "Cannot write chart file" with the system's reason, or that the
// chart could not be drawn.
ChartWriteResult WriteChart(const std::string& path, ChartFormat format,
                            const std::vector<ChartNote>& notes, const ChartTitles& titles,
                            const ChartOptions& options);

}  // namespace holvinde
