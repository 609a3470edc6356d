#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "cli/PitchCommand.h"
#include "cli/ToneCommand.h"
#include "core/sound/PitchSegments.h"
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
    args.insert(args.end(), {c.note, c.octave, Path("t.wav")});
    const RunResult r = RunCommand(RunToneCommand, args);
    ASSERT_EQ(r.code, 0) << r.err;
    const WavReadResult wav = ReadWavFile(Path("t.wav"));
    ASSERT_TRUE(wav.outcome.ok) << wav.outcome.message;
    EXPECT_EQ(wav.sampleRate, 48000);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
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
  EXPECT_EQ(r.out, "Tenor recorder in C: A#/Bb, octave 2, 932.33 Hz\n");
}

TEST_F(SoundCommands, PitchNamesEachHalfSecond) {
  ASSERT_EQ(RunCommand(RunToneCommand, {"--type", "alto", "A", "1", Path("a.wav")}).code, 0);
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
  EXPECT_NE(r.out.find("0.5 s: Bb, octave 0, 440.00 Hz, +1.3 cents\n"), std::string::npos) << r.out;
}

TEST_F(SoundCommands, PitchReportsSilence) {
  ASSERT_TRUE(WriteWavFile(Path("quiet.wav"), std::vector<float>(30000, 0.0f), 48000).ok);
  const RunResult r = RunCommand(RunPitchCommand, {Path("quiet.wav")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "0.0 s: no pitch\n0.5 s: no pitch\n");
}

TEST_F(SoundCommands, FilesThatCannotBeReadOrWritten) {
  std::ofstream(Path("text.wav")) << "not a sound";
  struct Case {
    int (*command)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    std::vector<std::string> args;
    int code;  // 2: an input that cannot be used; 1: the work failed
    const char* message;
  };
  const Case cases[] = {
      {RunPitchCommand, {Path("missing.wav")}, 2, "No such file or directory"},
      {RunPitchCommand, {Path("text.wav")}, 2, "not a WAV file"},
      {RunToneCommand, {"A", "1", Path("no-dir/a.wav")}, 1, "cannot create the file"},
  };
  for (const Case& c : cases) {
    const RunResult r = RunCommand(c.command, c.args);
    EXPECT_EQ(r.code, c.code) << c.args.back();
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST_F(SoundCommands, BadArgumentsExitWithTwoAndOneLine) {
  const std::string out = Path("x.wav");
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
  EXPECT_FALSE(std::filesystem::exists(out));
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
