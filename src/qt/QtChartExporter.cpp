#include "qt/QtChartExporter.h"

#include "qt/ChartWriter.h"

namespace holvinde {

ChartWriteResult QtChartExporter::Export(const std::string& path, ChartFormat format,
                                         const std::vector<ChartNote>& notes,
                                         const ChartTitles& titles, const ChartOptions& options) {
  return WriteChart({path, format, notes, titles, options});
}

}  // namespace holvinde
