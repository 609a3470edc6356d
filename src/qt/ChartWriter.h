#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/charts/ChartContent.h"
#include "core/charts/ChartExporter.h"

namespace holvinde {

// Lays out the chart of the request's notes, paints it into memory and
// writes it to the request's path through AtomicFileWriter, as reports are written: an existing
// file is replaced only by a complete chart; links, FIFOs and devices are written through, and the
// file keeps its mode and owner. PDF: one page per chart page, fonts embedded, text selectable.
// SVG: the pages one below the other (see ChartSvg). Starts Qt for the call when no application
// runs. A failure says "Cannot write chart file" with the system's reason,
// that the chart could not be drawn, or that a text cannot stand whole on
// the chart (then no file is written).
ChartWriteResult WriteChart(const ChartRequest& request);

// WriteChart lives in the chart module, a shared library loaded on the first
// chart (FindProgramModuleFunction), so neither the window nor holvinde-cli
// loads Qt SVG - nor holvinde-cli Qt at all - when it starts. The module
// exports it under a C name.
inline constexpr std::string_view kChartModuleFile = "libholvinde-chart.so";
inline constexpr std::string_view kWriteChartFunction = "holvinde_write_chart";
using WriteChartFunction = ChartWriteResult (*)(const ChartRequest& request);

}  // namespace holvinde
