/*
 * Parses the tone command, checks that --type and --instrument agree, and reads the note in the
 * numbering of the sounding size's recorder type. It then computes the note's sounding frequency
 * at the reference pitch and synthesizes the tone. The tone goes out as a WAV file at
 * kToneSampleRate, either to the path or, for "-", as raw bytes to `out`. Bad arguments return
 * kExitBadInput with one failure line, and a failed write returns kExitFailed. After a file is
 * written, one line with the size's title, the note's caption and the frequency goes to `out`.
 */
#include "cli/ToneCommand.h"

#include <cstdio>
#include <optional>

#include "cli/CliArguments.h"
#include "cli/FailureLine.h"
#include "cli/SoundOptions.h"
#include "core/data/NoteNames.h"
#include "core/sound/RecorderTone.h"
#include "core/sound/SoundingPitch.h"
#include "core/sound/WavFile.h"

namespace holvinde::cli {

namespace {

constexpr const char* kName = "tone";
constexpr const char* kOperands = "NOTE OCTAVE OUT.wav";

struct ToneRequest {
  SoundOptions sound;
};

OptionTable ToneOptions(ToneRequest& request) {
  OptionTable table;
  AddSoundOptions(table, request.sound);
  return table;
}

}  // namespace

int RunToneCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ToneRequest request;
  const auto operands = ParseCommandLine(kName, kOperands, ToneOptions(request), args, err);
  if (!operands) return kExitBadInput;
  const std::string& noteText = (*operands)[0];
  const std::string& octaveText = (*operands)[1];
  const std::string& path = (*operands)[2];
  // The check runs before ChosenSize, so a contradicting pair never picks a size.
  if (auto error = CheckSoundOptions(request.sound)) {
    WriteFailureLine(err, kName, {}, *error);
    return kExitBadInput;
  }
  const InstrumentSize size = request.sound.ChosenSize();
  // The note numbering follows the type of the size that sounds, so --instrument alone also
  // decides how NOTE is read.
  const int type = RecorderTypeOfSize(size);
  const auto note = ParseNote(noteText, type);
  if (!note) {
    WriteFailureLine(err, kName, {}, BadNoteMessage(noteText, type));
    return kExitBadInput;
  }
  // The note is checked before the octave, so when both are bad, the note's message is the one
  // shown.
  const auto octave = ParseOctave(octaveText);
  if (!octave) {
    WriteFailureLine(err, kName, {}, BadOctaveMessage(octaveText));
    return kExitBadInput;
  }

  // The reference pitch is 440 unless --pitch gave a value from 400 to 480.
  const double hertz = SoundingFrequency(size, *note, *octave, request.sound.referencePitch);
  const std::vector<float> tone = SynthesizeRecorderTone(hertz);
  if (path == "-") {
    // The WAV file's bytes and nothing else; RunCli reports a failed write.
    out << EncodeWav(tone, kToneSampleRate);
    // Nothing is written to err here; only the stream's state decides between kExitOk and
    // kExitFailed.
    return out ? kExitOk : kExitFailed;
  }
  const Outcome written = WriteWavFile(path, tone, kToneSampleRate);
  if (!written) {
    WriteFailureLine(err, kName, written);
    return kExitFailed;
  }
  // A default naming with only the type set, with names selected for the octave, gives the caption
  // printed after the file is written.
  NoteNaming naming;
  naming.recorderType = type;
  SelectNoteNames(naming, *octave);
  char frequency[32];
  // Two decimals are kept, so a frequency of 440 prints as "440.00 Hz".
  std::snprintf(frequency, sizeof frequency, "%.2f Hz", hertz);
  out << SizeTitle(size) << ": " << BuildNoteCaption(naming, *note, *octave) << ", " << frequency
      << "\n";
  return kExitOk;
}

CliCommand ToneCommand() {
  return {
      .name = kName,
      .summary = "write the note's recorder tone to a WAV file",
      .operands = kOperands,
      .description =
          "Writes the tone View > Play Note plays: NOTE of OCTAVE at its sounding pitch for "
          "the chosen recorder (--instrument; by default the type's usual size), 1.5 s of a "
          "synthesized recorder-like tone, 16-bit mono 48 kHz WAV. OUT.wav - writes the WAV "
          "file to standard output.\n\n"
          "NOTE is a letter name (F#, Gb, c; H is B) or a number 0-11 from the recorder's "
          "lowest note; OCTAVE is 1, 2 or 3.",
      .options = [] { return DescribeOptions(ToneOptions); },
      .exitFailed = "OUT.wav could not be written",
      .run = RunToneCommand,
  };
}

}  // namespace holvinde::cli
