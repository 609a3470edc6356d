#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/charts/ChartContent.h"
#include "core/io/Outcome.h"

namespace holvinde {

// The file formats of a chart.
enum class ChartFormat { Pdf, Svg };

// The message of a chart that could not be written for a system's reason.
inline constexpr std::string_view kCannotWriteChartMessage = "Cannot write chart file";

// A text that cannot stand whole on a chart page keeps the chart from being
// written; the message names it.
inline constexpr std::string_view kChartTextTooLongMessage =
    "the chart cannot show every text whole on its pages";

// A chart to write: where, in which format, what it shows and how.
struct ChartRequest {
  std::string path;
  ChartFormat format = ChartFormat::Pdf;
  std::vector<ChartNote> notes;
  ChartTitles titles;
  ChartOptions options;
};

// What writing a chart gives: whether it worked (on failure the message, the
// chart's path and the system's reason) and, when it did, its page count.
struct ChartWriteResult {
  Outcome outcome;
  int pages = 0;
};

// What is said when a chart is written: "Chart written to PATH (N pages)".
inline std::string ChartWrittenMessage(const std::string& path, int pages) {
  return "Chart written to " + path + " (" + std::to_string(pages) +
         (pages == 1 ? " page)" : " pages)");
}

// Writes a laid-out chart to a file; the window's side supplies it (Qt's
// PDF and SVG painters), tests a recording one.
class ChartExporter {
 public:
  virtual ~ChartExporter() = default;
  // Writes the chart of the notes to `path` in `format`, whole or not at all.
  virtual ChartWriteResult Export(const std::string& path, ChartFormat format,
                                  const std::vector<ChartNote>& notes, const ChartTitles& titles,
                                  const ChartOptions& options) = 0;
};

}  // namespace holvinde
