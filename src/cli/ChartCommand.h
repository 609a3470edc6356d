#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace holvinde::cli {

// holvinde-cli chart [--file FILE] [--type ...] [--names ...] [--hide-trills]
//     [--scope octave|all|overview] [--octave N] [--colors ...]
//     [--paper a4|letter] [--no-alternates] [--no-text] [--hole-numbers]
//     [--notes NOTES] [--format pdf|svg] OUT
// Writes a printable fingering chart as PDF or SVG (by --format or OUT's
// extension). Needs a QGuiApplication. Returns 0, 1 when the chart was not
// written, 2 for bad arguments or a FILE that cannot be read.
int RunChartCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The command's entry in holvinde-cli's command table; it starts Qt (on
// the offscreen platform when no display is set) only when it runs.
CliCommand ChartCommand();

}  // namespace holvinde::cli
