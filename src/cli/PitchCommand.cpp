/*
 * Implements the pitch command. Options are checked first, then the WAV file is opened and its
 * sample rate checked, then the recording is read block by block through a PitchSegmenter. Each
 * segment the segmenter completes is printed at once by DescribeSegment, using one NoteNaming
 * built from the chosen size's recorder type and the --names mode. A read error found after some
 * lines were printed still returns kExitBadInput, and Finish flushes the last segment only after
 * the whole file was read without error.
 */
#include "cli/PitchCommand.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "cli/CommonOptions.h"
#include "cli/FailureLine.h"
#include "cli/SoundOptions.h"
#include "core/data/NoteNames.h"
#include "core/sound/PitchSegments.h"
#include "core/sound/SoundingPitch.h"
#include "core/sound/WavFile.h"

namespace holvinde::cli {

namespace {

constexpr const char* kName = "pitch";
constexpr const char* kOperands = "IN.wav";

struct PitchRequest {
  SoundOptions sound;
  int enharmonicMode = kModeFull;
};

OptionTable PitchOptions(PitchRequest& request) {
  OptionTable table;
  AddSoundOptions(table, request.sound);
  table.Add(NamesOption(request.enharmonicMode));
  return table;
}

// "1.5 s: A, octave 1, 440.02 Hz, +0.1 cents", "1.5 s: E3, below the range of
// the alto, 164.81 Hz, +0.0 cents" or "1.5 s: no pitch".
std::string DescribeSegment(const PitchSegment& segment, const PitchRequest& request,
                            const NoteNaming& naming) {
  // std::snprintf truncates a longer line to fit these 160 bytes instead of overflowing.
  char line[160];
  if (!segment.frequency) {
    std::snprintf(line, sizeof line, "%.1f s: no pitch", segment.startSeconds);
    return line;
  }
  const InstrumentSize size = request.sound.ChosenSize();
  // The frequency is read against the chosen size and the reference pitch of --pitch, so the same
  // recording can caption differently for another instrument.
  const PitchReading reading =
      ReadFrequency(*segment.frequency, size, request.sound.referencePitch);
  const std::string caption = ReadingCaption(naming, reading, size);
  // No "-0.0": a reading that rounds to zero is in tune.
  const double cents = std::abs(reading.cents) < 0.05 ? 0.0 : reading.cents;
  // %+.1f always prints a sign, e.g. a reading of -0.06 cents prints "-0.1" while -0.04 was set to
  // 0.0 above and prints "+0.0".
  std::snprintf(line, sizeof line, "%.1f s: %s, %.2f Hz, %+.1f cents", segment.startSeconds,
                caption.c_str(), *segment.frequency, cents);
  return line;
}

}  // namespace

int RunPitchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  PitchRequest request;
  const auto operands = ParseCommandLine(kName, kOperands, PitchOptions(request), args, err);
  if (!operands) return kExitBadInput;
  const std::string& path = (*operands)[0];
  if (auto error = CheckSoundOptions(request.sound)) {
    WriteFailureLine(err, kName, {}, *error);
    return kExitBadInput;
  }
  // A recording that cannot be read is an input that cannot be used.
  WavStream wav;
  if (const Outcome opened = wav.Open(path); !opened) {
    WriteFailureLine(err, kName, opened);
    return kExitBadInput;
  }
  const InstrumentSize size = request.sound.ChosenSize();
  // This check needs the opened file's sample rate, so it can only run after Open.
  if (auto problem = CheckAnalysableRate(wav.SampleRate(), size, request.sound.referencePitch)) {
    WriteFailureLine(err, kName, path, *problem);
    return kExitBadInput;
  }
  NoteNaming naming;
  naming.recorderType = RecorderTypeOfSize(size);
  naming.enharmonicMode = request.enharmonicMode;
  // Each half second is printed as soon as it has been read.
  PitchSegmenter segmenter(wav.SampleRate());
  std::vector<PitchSegment> done;
  // done is cleared after each pass, so no segment is printed twice.
  const auto print = [&] {
    for (const PitchSegment& segment : done)
      out << DescribeSegment(segment, request, naming) << "\n";
    done.clear();
  };
  // An empty block ends the loop both at the end of the data and on a read error; Status tells the
  // two apart afterwards.
  for (auto block = wav.NextBlock(); !block.empty(); block = wav.NextBlock()) {
    segmenter.Push(block, done);
    print();
  }
  if (!wav.Status()) {
    WriteFailureLine(err, kName, wav.Status());
    return kExitBadInput;
  }
  // Finish can still add the last, partial segment, which is printed like the rest.
  segmenter.Finish(done);
  print();
  return kExitOk;
}

CliCommand PitchCommand() {
  return {
      .name = kName,
      .summary = "print the pitch of a recording, each half second",
      .operands = kOperands,
      .description =
          "Reads a WAV file (8- to 32-bit PCM or float, any rate and channel count) and "
          "prints, for each half second, the detected note (in the chosen naming), its "
          "octave on the chosen recorder, the frequency and how many cents it is off, or "
          "that no pitch was found:\n\n"
          "  0.0 s: A, octave 1, 440.00 Hz, +0.0 cents",
      .options = [] { return DescribeOptions(PitchOptions); },
      .exitFailed = "the lines could not be written to standard output",
      .exitBadInput =
          "bad arguments, or IN.wav cannot be read, is not a WAV file it can read, or has a sample "
          "rate too low for the instrument's highest note",
      .run = RunPitchCommand,
  };
}

}  // namespace holvinde::cli
