#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace holvinde::cli {

// holvinde-cli pitch [--type alto|soprano|bass]
//                    [--instrument sopranino|alto|soprano|tenor|bass]
//                    [--pitch HZ] [--names full|normal|flat|sharp] IN.wav
// Prints one line for each half second of the recording as it reads it: its
// start, then the detected note (named as the window names it) and octave of
// the instrument, or a note outside its range by its sounding pitch ("A3,
// below the range of the alto"), the frequency and the cents off, or "no
// pitch". Returns 0, or 2 for bad arguments, a file that cannot be read or is
// not a WAV file we can read, or a sample rate too low for the instrument's
// highest notes.
int RunPitchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The "pitch" entry of the command table.
CliCommand PitchCommand();

}  // namespace holvinde::cli
