#pragma once

#include <string>

#include "core/charts/ChartExporter.h"

namespace holvinde {

// Charts of File > Export Chart... through Qt's PDF and SVG painters, which
// live in the chart module (kChartModuleFile) of `moduleDirectory`, the
// program's folder unless given; it is loaded on the first export. Without
// the module the export fails with the chart failure, saying so.
class QtChartExporter : public ChartExporter {
 public:
  QtChartExporter();
  explicit QtChartExporter(std::string moduleDirectory);

  ChartWriteResult Export(const std::string& path, ChartFormat format,
                          const std::vector<ChartNote>& notes, const ChartTitles& titles,
                          const ChartOptions& options) override;

 private:
  std::string moduleDirectory_;
};

}  // namespace holvinde
