#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace holvinde::cli {

// holvinde-cli report [--file FILE] [--type alto|soprano|bass]
//     [--names full|normal|flat|sharp] [--scope note|octave|all] [--note NOTE]
//     [--octave 1-3] [--format text|rtf]
//     [--colors cyan-red|cyan-maroon|gray-red|gray-maroon|black-white]
//     [--no-text] [--no-wrap] [--trill-wording] [--hide-trills] OUT
// Writes the report that File > Report... writes, with the dialog's start
// values unless flags say otherwise, for note F (note 0) of octave 1 of the
// built-in chart or of FILE. Picture libraries come from the program
// directory. Returns 0, 1 when the report could not be written (its picture
// library failed or the file could not be written; an existing file at OUT
// stays as it was), or 2 for bad arguments (one line on err) or a FILE that
// cannot be used. Every failure names its file and the system's reason.
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The same with the picture libraries taken from `programDirectory` (ending
// in '/').
int RunReportCommand(const std::vector<std::string>& args, const std::string& programDirectory,
                     std::ostream& out, std::ostream& err);

}  // namespace holvinde::cli
