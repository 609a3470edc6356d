#include "cli/ToneCommand.h"

#include <cstdio>
#include <optional>

#include "cli/CliArguments.h"
#include "cli/SoundOptions.h"
#include "core/data/NoteNames.h"
#include "core/sound/RecorderTone.h"
#include "core/sound/SoundingPitch.h"
#include "core/sound/WavFile.h"

namespace holvinde::cli {

namespace {

constexpr const char* kUsage =
    "usage: holvinde-cli tone [--type alto|soprano|bass] "
    "[--instrument sopranino|alto|soprano|tenor|bass] [--pitch HZ] NOTE OCTAVE OUT.wav";

struct ToneRequest {
  SoundOptions sound;
  std::string note;
  std::string octave;
  std::string path;
};

std::optional<std::string> ParseToneArguments(const std::vector<std::string>& args,
                                              ToneRequest& request) {
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string error;
    if (TakeSoundOption(args, i, request.sound, error)) {
      if (!error.empty()) return error;
    } else if (args[i].size() > 1 && args[i][0] == '-' && args[i][1] == '-') {
      return "unknown option '" + args[i] + "'";
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 3) return kUsage;
  request.note = positional[0];
  request.octave = positional[1];
  request.path = positional[2];
  return CheckSoundOptions(request.sound);
}

}  // namespace

int RunToneCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ToneRequest request;
  if (auto error = ParseToneArguments(args, request)) {
    err << "holvinde-cli tone: " << *error << "\n";
    return 2;
  }
  const InstrumentSize size = request.sound.ChosenSize();
  const int type = RecorderTypeOfSize(size);
  const auto note = ParseNote(request.note, type);
  if (!note) {
    err << "holvinde-cli tone: bad note '" << request.note
        << "' (a name such as F# or Gb, or 0-11)\n";
    return 2;
  }
  const auto octave = ParseOctave(request.octave);
  if (!octave) {
    err << "holvinde-cli tone: bad octave '" << request.octave << "' (1, 2 or 3)\n";
    return 2;
  }

  const double hertz = SoundingFrequency(size, *note, *octave, request.sound.referencePitch);
  const Outcome written =
      WriteWavFile(request.path, SynthesizeRecorderTone(hertz), kToneSampleRate);
  if (!written) {
    err << "holvinde-cli tone: " << request.path << ": " << written.message;
    if (written.reason) err << " (" << written.reason.message() << ")";
    err << "\n";
    return 1;
  }
  NoteNaming naming;
  naming.recorderType = type;
  SelectNoteNames(naming, *octave);
  char frequency[32];
  std::snprintf(frequency, sizeof frequency, "%.2f Hz", hertz);
  out << SizeTitle(size) << ": " << BuildNoteCaption(naming, *note, *octave) << ", " << frequency
      << "\n";
  return 0;
}

CliCommand ToneCommand() {
  return {"tone", "write the note's recorder tone to a WAV file", RunToneCommand,
          [](std::ostream& out) {
            out << kUsage << "\n\n"
                << "Writes the tone View > Play Note plays: NOTE of OCTAVE at its sounding pitch\n"
                   "for the chosen recorder (--instrument; by default the type's usual size),\n"
                   "1.5 s of a synthesized recorder-like tone, 16-bit mono 48 kHz WAV.\n"
                   "--pitch sets the pitch of A (default 440; 415 baroque, 466, 442, 430).\n\n";
            PrintExitStatusHelp(out, "OUT.wav could not be written");
          }};
}

}  // namespace holvinde::cli
