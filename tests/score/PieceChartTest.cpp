// The chart of a piece is a one-page handout: MuseScore's export of the
// gavotte (seven notes and a trill), each note with its standard fingering
// and the trill with its trill fingering, lays out on one page of A4 and of
// Letter, the notes and then the trill under their headings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../charts/FixedMeasure.h"
#include "core/charts/ChartLayout.h"
#include "core/data/BuiltInFingerings.h"
#include "core/data/FingeringSearch.h"
#include "core/score/PieceChart.h"
#include "core/score/PieceSummary.h"
#include "core/score/ScoreReader.h"

namespace holvinde {
namespace {

const std::string kGavotte =
    std::string(HOLVINDE_SOURCE_DIR) + "/tests/score/musescore/gavotte-musescore.musicxml";

// Whether some text of the page starts with `start`.
bool Starts(const ChartPage& page, const std::string& start) {
  return std::any_of(page.texts.begin(), page.texts.end(),
                     [&](const ChartText& text) { return text.text.rfind(start, 0) == 0; });
}

TEST(PieceChartLayout, GavotteOnOnePageWithEveryNoteAndItsTrill) {
  const ScoreReadResult read = ReadScoreFile(kGavotte);
  ASSERT_TRUE(read.outcome.ok) << read.outcome.message;
  const ScorePart& part = read.score.parts.at(0);
  FingeringTable table;
  FillBuiltIn(table);
  const NoteNaming naming;
  PieceSummary summary = SummarizePart(part, kAltoSize);
  const std::vector<FingeringSearchSet> sets = {
      BuildSearchSet("the built-in chart", table, naming)};
  FindTrillFingerings(summary, sets);
  for (PaperKind paper : {PaperKind::A4, PaperKind::Letter}) {
    SCOPED_TRACE(paper == PaperKind::A4 ? "A4" : "Letter");
    ChartOptions options;
    options.includeAlternates = false;
    options.paper = paper;
    const PieceChart chart = BuildPieceChart(read.score, part, summary, table, naming, true,
                                             options, ChartStaff{kAltoSize, {}});
    ASSERT_EQ(chart.notes.size(), 8u) << "seven notes and a trill";
    const ChartDocument doc =
        LayoutChart(chart.notes, chart.titles, chart.options, testing::FixedMeasure{});
    EXPECT_TRUE(doc.unfitted.empty());
    ASSERT_EQ(doc.pages.size(), 1u);
    const ChartPage& page = doc.pages[0];
    EXPECT_EQ(page.cells.size(), 8u);
    for (const char* name : {"A4 ", "B4 ", "C#5 ", "D5 ", "E5 ", "F#5 ", "G5 ", "E5-F#5"})
      EXPECT_TRUE(Starts(page, name)) << name;
    EXPECT_TRUE(Starts(page, PieceNotesSection(part)));
    EXPECT_TRUE(Starts(page, kPieceTrillsSection));
  }
}

}  // namespace
}  // namespace holvinde
