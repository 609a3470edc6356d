#pragma once

#include "core/charts/ChartExporter.h"

namespace holvinde {

// Charts of File > Export Chart... through Qt's PDF and SVG painters.
class QtChartExporter : public ChartExporter {
 public:
  bool Export(const std::string& path, bool svg, const std::vector<ChartNote>& notes,
              const ChartTitles& titles, const ChartOptions& options, std::string& error) override;
};

}  // namespace holvinde
