/*
 * Forwards chart exports to the write function of a separately loaded chart module. The default
 * constructor looks for that module in the program directory.
 */
#include "qt/QtChartExporter.h"

#include <utility>

#include "core/files/ProgramDirectory.h"
#include "core/files/ProgramModule.h"
#include "qt/ChartWriter.h"

namespace holvinde {

QtChartExporter::QtChartExporter() : QtChartExporter(GetProgramDirectory()) {}

QtChartExporter::QtChartExporter(std::string moduleDirectory)
    : moduleDirectory_(std::move(moduleDirectory)) {}

ChartWriteResult QtChartExporter::Export(const std::string& path, ChartFormat format,
                                         const std::vector<ChartNote>& notes,
                                         const ChartTitles& titles, const ChartOptions& options) {
  // The module function is looked up on every export.
  const ModuleFunction writeChart =
      FindModuleFunction(moduleDirectory_, kChartModuleFile, kWriteChartFunction);
  // If the lookup fails, the failure outcome gives the module's path and the reason it could not
  // be loaded.
  if (!writeChart)
    return {Outcome::Failure(
        "the chart module cannot be loaded (" + writeChart.path + ": " + writeChart.reason + ")",
        path)};
  // The arguments are passed to the module's function as one aggregate.
  return writeChart.As<WriteChartFunction>()({path, format, notes, titles, options});
}

}  // namespace holvinde
