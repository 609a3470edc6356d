#include "qt/QtChartExporter.h"

#include "qt/ChartWriter.h"

namespace holvinde {

bool QtChartExporter::Export(const std::string& path, bool svg, const std::vector<ChartNote>& notes,
                             const ChartTitles& titles, const ChartOptions& options,
                             std::string& error) {
  const ChartWriteResult result =
      WriteChart(path, svg ? ChartFormat::Svg : ChartFormat::Pdf, notes, titles, options);
  if (!result.ok) error = result.message;
  return result.ok;
}

}  // namespace holvinde
