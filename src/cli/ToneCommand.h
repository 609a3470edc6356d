#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace holvinde::cli {

// holvinde-cli tone [--type alto|soprano|bass]
//                   [--instrument sopranino|alto|soprano|tenor|bass]
//                   [--pitch HZ] NOTE OCTAVE OUT.wav
// Writes the tone that Play sounds for the note: 1.5 s of the recorder-like
// tone at the note's sounding pitch, 16-bit mono 48 kHz. Prints the note and
// its frequency; OUT.wav "-" writes the WAV file's bytes to `out` instead.
// Returns 0, 1 when the file cannot be written, 2 for bad arguments (one line
// on err).
int RunToneCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The "tone" entry of the command table.
CliCommand ToneCommand();

}  // namespace holvinde::cli
