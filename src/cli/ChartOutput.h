#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "cli/OptionTable.h"
#include "core/charts/ChartOptions.h"
#include "qt/ChartWriter.h"

namespace holvinde::cli {

// The options every chart command takes for what its pages show: colours,
// paper, --no-alternates, --no-text and --hole-numbers.
void AddChartPageOptions(OptionTable& table, ChartOptions& options,
                         std::optional<PaperKind>& paper);

// The format of the chart file OUT: `format` when --format gave one, else by
// OUT's extension (.pdf, .svg). Sets `format`, or returns why it cannot be
// chosen (OUT is "-", or an unknown extension). `otherChoice` names what else
// the command can write instead of a chart ("--list for text"), or is empty.
std::optional<std::string> ChooseChartFormat(const std::string& outPath,
                                             std::optional<ChartFormat>& format,
                                             std::string_view otherChoice = {});

// Writes the chart through the chart module (loaded now, so holvinde-cli
// starts without Qt) and says "Chart written to OUT (N pages)" on `out`.
// Returns the command's exit status; failures are reported on `err`.
int WriteChartFile(const char* command, const ChartRequest& request, std::ostream& out,
                   std::ostream& err);

}  // namespace holvinde::cli
