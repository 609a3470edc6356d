// Reading a piece: a generated 200-bar score of four parts (eight notes a
// bar, chords, ties and trills) read from MusicXML and its recorder part
// summarised as the piece panel and `piece --list` show it, with the trill
// fingerings looked up in the built-in chart.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "GeneratedScore.h"
#include "core/data/BuiltInFingerings.h"
#include "core/score/PieceSummary.h"
#include "core/score/ScoreReader.h"

namespace {

using namespace holvinde;

void BM_ReadScoreAndFillPanel(benchmark::State& state) {
  const std::string xml = bench::GeneratedScore(200, 4);
  FingeringTable table;
  FillBuiltIn(table);
  NoteNaming naming;
  const std::vector<FingeringSearchSet> sets = {
      BuildSearchSet("the built-in chart", table, naming)};
  for (auto _ : state) {
    const ScoreReadResult read = ReadScoreBytes(xml);
    if (!read.outcome) state.SkipWithError(read.outcome.message.c_str());
    const std::size_t part = ChosenPart(read.score);
    PieceSummary summary =
        SummarizePart(read.score.parts[part], ChosenSize(read.score.parts[part]));
    FindTrillFingerings(summary, sets);
    benchmark::DoNotOptimize(PieceListing(read.score, part, summary, naming));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_ReadScoreAndFillPanel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
