#include "cli/PitchCommand.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "cli/CliArguments.h"
#include "cli/SoundOptions.h"
#include "core/data/NoteNames.h"
#include "core/sound/PitchSegments.h"
#include "core/sound/SoundingPitch.h"
#include "core/sound/WavFile.h"

namespace holvinde::cli {

namespace {

constexpr const char* kUsage =
    "usage: holvinde-cli pitch [--type alto|soprano|bass] "
    "[--instrument sopranino|alto|soprano|tenor|bass] [--pitch HZ] "
    "[--names full|normal|flat|sharp] IN.wav";

struct PitchRequest {
  SoundOptions sound;
  int enharmonicMode = kModeFull;
  std::string path;
};

std::optional<std::string> ParsePitchArguments(const std::vector<std::string>& args,
                                               PitchRequest& request) {
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string error;
    if (TakeSoundOption(args, i, request.sound, error)) {
      if (!error.empty()) return error;
    } else if (args[i] == "--names") {
      if (i + 1 >= args.size()) return "--names needs a value";
      const std::string& value = args[++i];
      const auto mode = ParseEnharmonicMode(value);
      if (!mode) return "unknown names '" + value + "' (full, normal, flat or sharp)";
      request.enharmonicMode = *mode;
    } else if (args[i].size() > 1 && args[i][0] == '-' && args[i][1] == '-') {
      return "unknown option '" + args[i] + "'";
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 1) return kUsage;
  request.path = positional[0];
  return CheckSoundOptions(request.sound);
}

// "1.5 s: A, octave 1, 440.02 Hz, +0.1 cents" or "1.5 s: no pitch".
std::string DescribeSegment(const PitchSegment& segment, const PitchRequest& request,
                            const NoteNaming& naming) {
  char line[160];
  if (!segment.frequency) {
    std::snprintf(line, sizeof line, "%.1f s: no pitch", segment.startSeconds);
    return line;
  }
  const InstrumentSize size = request.sound.ChosenSize();
  const PitchReading reading =
      ReadFrequency(*segment.frequency, size, request.sound.referencePitch);
  const std::string name = ReadingNoteName(naming, reading);
  // No "-0.0": a reading that rounds to zero is in tune.
  const double cents = std::abs(reading.cents) < 0.05 ? 0.0 : reading.cents;
  std::snprintf(line, sizeof line, "%.1f s: %s, octave %d, %.2f Hz, %+.1f cents",
                segment.startSeconds, name.c_str(), reading.octave + 1, *segment.frequency, cents);
  return line;
}

}  // namespace

int RunPitchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  PitchRequest request;
  if (auto error = ParsePitchArguments(args, request)) {
    err << "holvinde-cli pitch: " << *error << "\n";
    return 2;
  }
  const WavReadResult wav = ReadWavFile(request.path);
  if (!wav.outcome) {
    const Outcome& failure = wav.outcome;
    err << "holvinde-cli pitch: " << request.path << ": "
        << (failure.reason ? failure.reason.message() : failure.message) << "\n";
    return 1;
  }
  NoteNaming naming;
  naming.recorderType = RecorderTypeOfSize(request.sound.ChosenSize());
  naming.enharmonicMode = request.enharmonicMode;
  for (const PitchSegment& segment : DetectPitchSegments(wav.samples, wav.sampleRate))
    out << DescribeSegment(segment, request, naming) << "\n";
  return 0;
}

CliCommand PitchCommand() {
  return {"pitch", "print the pitch of a recording, each half second", RunPitchCommand,
          [](std::ostream& out) {
            out << kUsage << "\n\n"
                << "Reads a PCM WAV file and prints, for each half second, the detected note\n"
                   "(in the chosen naming), its octave on the chosen recorder, the frequency\n"
                   "and how many cents it is off, or that no pitch was found.\n\n";
            PrintExitStatusHelp(out, "the file could not be read as WAV");
          }};
}

}  // namespace holvinde::cli
