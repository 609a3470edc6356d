#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace holvinde::cli {

// holvinde-cli pitch [--type alto|soprano|bass]
//                    [--instrument sopranino|alto|soprano|tenor|bass]
//                    [--pitch HZ] [--names full|normal|flat|sharp] IN.wav
// Prints one line for each half second of the recording: its start, then the
// detected note (named as the window names it) and octave of the instrument,
// the frequency and the cents off, or "no pitch". Returns 0, or 2 for bad
// arguments or a file that cannot be read or is not a WAV file we can read.
int RunPitchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The "pitch" entry of the command table.
CliCommand PitchCommand();

}  // namespace holvinde::cli
