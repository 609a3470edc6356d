/*
 * Tests the facts tied to each recorder size and the conversion between chart positions and
 * sounding frequencies. A position is a note index counted up from the fingering type's lowest
 * note (F for alto and bass types, C for soprano types) plus an octave. SoundingFrequency turns a
 * position into hertz from the size's lowest MIDI note and a reference pitch for A. ReadFrequency
 * turns hertz back into the nearest position, with the remainder in cents.
 */
#include <gtest/gtest.h>

#include "core/data/NoteNames.h"
#include "core/sound/InstrumentSize.h"
#include "core/sound/SoundingPitch.h"

namespace holvinde {
namespace {

struct SizeCase {
  InstrumentSize size;
  int type;
  const char* keyword;
  const char* title;
  int lowestMidi;
  bool octaveMark;
};

// Sopranino and alto share the alto fingering type, and soprano and tenor share the soprano type.
// Their lowest notes are MIDI 77 (F5), 65 (F4), 72 (C5), 60 (C4) and 53 (F3); octaveMark is set
// for sopranino and soprano only.
const SizeCase kCases[] = {
    {kSopranino, kAlto, "sopranino", "Sopranino recorder in F", 77, true},
    {kAltoSize, kAlto, "alto", "Alto recorder in F", 65, false},
    {kSopranoSize, kSoprano, "soprano", "Soprano recorder in C", 72, true},
    {kTenor, kSoprano, "tenor", "Tenor recorder in C", 60, false},
    {kBassSize, kBass, "bass", "Bass recorder in F", 53, false},
};

TEST(InstrumentSize, FactsOfEachSize) {
  for (const SizeCase& c : kCases) {
    SCOPED_TRACE(c.keyword);
    EXPECT_EQ(RecorderTypeOfSize(c.size), c.type);
    EXPECT_EQ(SizeKeyword(c.size), c.keyword);
    EXPECT_EQ(SizeTitle(c.size), c.title);
    EXPECT_EQ(LowestSoundingMidiNote(c.size), c.lowestMidi);
    EXPECT_EQ(StaffSoundsOctaveHigher(c.size), c.octaveMark);
    EXPECT_EQ(ParseSizeKeyword(c.keyword), c.size);
    // The lowest note names the type's lowest note: F or C.
    EXPECT_EQ((c.lowestMidi % 12), c.type == kSoprano ? 0 : 5);
  }
  // Keywords match regardless of case but must match whole: a trailing blank, an empty string or
  // an unknown name gives nullopt.
  EXPECT_EQ(ParseSizeKeyword("TENOR"), kTenor);
  EXPECT_EQ(ParseSizeKeyword("tenor "), std::nullopt);
  EXPECT_EQ(ParseSizeKeyword(""), std::nullopt);
  EXPECT_EQ(ParseSizeKeyword("garklein"), std::nullopt);
}

TEST(InstrumentSize, SizesStayWithinTheirFingeringSystem) {
  EXPECT_EQ(SizesOfType(kAlto), (std::vector<InstrumentSize>{kSopranino, kAltoSize}));
  EXPECT_EQ(SizesOfType(kSoprano), (std::vector<InstrumentSize>{kSopranoSize, kTenor}));
  EXPECT_EQ(SizesOfType(kBass), (std::vector<InstrumentSize>{kBassSize}));
  // A size already of the requested type is kept. Otherwise the result is the size named after the
  // type, so tenor asked for alto gives kAltoSize, not kSopranino.
  EXPECT_EQ(SizeForType(kTenor, kSoprano), kTenor);
  EXPECT_EQ(SizeForType(kTenor, kAlto), kAltoSize);
  EXPECT_EQ(SizeForType(kSopranino, kSoprano), kSopranoSize);
  EXPECT_EQ(SizeForType(kSopranino, kBass), kBassSize);
  EXPECT_EQ(SizeForType(kSopranino, kAlto), kSopranino);
}

TEST(SoundingPitch, ChartNotesSoundAtTheirSizesPitch) {
  struct Case {
    InstrumentSize size;
    int note, octave;
    double reference, hertz;
  };
  // Frequency is the reference times 2^((MIDI note − 69) / 12). For the last case, 77 + 11 + 24 =
  // 112, which is 43 semitones above A, so 466 × 2^(43/12) ≈ 5585.69.
  const Case cases[] = {
      {kAltoSize, 4, 0, 440, 440.0},  // A of octave 1 on the alto is A4
      {kAltoSize, 4, 0, 415, 415.0},
      {kSopranoSize, 9, 0, 440, 880.0},  // A of octave 1 on the soprano is A5
      {kTenor, 9, 0, 440, 440.0},
      {kSopranino, 4, 0, 440, 880.0},
      {kBassSize, 4, 0, 440, 220.0},
      {kAltoSize, 0, 0, 440, 349.228},    // F4
      {kTenor, 0, 0, 440, 261.626},       // C4
      {kSopranino, 11, 2, 466, 5585.69},  // the highest note at the highest pitch
  };
  for (const Case& c : cases)
    EXPECT_NEAR(SoundingFrequency(c.size, c.note, c.octave, c.reference), c.hertz, 0.01)
        << SizeKeyword(c.size) << " " << c.note << " " << c.octave;
}

TEST(SoundingPitch, FrequencyReadsAsNoteOctaveAndCents) {
  struct Case {
    double hertz;
    InstrumentSize size;
    double reference;
    int note, octave;
    double cents;
  };
  // Readings round to the nearest semitone and give the rest in cents. 440 Hz on the soprano is 3
  // semitones below C5, hence octave -1. 440 against 415 is 101.27 cents above A, so Bb (note 5)
  // plus 1.27. 349.228 × 0.97 is 52.73 cents below F4, so E (note 11, octave -1) plus 47.27.
  const Case cases[] = {
      {440.0, kAltoSize, 440, 4, 0, 0.0},
      {440.0, kTenor, 440, 9, 0, 0.0},
      {440.0, kSopranoSize, 440, 9, -1, 0.0},  // below the soprano's range
      {880.0, kSopranoSize, 440, 9, 0, 0.0},
      {440.0, kAltoSize, 415, 5, 0, 1.27},  // A4 at 440 is a Bb at baroque pitch
      {445.0, kAltoSize, 440, 4, 0, 19.56},
      {430.0, kAltoSize, 440, 4, 0, -39.80},
      {349.228 * 0.97, kAltoSize, 440, 11, -1, 47.27},  // E below F4, sharp
      {4 * 440.0, kAltoSize, 440, 4, 2, 0.0},
      {8 * 440.0, kAltoSize, 440, 4, 3, 0.0},  // above octave 3
  };
  for (const Case& c : cases) {
    const PitchReading r = ReadFrequency(c.hertz, c.size, c.reference);
    EXPECT_EQ(r.note, c.note) << c.hertz;
    EXPECT_EQ(r.octave, c.octave) << c.hertz;
    EXPECT_NEAR(r.cents, c.cents, 0.05) << c.hertz;
  }
}

TEST(SoundingPitch, ReadingNamesFollowTheNamingMode) {
  NoteNaming naming;
  naming.recorderType = kSoprano;
  naming.enharmonicMode = kModeFlat;
  PitchReading reading{10, 0, 0};  // Bb on a C instrument
  EXPECT_EQ(ReadingNoteName(naming, reading), "Bb");
  naming.enharmonicMode = kModeSharp;
  EXPECT_EQ(ReadingNoteName(naming, reading), "A#");
  naming.enharmonicMode = kModeFull;
  naming.recorderType = kAlto;
  reading.note = 5;  // Bb counted from F
  EXPECT_EQ(ReadingNoteName(naming, reading), "A#/Bb");

  // Custom names apply within the chart's octaves only.
  naming.customNames = 1;
  // Indexed here by octave, then by note, matching the reading's octave 1 and note 5.
  naming.customNoteNames[1][5] = "Bes";
  reading.octave = 1;
  EXPECT_EQ(ReadingNoteName(naming, reading), "Bes");
  reading.octave = 4;
  EXPECT_EQ(ReadingNoteName(naming, reading), "A#/Bb");
}

TEST(SoundingPitch, OfferedReferencePitches) {
  // Only a fixed set of reference pitches is offered; nearby values such as 441 and 432, zero and
  // negatives are refused.
  for (int hertz : {440, 442, 415, 466, 430}) EXPECT_TRUE(IsOfferedReferencePitch(hertz));
  for (int hertz : {0, 441, 432, -440}) EXPECT_FALSE(IsOfferedReferencePitch(hertz));
}

}  // namespace
}  // namespace holvinde
