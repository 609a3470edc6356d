/*
 * Exercises the tone command, which writes a synthesised recorder note to a WAV file, and the
 * pitch command, which reads a WAV file and names the note heard in each half second. Tone's
 * output is checked by reading it back with ReadWavFile and measuring it with DetectPitchSegments,
 * so the writing and measuring code check each other. RunCommand calls either command with
 * captured streams, and the fixture's TempFolder holds every file. Status 2 marks unusable input
 * or arguments and 1 marks failed work, with each failure giving exactly one line on the error
 * stream.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "TempFolder.h"
#include "cli/PitchCommand.h"
#include "cli/ToneCommand.h"
#include "core/sound/PitchSegments.h"
#include "core/sound/RecorderTone.h"
#include "core/sound/WavFile.h"

namespace holvinde::cli {
namespace {

struct RunResult {
  int code;
  std::string out, err;
};

template <typename Command>
RunResult RunCommand(Command command, std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = command(args, out, err);
  return {code, out.str(), err.str()};
}

class SoundCommands : public ::testing::Test {
 protected:
  // PathOf gives the full path of a name inside the temporary folder.
  std::string Path(const char* name) const { return folder_.PathOf(name); }

  test::TempFolder folder_;
};

TEST_F(SoundCommands, ToneSoundsAtTheInstrumentsPitch) {
  struct Case {
    std::vector<std::string> options;
    const char* note;
    const char* octave;
    double hertz;
  };
  // Alto A in octave one is 440 Hz, and --pitch moves that reference. A soprano sounds an octave
  // above, the tenor matches the alto's octave, and the bass instrument with type bass gives F at
  // 174.614 Hz, two octaves below the sopranino's 698.456. For the last case, E in octave 3 is 31
  // semitones above that A.
  const Case cases[] = {
      {{"--type", "alto"}, "A", "1", 440.0},
      {{"--type", "alto", "--pitch", "415"}, "A", "1", 415.0},
      {{"--type", "soprano"}, "A", "1", 880.0},
      {{"--instrument", "tenor"}, "A", "1", 440.0},
      {{"--instrument", "sopranino"}, "F", "1", 698.456},
      {{"--instrument", "bass", "--type", "bass"}, "F", "1", 174.614},
      {{"--pitch", "466"}, "E", "3", 466.0 * std::exp2(31.0 / 12)},  // E7 at high pitch
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.options;
    // Note, octave and output file come after the options.
    args.insert(args.end(), {c.note, c.octave, Path("t.wav")});
    const RunResult r = RunCommand(RunToneCommand, args);
    ASSERT_EQ(r.code, 0) << r.err;
    const WavReadResult wav = ReadWavFile(Path("t.wav"));
    ASSERT_TRUE(wav.outcome.ok) << wav.outcome.message;
    EXPECT_EQ(wav.sampleRate, 48000);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    // 72000 samples at 48000 Hz is 1.5 seconds, which the detector splits into three half-second
    // segments, each of which must be within half a hertz of the expected frequency.
    EXPECT_EQ(wav.samples.size(), 72000u);
    const auto segments = DetectPitchSegments(wav.samples, wav.sampleRate);
    ASSERT_EQ(segments.size(), 3u);
    for (const PitchSegment& segment : segments) {
      ASSERT_TRUE(segment.frequency.has_value()) << r.out;
      EXPECT_NEAR(*segment.frequency, c.hertz, 0.5) << r.out;
    }
  }
}

TEST_F(SoundCommands, ToneNamesWhatItWrote) {
  const RunResult r =
      RunCommand(RunToneCommand, {"--instrument", "tenor", "Bb", "2", Path("t.wav")});
  ASSERT_EQ(r.code, 0) << r.err;
  // For a tenor in C, with A in octave one at 440 Hz, A#/Bb in octave two is 13 semitones higher:
  // 440 × 2^(13/12) ≈ 932.33 Hz.
  EXPECT_EQ(r.out, "Tenor recorder in C: A#/Bb, octave 2, 932.33 Hz\n");
}

TEST_F(SoundCommands, PitchNamesEachHalfSecond) {
  ASSERT_EQ(RunCommand(RunToneCommand, {"--type", "alto", "A", "1", Path("a.wav")}).code, 0);
  // The tone written above is read back, and each half second gets a line with time, note,
  // frequency and deviation in cents.
  RunResult r = RunCommand(RunPitchCommand, {Path("a.wav")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "0.0 s: A, octave 1, 440.00 Hz, +0.0 cents\n"
            "0.5 s: A, octave 1, 440.00 Hz, +0.0 cents\n"
            "1.0 s: A, octave 1, 440.00 Hz, +0.0 cents\n");
  // The same sound on a soprano is below its first octave; at baroque pitch a Bb, sharp.
  r = RunCommand(RunPitchCommand,
                 {"--type", "soprano", "--pitch", "415", "--names", "flat", Path("a.wav")});
  ASSERT_EQ(r.code, 0) << r.err;
  // Against A at 415 Hz, 440 Hz is 1200 × log2(440/415) ≈ 101.3 cents up: one semitone to Bb plus
  // 1.3 cents. Below the soprano's range the name carries an octave number, Bb4, in place of a
  // chart octave.
  EXPECT_NE(r.out.find("0.5 s: Bb4, below the range of the soprano, 440.00 Hz, +1.3 cents\n"),
            std::string::npos)
      << r.out;
}

TEST_F(SoundCommands, PitchReportsSilence) {
  // 30000 samples at 48000 Hz is 0.625 seconds, and the partial second half second still gets its
  // own line.
  ASSERT_TRUE(WriteWavFile(Path("quiet.wav"), std::vector<float>(30000, 0.0f), 48000).ok);
  const RunResult r = RunCommand(RunPitchCommand, {Path("quiet.wav")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "0.0 s: no pitch\n0.5 s: no pitch\n");
}

// A mono WAV file of 32-bit float samples.
std::string FloatWav(const std::vector<float>& samples, std::uint32_t rate) {
  // Little-endian byte writers for the RIFF header fields.
  auto u16 = [](std::uint32_t v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; };
  auto u32 = [&](std::uint32_t v) { return u16(v & 0xFFFF) + u16(v >> 16); };
  std::string data(samples.size() * 4, '\0');
  // The floats' raw in-memory bytes, four per sample.
  std::memcpy(data.data(), samples.data(), data.size());
  // The fmt chunk has 16 bytes: format tag 3 (IEEE float), one channel, the rate, a byte rate of
  // rate × 4, block align 4 and 32 bits. The data chunk with its byte count follows.
  const std::string body = "WAVEfmt " + u32(16) + u16(3) + u16(1) + u32(rate) + u32(rate * 4) +
                           u16(4) + u16(32) + "data" +
                           u32(static_cast<std::uint32_t>(data.size())) + data;
  // The RIFF size counts everything after itself: WAVE plus both chunks.
  return "RIFF" + u32(static_cast<std::uint32_t>(body.size())) + body;
}

// One second of the recorder tone at the rate.
std::vector<float> Tone(double hertz, int rate) {
  // Only length and rate change; every other field keeps ToneShape's default.
  ToneShape shape;
  shape.seconds = 1.0;
  shape.sampleRate = rate;
  return SynthesizeRecorderTone(hertz, shape);
}

// What `pitch` makes of recordings at any rate, of notes outside the
// instrument's range and of samples that are no sound, and the rates it
// refuses: each with its exit status and output.
TEST_F(SoundCommands, PitchReadsEveryRateOrRefusesIt) {
  // 1e38 is close to float's maximum; these samples, like the loud sine, must be reported as no
  // pitch with status 0.
  std::vector<float> huge(48000, 1e38f);
  std::vector<float> loudSine(48000);
  // 440 Hz at 48 kHz, scaled to an amplitude of 1e19.
  for (std::size_t i = 0; i < loudSine.size(); ++i)
    loudSine[i] = static_cast<float>(1e19 * std::sin(2 * std::numbers::pi * 440 * i / 48000.0));
  struct Case {
    const char* what;
    std::string wav;
    std::vector<std::string> options;
    int code;
    std::string out;
    const char* err;  // part of the one failure line; empty for none
  };
  // Rates run from 1 kHz to 768 kHz. The soprano case is refused because 8000 Hz is below 9878 Hz,
  // which is 2.5 times its highest note of 3951.07 Hz, rounded up. The alto's highest E at 2637.02
  // Hz needs about 6593 Hz, so 8 kHz is accepted.
  const Case cases[] = {
      {"the bass's lowest F at 192 kHz",
       EncodeWav(Tone(174.614, 192000), 192000),
       {"--instrument", "bass"},
       0,
       "0.0 s: F, octave 1, 174.61 Hz, +0.0 cents\n0.5 s: F, octave 1, 174.61 Hz, +0.0 cents\n",
       ""},
      {"the alto's A at 768 kHz",
       EncodeWav(Tone(440, 768000), 768000),
       {},
       0,
       "0.0 s: A, octave 1, 440.00 Hz, +0.0 cents\n0.5 s: A, octave 1, 440.00 Hz, +0.0 cents\n",
       ""},
      {"the alto's highest E at 8 kHz",
       EncodeWav(Tone(2637.02, 8000), 8000),
       {},
       0,
       // 0.01 Hz is 0.007 cents at 2637 Hz
       "0.0 s: E, octave 3, 2637.02 Hz, +0.0 cents\n0.5 s: E, octave 3, 2637.03 Hz, +0.0 cents\n",
       ""},
      {"below the alto",
       EncodeWav(Tone(220, 44100), 44100),
       {},
       0,
       "0.0 s: A3, below the range of the alto, 220.00 Hz, +0.0 cents\n"
       "0.5 s: A3, below the range of the alto, 220.00 Hz, +0.0 cents\n",
       ""},
      {"the soprano at 8 kHz",
       EncodeWav(Tone(880, 8000), 8000),
       {"--type", "soprano"},
       2,
       "",
       "sample rate 8000 Hz is too low for the soprano: its highest note, 3951.07 Hz, needs a "
       "rate of 9878 Hz or more"},
      {"440 Hz at 1000 Hz",
       EncodeWav(Tone(440, 1000), 1000),
       {},
       2,
       "",
       "sample rate 1000 Hz is too low for the alto"},
      {"float samples of 1e38",
       FloatWav(huge, 48000),
       {},
       0,
       "0.0 s: no pitch\n0.5 s: no pitch\n",
       ""},
      {"a float sine of amplitude 1e19",
       FloatWav(loudSine, 48000),
       {},
       0,
       "0.0 s: no pitch\n0.5 s: no pitch\n",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Write returns the full path of the file it wrote; each case overwrites in.wav.
    const std::string path = folder_.Write("in.wav", c.wav);
    std::vector<std::string> args = c.options;
    args.push_back(path);
    const RunResult r = RunCommand(RunPitchCommand, args);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.out, c.out);
    // An empty err marks a success case.
    if (*c.err == '\0') {
      EXPECT_EQ(r.err, "");
    } else {
      // The failure line starts with the command name and the input path.
      EXPECT_EQ(r.err.rfind("holvinde-cli pitch: " + path + ": ", 0), 0u) << r.err;
      EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
  }
}

TEST_F(SoundCommands, FilesThatCannotBeReadOrWritten) {
  // Text that is not RIFF data, a folder and a named pipe, all named .wav.
  std::ofstream(Path("text.wav")) << "not a sound";
  std::filesystem::create_directory(Path("folder.wav"));
  // mkfifo creates a named pipe, which pitch must refuse as not a regular file.
  ASSERT_EQ(mkfifo(Path("fifo.wav").c_str(), 0600), 0);
  struct Case {
    int (*command)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    std::vector<std::string> args;
    int code;  // 2: an input that cannot be used; 1: the work failed
    const char* message;
  };
  // Tone failing on an output folder that does not exist is failed work (1), while every
  // unreadable input to pitch is status 2.
  const Case cases[] = {
      {RunPitchCommand, {Path("missing.wav")}, 2, "No such file or directory"},
      {RunPitchCommand, {Path("text.wav")}, 2, "not a WAV file"},
      {RunPitchCommand, {Path("folder.wav")}, 2, "cannot open the file - Is a directory"},
      {RunPitchCommand,
       {Path("fifo.wav")},
       2,
       "cannot open the file - not a regular file (a device, pipe or socket)"},
      {RunToneCommand, {"A", "1", Path("no-dir/a.wav")}, 1, "cannot create the file"},
  };
  for (const Case& c : cases) {
    const RunResult r = RunCommand(c.command, c.args);
    EXPECT_EQ(r.code, c.code) << c.args.back();
    // Failures print nothing on standard output.
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST_F(SoundCommands, BadArgumentsExitWithTwoAndOneLine) {
  const std::string out = Path("x.wav");
  // Missing arguments, a bad note or octave, an unknown type or instrument, tenor paired with type
  // alto, a pitch out of range, a pitch with the letter O in place of a zero, an option without
  // its value and an unknown option.
  const std::vector<std::vector<std::string>> badTone = {
      {},
      {"A", "1"},
      {"Q", "1", out},
      {"A", "4", out},
      {"--type", "tenor", "A", "1", out},
      {"--instrument", "garklein", "A", "1", out},
      {"--instrument", "tenor", "--type", "alto", "A", "1", out},
      {"--pitch", "1000", "A", "1", out},
      {"--pitch", "44O", "A", "1", out},
      {"--pitch"},
      {"--loud", "A", "1", out},
  };
  for (const auto& args : badTone) {
    const RunResult r = RunCommand(RunToneCommand, args);
    EXPECT_EQ(r.code, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // None of the refused tone calls may create the output file.
  EXPECT_FALSE(std::filesystem::exists(out));
  // Two input paths, german names, --names without a value and the tenor type are all refused by
  // pitch.
  const std::vector<std::vector<std::string>> badPitch = {{},
                                                          {"a.wav", "b.wav"},
                                                          {"--names", "german", "a.wav"},
                                                          {"--names"},
                                                          {"--type", "tenor", "a.wav"}};
  for (const auto& args : badPitch) {
    const RunResult r = RunCommand(RunPitchCommand, args);
    EXPECT_EQ(r.code, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
}  // namespace holvinde::cli
