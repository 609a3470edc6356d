#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SynthSignals.h"
#include "core/sound/AnalysisResampler.h"
#include "core/sound/PitchSegments.h"
#include "core/sound/RecorderTone.h"
#include "core/sound/SoundingPitch.h"

namespace holvinde {
namespace {

using test::CentsBetween;

constexpr int kRates[] = {8000, 11025, 22050, 44100, 48000, 96000, 192000, 384000, 768000};

// The one pitch of a short recorder tone at the rate, as `pitch` reads it.
std::optional<double> ReadTone(double hertz, int rate) {
  ToneShape shape;
  shape.seconds = 0.4;
  shape.sampleRate = rate;
  const auto tone = SynthesizeRecorderTone(hertz, shape);
  const auto segments = DetectPitchSegments(tone, rate, 0.4);
  if (segments.size() != 1) return std::nullopt;
  return segments[0].frequency;
}

// The lowest and highest note of every size at every rate: read to the cent
// and named as the chart names them, or the rate refused because the
// recording cannot hold the size's highest notes.
TEST(PitchSegments, LowestAndHighestNoteOfEverySizeAtEveryRate) {
  for (int s = 0; s < kInstrumentSizeCount; ++s) {
    const auto size = static_cast<InstrumentSize>(s);
    NoteNaming naming;
    naming.recorderType = RecorderTypeOfSize(size);
    const bool cSystem = naming.recorderType == kSoprano;
    for (int rate : kRates) {
      const auto refusal = CheckAnalysableRate(rate, size, 440);
      const bool tooLow = (rate == 8000 && (size == kSopranoSize || size == kSopranino)) ||
                          (rate == 11025 && size == kSopranino);
      ASSERT_EQ(refusal.has_value(), tooLow) << SizeKeyword(size) << " at " << rate;
      if (tooLow) continue;
      for (const auto& [note, octave, caption] :
           {std::tuple{0, 0, cSystem ? "C, octave 1" : "F, octave 1"},
            std::tuple{11, 2, cSystem ? "B, octave 3" : "E, octave 3"}}) {
        SCOPED_TRACE(SizeKeyword(size) + " " + caption + " at " + std::to_string(rate));
        const double hertz = SoundingFrequency(size, note, octave, 440);
        const auto found = ReadTone(hertz, rate);
        ASSERT_TRUE(found.has_value());
        EXPECT_NEAR(CentsBetween(*found, hertz), 0.0, 2.0);
        EXPECT_EQ(ReadingCaption(naming, ReadFrequency(*found, size, 440), size), caption);
      }
    }
  }
}

TEST(PitchSegments, RatesTooLowForTheHighestNotesAreRefusedWithTheReason) {
  struct Case {
    int rate;
    InstrumentSize size;
    double reference;
    const char* message;  // empty when the rate is fine
  };
  const Case cases[] = {
      {8000, kSopranoSize, 440,
       "sample rate 8000 Hz is too low for the soprano: its highest note, 3951.07 Hz, needs a "
       "rate of 9878 Hz or more"},
      {11025, kSopranino, 466,
       "sample rate 11025 Hz is too low for the sopranino: its highest note, 5585.69 Hz, needs a "
       "rate of 13965 Hz or more"},
      {1000, kBassSize, 440,
       "sample rate 1000 Hz is too low for the bass: its highest note, 1318.51 Hz, needs a rate "
       "of 3297 Hz or more"},
      {8000, kAltoSize, 480, ""},  // 2877 Hz, just within 0.4 of the rate
      {7190, kAltoSize, 480,
       "sample rate 7190 Hz is too low for the alto: its highest note, 2876.75 Hz, needs a rate "
       "of 7192 Hz or more"},
      {9878, kSopranoSize, 440, ""},
  };
  for (const Case& c : cases) {
    const auto refusal = CheckAnalysableRate(c.rate, c.size, c.reference);
    EXPECT_EQ(refusal.value_or(""), c.message) << c.rate;
  }
}

// The resampler keeps the level and the time of a tone: a sine in the
// passband comes out as the same sine, at output sample m the input's
// sample m * down / up.
TEST(AnalysisResampler, KeepsTheToneAndItsTime) {
  struct Case {
    int rate, up, down;
  };
  const Case cases[] = {{8000, 6, 1},   {11025, 4, 1}, {22050, 2, 1},  {31999, 2, 1},
                        {32000, 1, 1},  {44100, 1, 1}, {48000, 1, 1},  {71999, 1, 1},
                        {72000, 1, 2},  {96000, 1, 2}, {192000, 1, 4}, {384000, 1, 8},
                        {768000, 1, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    AnalysisResampler resampler(c.rate);
    EXPECT_EQ(resampler.Up(), c.up);
    EXPECT_EQ(resampler.Down(), c.down);
    const double hertz = 0.3 * std::min(c.rate, 48000);
    const auto sine = test::Sine(hertz, 0.05, 0.5, c.rate);
    // In pieces of odd sizes, as a file is read.
    std::vector<float> out;
    for (std::size_t at = 0; at < sine.size(); at += 777)
      resampler.Push(std::span(sine).subspan(at, std::min<std::size_t>(777, sine.size() - at)),
                     out);
    resampler.Finish(out);
    ASSERT_EQ(out.size(), (sine.size() * c.up + c.down - 1) / c.down);
    const double outRate = resampler.OutputRate();
    double worst = 0;
    // Away from the ends, where the filter sees the silence around the input.
    for (std::size_t m = out.size() / 4; m < out.size() * 3 / 4; ++m) {
      const double expected = 0.5 * std::sin(2 * std::numbers::pi * hertz * m / outRate);
      worst = std::max(worst, std::abs(out[m] - expected));
    }
    EXPECT_LT(worst, 0.002);
  }
}

// A tone above half the output rate is filtered out, not folded onto a
// false lower tone.
TEST(AnalysisResampler, TonesAboveTheNewNyquistAreRemoved) {
  AnalysisResampler resampler(192000);
  const auto sine = test::Sine(40000, 0.05, 0.5, 192000);  // would fold to 8 kHz
  std::vector<float> out;
  resampler.Push(sine, out);
  resampler.Finish(out);
  EXPECT_LT(test::Rms(std::vector<float>(out.begin() + 200, out.end() - 200)), 0.5 * 1e-3);
}

// Fed in pieces of any size, the segmenter gives what it gives on the whole.
TEST(PitchSegments, StreamingGivesTheSameAsTheWhole) {
  for (int rate : {11025, 48000, 192000}) {
    SCOPED_TRACE(rate);
    ToneShape shape;
    shape.seconds = 1.3;
    shape.sampleRate = rate;
    auto signal = SynthesizeRecorderTone(392.0, shape);
    signal.insert(signal.end(), static_cast<std::size_t>(rate / 3), 0.0f);
    const auto whole = DetectPitchSegments(signal, rate);
    ASSERT_EQ(whole.size(), 4u);
    EXPECT_TRUE(whole[0].frequency.has_value());
    EXPECT_FALSE(whole[3].frequency.has_value());
    for (std::size_t piece : {1u, 333u, 4096u}) {
      PitchSegmenter segmenter(rate);
      std::vector<PitchSegment> streamed;
      for (std::size_t at = 0; at < signal.size(); at += piece) {
        const std::size_t before = streamed.size();
        segmenter.Push(std::span(signal).subspan(at, std::min(piece, signal.size() - at)),
                       streamed);
        // A stretch is handed out once the frames starting in it are read.
        if (streamed.size() > before) {
          EXPECT_LT(static_cast<double>(streamed.size() - 1) * 0.5 * rate,
                    static_cast<double>(at + piece));
        }
        if (piece == 1 && at > 20000) break;  // one sample at a time is slow
      }
      if (piece == 1) continue;
      segmenter.Finish(streamed);
      ASSERT_EQ(streamed.size(), whole.size()) << piece;
      for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(streamed[i].startSeconds, whole[i].startSeconds);
        EXPECT_EQ(streamed[i].frequency, whole[i].frequency) << piece << " " << i;
      }
    }
  }
}

// Readings outside the instrument's three octaves name the sounding note in
// scientific pitch and say on which side of the range it lies.
TEST(SoundingPitch, NotesOutsideTheRangeSayWhere) {
  struct Case {
    double hertz;
    InstrumentSize size;
    double reference;
    int mode;
    const char* caption;
  };
  const Case cases[] = {
      {440.0, kAltoSize, 440, kModeFull, "A, octave 1"},
      {349.23, kAltoSize, 440, kModeFull, "F, octave 1"},
      {329.63, kAltoSize, 440, kModeFull, "E4, below the range of the alto"},
      {220.0, kAltoSize, 440, kModeFull, "A3, below the range of the alto"},
      {440.0, kSopranoSize, 415, kModeFlat, "Bb4, below the range of the soprano"},
      {466.16, kSopranoSize, 440, kModeFull, "A#4/Bb4, below the range of the soprano"},
      {174.61, kBassSize, 440, kModeFull, "F, octave 1"},
      {82.41, kBassSize, 440, kModeSharp, "E2, below the range of the bass"},
      {65.41, kTenor, 440, kModeFull, "C2, below the range of the tenor"},
      {2637.02, kAltoSize, 440, kModeFull, "E, octave 3"},
      {2793.83, kAltoSize, 440, kModeFull, "F7, above the range of the alto"},
      {4434.92, kSopranoSize, 440, kModeNormal, "C#8, above the range of the soprano"},
      {5587.65, kSopranino, 440, kModeFull, "F8, above the range of the sopranino"},
  };
  for (const Case& c : cases) {
    NoteNaming naming;
    naming.recorderType = RecorderTypeOfSize(c.size);
    naming.enharmonicMode = c.mode;
    const PitchReading reading = ReadFrequency(c.hertz, c.size, c.reference);
    EXPECT_EQ(ReadingCaption(naming, reading, c.size), c.caption) << c.hertz;
    EXPECT_EQ(ReadingInRange(reading), std::string(c.caption).find("range") == std::string::npos)
        << c.hertz;
  }
}

}  // namespace
}  // namespace holvinde
