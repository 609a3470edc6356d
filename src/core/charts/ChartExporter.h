#pragma once

#include <string>
#include <vector>

#include "core/charts/ChartContent.h"

namespace holvinde {

// Writes a laid-out chart to a file; the window's side supplies it (Qt's
// PDF and SVG painters), tests a recording one.
class ChartExporter {
 public:
  virtual ~ChartExporter() = default;
  // True when the file was written whole; otherwise `error` says why.
  virtual bool Export(const std::string& path, bool svg, const std::vector<ChartNote>& notes,
                      const ChartTitles& titles, const ChartOptions& options,
                      std::string& error) = 0;
};

}  // namespace holvinde
