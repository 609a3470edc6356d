#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace holvinde::cli {

// holvinde-cli piece [--part N|NAME] [--instrument SIZE] [--list] [--file FILE]
//     [--names ...] [--hide-trills] [--colors ...] [--paper a4|letter]
//     [--no-alternates] [--no-text] [--hole-numbers] [--format pdf|svg] SCORE OUT
// Reads a MusicXML score and writes the chart of what its recorder part
// needs (its notes in pitch order and its trills), or with --list the same
// as text (OUT "-" for standard output). The supplied trill files are taken
// from `programDirectory`. Returns 0, 1 when OUT was not written, 2 for bad
// arguments or a score, part or fingering file that cannot be used.
int RunPieceCommand(const std::vector<std::string>& args, const std::string& programDirectory,
                    std::ostream& out, std::ostream& err);

// The command's entry in holvinde-cli's command table.
CliCommand PieceCommand();

}  // namespace holvinde::cli
