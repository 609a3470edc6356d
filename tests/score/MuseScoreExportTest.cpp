// Scores another program wrote: MuseScore 3's MusicXML and .mxl exports of a
// small alto recorder piece (tests/score/musescore/, made by hand as its
// README says) read as the piece was written: its title and composer, the
// one part, the key's sharps, the trill's upper note, the tie and the chord.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/score/PieceSummary.h"
#include "core/score/ScoreReader.h"

namespace holvinde {
namespace {

const std::string kFolder = std::string(HOLVINDE_SOURCE_DIR) + "/tests/score/musescore/";

std::vector<std::string> Names(const std::vector<ScoreNote>& notes) {
  std::vector<std::string> names;
  for (const ScoreNote& note : notes) names.push_back(PitchName(note.pitch) + "@" + note.bar);
  return names;
}

class MuseScoreExport : public ::testing::TestWithParam<const char*> {};

TEST_P(MuseScoreExport, ReadsAsTheHandWrittenPiece) {
  const ScoreReadResult read = ReadScoreFile(kFolder + GetParam());
  ASSERT_TRUE(read.outcome.ok) << read.outcome.message;
  const Score& score = read.score;
  EXPECT_EQ(score.title, "Little Gavotte");
  EXPECT_EQ(score.composer, "H. Testwright");
  ASSERT_EQ(score.parts.size(), 1u);
  const ScorePart& part = score.parts[0];
  EXPECT_EQ(part.name, "Alto Recorder");
  // MuseScore leaves out the instrument sound; the name says recorder.
  EXPECT_TRUE(part.recorder);
  EXPECT_EQ(ChosenSize(part), kAltoSize);
  EXPECT_EQ(part.fifths, 2);
  // The tied F#5 of bars 2-3 once, the chord of bar 4 by its top note, the
  // rest left out.
  EXPECT_EQ(Names(part.notes),
            (std::vector<std::string>{"A4@1", "B4@1", "C#5@1", "D5@1", "E5@2", "F#5@2", "G5@3",
                                      "F#5@3", "E5@3", "F#5@4"}));
  EXPECT_EQ(part.chordBars, (std::vector<std::string>{"4"}));
  // The trill on E5 goes up to F#5, the key's F sharp.
  ASSERT_EQ(part.trills.size(), 1u);
  EXPECT_EQ(PitchName(part.trills[0].lower), "E5");
  EXPECT_EQ(PitchName(part.trills[0].upper), "F#5");
  EXPECT_EQ(part.trills[0].bar, "2");

  const PieceSummary summary = SummarizePart(part, kAltoSize);
  EXPECT_EQ(summary.outOfRange, 0);
  std::vector<std::string> counted;
  for (const PieceNote& note : summary.notes)
    counted.push_back(PitchName(note.written) + " x" + std::to_string(note.count));
  EXPECT_EQ(counted, (std::vector<std::string>{"A4 x1", "B4 x1", "C#5 x1", "D5 x1", "E5 x2",
                                               "F#5 x3", "G5 x1"}));
}

INSTANTIATE_TEST_SUITE_P(Exports, MuseScoreExport,
                         ::testing::Values("gavotte-source.musicxml", "gavotte-musescore.musicxml",
                                           "gavotte-musescore.mxl"));

}  // namespace
}  // namespace holvinde
