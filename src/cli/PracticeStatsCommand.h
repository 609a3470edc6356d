#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace holvinde::cli {

// holvinde-cli practice-stats [--names ...] [FILE]
// Prints the practice progress of View > Practice... as a table, one note a
// line, weakest first within each recorder type and exercise. FILE defaults
// to holvinde-practice.txt in `programDirectory`. Returns 0, 1 when the
// table could not be written, or 2 for bad arguments or a file that cannot
// be read (missing, no regular file, unreadable).
int RunPracticeStatsCommand(const std::vector<std::string>& args,
                            const std::string& programDirectory, std::ostream& out,
                            std::ostream& err);

// The command's entry in holvinde-cli's command table.
CliCommand PracticeStatsCommand();

}  // namespace holvinde::cli
