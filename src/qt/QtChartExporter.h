#pragma once

#include "core/charts/ChartExporter.h"

namespace holvinde {

// Charts of File > Export Chart... through Qt's PDF and SVG painters.
class QtChartExporter : public ChartExporter {
 public:
  ChartWriteResult Export(const std::string& path, ChartFormat format,
                          const std::vector<ChartNote>& notes, const ChartTitles& titles,
                          const ChartOptions& options) override;
};

}  // namespace holvinde
