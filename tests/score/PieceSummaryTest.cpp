// What a part needs of the chart: its notes in pitch order with counts,
// bars and chart notes for the instrument size, the notes out of range and
// the sizes that hold the part, and its trills with their fingerings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScoreFixtures.h"
#include "core/data/BuiltInFingerings.h"
#include "core/files/SuppliedSearchSets.h"
#include "core/score/PieceSummary.h"
#include "core/score/ScoreReader.h"

namespace holvinde {
namespace {

using test::Key;
using test::Measure;
using test::Note;
using test::OnePart;

// Reads MusicXML built by the shared fixtures with ReadScoreBytes, summarizes one part for an
// instrument size and checks the result. It checks the written notes, sorted by pitch, with their
// counts and bars and a chart position of note and octave counted from the size's lowest note,
// plus the notes out of range and the sizes whose range holds the part. Other tests check which
// part is chosen from a score. Trill tests load the supplied search sets from the dist folder and
// check the fingerings FindTrillFingerings assigns, and the last test checks the text PieceListing
// writes.
const std::string kTrillMark = "<notations><ornaments><trill-mark/></ornaments></notations>";
// Marks the part as sounding an octave above its written notes.
const std::string kSopranoOctave =
    "<attributes><transpose><octave-change>1</octave-change></transpose></attributes>";

// A failed read is reported as a test failure, yet the score is still returned to the caller.
Score Read(const std::string& xml) {
  ScoreReadResult read = ReadScoreBytes(xml);
  EXPECT_TRUE(read.outcome.ok) << read.outcome.message;
  return std::move(read.score);
}

std::vector<std::string> WrittenNames(const PieceSummary& summary) {
  std::vector<std::string> names;
  for (const PieceNote& note : summary.notes) names.push_back(PitchName(note.written));
  return names;
}

TEST(PieceSummary, NotesInPitchOrderWithCountsBarsAndChartNotes) {
  const Score score =
      Read(OnePart(Measure(1, Note("A4") + Note("F4") + Note("A4")) +
                   Measure(2, Note("Bb4") + Note("F4")) + Measure(3, Note("A4") + Note("C4"))));
  const PieceSummary summary = SummarizePart(score.parts[0], kAltoSize);
  EXPECT_EQ(WrittenNames(summary), (std::vector<std::string>{"C4", "F4", "A4", "Bb4"}));
  ASSERT_EQ(summary.notes.size(), 4u);
  // C4 lies below the alto's F4.
  EXPECT_FALSE(summary.notes[0].chart);
  // Chart positions are semitones above the alto's lowest written note F4: F4 is {0, 0}, A4 four
  // above is {4, 0} and Bb4 {5, 0}, while C4 below has none and counts as out of range.
  EXPECT_EQ(summary.notes[1].chart, (PieceChartNote{0, 0}));
  EXPECT_EQ(summary.notes[1].count, 2);
  EXPECT_EQ(summary.notes[1].bars, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(summary.notes[2].chart, (PieceChartNote{4, 0}));
  // A4 sounds twice in bar 1 and once in bar 3, so its count is 3 and each bar is listed once.
  EXPECT_EQ(summary.notes[2].count, 3);
  EXPECT_EQ(summary.notes[2].bars, (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(summary.notes[3].chart, (PieceChartNote{5, 0}));
  EXPECT_EQ(summary.outOfRange, 1);
  // C4 to Bb4 sounding: the tenor's range (C4 up) holds it all, and the
  // bass's (F3 up).
  EXPECT_EQ(summary.fittingSizes, (std::vector<InstrumentSize>{kTenor, kBassSize}));
  // ChartNotesOf keeps only notes that have a chart position, so C4 is missing.
  EXPECT_EQ(ChartNotesOf(summary), (std::vector<PieceChartNote>{{0, 0}, {4, 0}, {5, 0}}));
}

TEST(PieceSummary, SopranoPartWrittenAnOctaveBelowItsSound) {
  const Score score = Read(OnePart(
      Measure(1, kSopranoOctave + Note("C4") + Note("G5") + Note("B6")), "Soprano Recorder"));
  ASSERT_EQ(score.parts[0].size, kSopranoSize);
  const PieceSummary summary = SummarizePart(score.parts[0], ChosenSize(score.parts[0]));
  EXPECT_EQ(summary.size, kSopranoSize);
  // Sounding C5, G6, B7: written as the soprano's staff writes them.
  EXPECT_EQ(WrittenNames(summary), (std::vector<std::string>{"C4", "G5", "B6"}));
  // Counted from written C4, G5 is 19 semitones up, which is note 7 of octave 1, and B6 is 35 up,
  // which is note 11 of octave 2.
  EXPECT_EQ(ChartNotesOf(summary), (std::vector<PieceChartNote>{{0, 0}, {7, 1}, {11, 2}}));
  EXPECT_EQ(summary.outOfRange, 0);
  // Without its octave the same notes are out of the soprano's range below.
  const Score unshifted = Read(OnePart(Measure(1, Note("C4") + Note("G5")), "Soprano Recorder"));
  const PieceSummary low = SummarizePart(unshifted.parts[0], kSopranoSize);
  // Sounding C4 lies below the soprano while G5 is in range, so one note is out.
  EXPECT_EQ(low.outOfRange, 1);
}

struct SizeCase {
  std::string notes;
  InstrumentSize chosen;
  std::vector<InstrumentSize> fitting;
};

class PieceSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PieceSizes, SizeOfAnUnnamedPartAndTheSizesThatHoldIt) {
  const SizeCase& c = GetParam();
  const Score score = Read(OnePart(Measure(1, c.notes), "Melody"));
  // A part named Melody is not taken for a recorder, so its size comes from its notes.
  EXPECT_FALSE(score.parts[0].recorder);
  EXPECT_EQ(ChosenSize(score.parts[0]), c.chosen);
  EXPECT_EQ(SummarizePart(score.parts[0], c.chosen).fittingSizes, c.fitting);
}

// In these cases alto is chosen whenever it holds the notes, as for G4 to C5 where tenor and bass
// fit too. Otherwise the first size in the fitting list is chosen, and alto when no size fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PieceSizes,
    ::testing::Values(SizeCase{Note("F4") + Note("E7"), kAltoSize, {kAltoSize}},
                      SizeCase{Note("G4") + Note("C5"), kAltoSize, {kAltoSize, kTenor, kBassSize}},
                      SizeCase{Note("C5") + Note("B7"), kSopranoSize, {kSopranoSize}},
                      SizeCase{Note("C4") + Note("F4"), kTenor, {kTenor, kBassSize}},
                      SizeCase{Note("F6") + Note("E8"), kSopranino, {kSopranino}},
                      SizeCase{Note("F3") + Note("E4"), kBassSize, {kBassSize}},
                      // Nothing holds three octaves and more: the alto is taken.
                      SizeCase{Note("C2") + Note("C8"), kAltoSize, {}}));

TEST(PieceSummary, ChosenPartIsTheRecorderElseTheFirst) {
  const Score withRecorder = Read(
      test::PartwiseScore({{"P1", "Harpsichord", "", Measure(1, Note("C4"))},
                           {"P2", "Violin", "", Measure(1, Note("G4"))},
                           {"P3", "Flute", "wind.flutes.recorder.tenor", Measure(1, Note("C5"))}}));
  // P3 is picked for its recorder sound although it is named Flute; with no recorder part, the
  // first part is taken.
  EXPECT_EQ(ChosenPart(withRecorder), 2u);
  const Score without = Read(test::PartwiseScore(
      {{"P1", "Violin", "", Measure(1, Note("G4"))}, {"P2", "Cello", "", Measure(1, Note("C3"))}}));
  EXPECT_EQ(ChosenPart(without), 0u);
}

class PieceTrillFingerings : public ::testing::Test {
 protected:
  void SetUp() override {
    NoteNaming naming;
    naming.recorderType = kAlto;
    // The naming is set to alto before loading, and the first supplied set must be normtril.txt.
    supplied_ = LoadSuppliedSearchSets(std::string(HOLVINDE_SOURCE_DIR) + "/dist/", naming);
    ASSERT_FALSE(supplied_.sets.empty());
    ASSERT_EQ(supplied_.sets[0].name, "normtril.txt");
  }
  SuppliedSearchSets supplied_;
};

TEST_F(PieceTrillFingerings, EachTrillGetsAFingeringThatMovesBetweenItsNotes) {
  // Alto: F4-G4 a whole tone, A4-Bb4 a semitone, E7 to F7 beyond the chart.
  const Score score = Read(OnePart(Measure(1, Key(-1) + Note("F4", kTrillMark) +
                                                  Note("A4", kTrillMark) + Note("E7", kTrillMark)) +
                                   Measure(2, Note("F4", kTrillMark))));
  PieceSummary summary = SummarizePart(score.parts[0], kAltoSize);
  // F4 trilled in bars 1 and 2 makes one trill with both bars, so four trill marks give three
  // trills.
  ASSERT_EQ(summary.trills.size(), 3u);
  EXPECT_EQ(summary.trills[0].bars, (std::vector<std::string>{"1", "2"}));
  FindTrillFingerings(summary, supplied_.sets);
  // Only the first two trills are checked, because E7-F7 lies beyond the chart.
  for (int t = 0; t < 2; ++t) {
    const PieceTrill& trill = summary.trills[static_cast<std::size_t>(t)];
    SCOPED_TRACE(PitchName(trill.lower));
    ASSERT_TRUE(trill.fingering);
    // The fingering's trill fingers move between the two notes.
    const FingeringSearchSet& set =
        supplied_.sets[static_cast<std::size_t>(trill.fingering->setIndex)];
    bool found = false;
    for (const IndexedFingering& f : set.fingerings) {
      if (f.slot != trill.fingering->slot) continue;
      found = true;
      // Semitones are numbered octave * 12 + note. The fingering is shown at one note of the
      // trill, and otherNoteOffset must lead to the other note, in either direction.
      const int shown = f.octave * 12 + f.note;
      const int lower = trill.lowerChart->octave * 12 + trill.lowerChart->note;
      const int upper = trill.upperChart->octave * 12 + trill.upperChart->note;
      EXPECT_TRUE((shown == lower && shown + f.otherNoteOffset == upper) ||
                  (shown == upper && shown + f.otherNoteOffset == lower));
      EXPECT_NE(f.trillMask, 0u);
    }
    EXPECT_TRUE(found);
    // The code must hold a trill digit after its first, visibility letter, as in c1 for a trilled
    // hole.
    EXPECT_NE(trill.fingering->code.find_first_of("12", 1), std::string::npos);
  }
  EXPECT_FALSE(summary.trills[2].upperChart);
  EXPECT_FALSE(summary.trills[2].fingering);

  // Without sets there is none, and the listing says so.
  FindTrillFingerings(summary, {});
  // An empty list of sets clears the fingering found earlier.
  EXPECT_FALSE(summary.trills[0].fingering);
  NoteNaming naming;
  const std::string listing = PieceListing(score, 0, summary, naming);
  // The listing names each trill by its notes and bars and tells why it has no fingering.
  EXPECT_NE(listing.find("  F4-G4 (bars 1, 2): no trill fingering in the chart\n"),
            std::string::npos)
      << listing;
  EXPECT_NE(listing.find("  E7-F7 (bar 1): outside the alto's range\n"), std::string::npos)
      << listing;
}

TEST_F(PieceTrillFingerings, PlainFingeringsAreNoTrillFingerings) {
  // The built-in set alone: a fingering found must be a trill fingering;
  // a pair no set lists stays without one.
  FingeringTable table;
  FillBuiltIn(table);
  NoteNaming naming;
  const std::vector<FingeringSearchSet> sets = {BuildSearchSet("Built-in", table, naming)};
  const Score score = Read(OnePart(Measure(1, Note("F4", kTrillMark) + Note("F#4", kTrillMark))));
  PieceSummary summary = SummarizePart(score.parts[0], kAltoSize);
  FindTrillFingerings(summary, sets);
  // F4-F#4 may find no fingering in the built-in set; only a fingering that is found must carry a
  // trill digit.
  for (const PieceTrill& trill : summary.trills) {
    if (trill.fingering) {
      EXPECT_NE(trill.fingering->code.find_first_of("12", 1), std::string::npos);
    }
  }
}

TEST(PieceListing, NamesThePieceItsPartsNotesRangesAndChords) {
  const Score score = Read(
      test::PartwiseScore({{"P1", "Piano", "", Measure(1, Note("C4"))},
                           {"P2", "Alto Recorder", "",
                            Measure(1, Note("F4") + Note("A4", {}, "<chord/>") + Note("D4")) +
                                Measure(2, Note("F4") + Note("G#4"))}},
                          "<work><work-title>Minuet</work-title></work><identification><creator "
                          "type=\"composer\">Anon.</creator></identification>"));
  // P2 has no sound given, so its name makes it the recorder part, at index 1.
  const std::size_t part = ChosenPart(score);
  ASSERT_EQ(part, 1u);
  const PieceSummary summary = SummarizePart(score.parts[part], ChosenSize(score.parts[part]));
  NoteNaming naming;
  const std::string listing = PieceListing(score, part, summary, naming);
  // F4 with its chord note A4 in bar 1 counts as A4 only, so F4 is listed once, for bar 2. D4 lies
  // below the alto, so tenor and bass are the sizes that hold D4 to A4.
  const std::vector<std::string> lines = {
      "Title: Minuet\n",
      "Composer: Anon.\n",
      "  1. Piano: 1 note\n",
      "  2. Alto Recorder (alto recorder): 4 notes - shown\n",
      "Instrument: Alto recorder in F\n",
      "  D4    outside the alto's range       1 time     bar 1\n",
      "  F4    F, octave 1                    1 time     bar 2\n",
      "  G#4   G#/Ab, octave 1                1 time     bar 2\n",
      "  A4    A, octave 1                    1 time     bar 1\n",
      "Outside the alto's range: 1 note\n",
      "Sizes whose range holds the whole part: tenor, bass\n",
      "Chords (their top note counted): bar 1\n",
      "Trills: none\n"};
  for (const std::string& line : lines)
    EXPECT_NE(listing.find(line), std::string::npos) << line << listing;
}

}  // namespace
}  // namespace holvinde
