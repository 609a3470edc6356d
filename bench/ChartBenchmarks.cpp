// Printed charts of the built-in set: layout and painting to PDF and SVG,
// with Qt on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "GeneratedFingeringFile.h"
#include "GeneratedScore.h"
#include "core/charts/ChartContent.h"
#include "core/data/BuiltInFingerings.h"
#include "core/data/RecorderTypeName.h"
#include "core/files/FingeringFileLoader.h"
#include "core/score/PieceChart.h"
#include "core/score/ScoreReader.h"
#include "qt/ChartWriter.h"

namespace {

using namespace holvinde;

// Each iteration builds the chart content from the built-in table and then writes it. The timing
// therefore covers both layout and painting. The chart is titled with the built-in caption and the
// alto's type name.
void WriteBuiltInChart(benchmark::State& state, int scope, ChartFormat format) {
  FingeringTable table;
  FillBuiltIn(table);
  NoteNaming naming;
  SelectNoteNames(naming, 0);
  ChartOptions options;
  options.scope = scope;
  // One fixed file per format is overwritten by every iteration and removed once timing ends.
  const std::string path =
      std::string("/tmp/holvinde-bench-chart") + (format == ChartFormat::Svg ? ".svg" : ".pdf");
  for (auto _ : state) {
    const std::vector<ChartNote> notes = BuildChartContent(table, naming, true, options);
    const ChartWriteResult result =
        WriteChart({path, format, notes, {"BuiltIn Fingerings", RecorderTypeName(kAlto)}, options});
    // A failed write skips the benchmark with the writer's own message as the reason.
    if (!result.outcome) state.SkipWithError(result.outcome.message.c_str());
  }
  std::remove(path.c_str());
}

// The three scope benchmarks differ only in scope and format: all octaves and the overview go to
// PDF, and one octave goes to SVG.
void BM_ChartAllOctavesPdf(benchmark::State& state) {
  WriteBuiltInChart(state, kChartAll, ChartFormat::Pdf);
}
BENCHMARK(BM_ChartAllOctavesPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChartOverviewPdf(benchmark::State& state) {
  WriteBuiltInChart(state, kChartOverview, ChartFormat::Pdf);
}
BENCHMARK(BM_ChartOverviewPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChartOctaveSvg(benchmark::State& state) {
  WriteBuiltInChart(state, kChartOctave, ChartFormat::Svg);
}
BENCHMARK(BM_ChartOctaveSvg)->Unit(benchmark::kMillisecond)->UseRealTime();

// The chart of a piece: the generated 200-bar, four-part score's recorder
// part, its notes and trills with the built-in fingerings, read, laid out
// and written to PDF.
void BM_PieceChartPdf(benchmark::State& state) {
  // The score's XML is generated once, outside the timing: 200 bars in four parts.
  const std::string xml = bench::GeneratedScore(200, 4);
  FingeringTable table;
  FillBuiltIn(table);
  NoteNaming naming;
  // Trill fingerings are looked up in this single set, made from the built-in chart.
  const std::vector<FingeringSearchSet> sets = {
      BuildSearchSet("the built-in chart", table, naming)};
  const std::string path = "/tmp/holvinde-bench-piece.pdf";
  for (auto _ : state) {
    // Reading the XML sits inside the loop, so the timing covers parsing, choosing the part and
    // size, summarizing, trill lookup, layout and writing.
    const ScoreReadResult read = ReadScoreBytes(xml);
    const ScorePart& part = read.score.parts[ChosenPart(read.score)];
    PieceSummary summary = SummarizePart(part, ChosenSize(part));
    // This runs on the summary before the summary is handed to BuildPieceChart.
    FindTrillFingerings(summary, sets);
    const PieceChart chart = BuildPieceChart(read.score, part, summary, table, naming, true,
                                             ChartOptions{}, ChartStaff{});
    const ChartWriteResult result =
        WriteChart({path, ChartFormat::Pdf, chart.notes, chart.titles, chart.options});
    if (!result.outcome) state.SkipWithError(result.outcome.message.c_str());
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_PieceChartPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The chart of all octaves of the generated 100,000-line file's set (many
// alternates with long texts), PDF (`0`) or SVG (`1`); the file is loaded
// once, outside the timing.
void BM_ChartGeneratedFile(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "holvinde-bench-chart-file";
  std::filesystem::create_directories(folder);
  // Generating and writing the 100,000-line file happens once, before the loop.
  std::ofstream(folder / "normtril.txt", std::ios::binary) << bench::GenerateFingeringFile(100000);
  LoadRequest request;
  request.kind = LoadKind::Normtril;
  request.programDirectory = folder.string() + "/";
  FingeringTable table;
  NoteNaming naming;
  LoadedFileState file;
  // When the load fails, the benchmark returns before its loop, so nothing is timed.
  if (!LoadFingeringFile(request, table, naming, file).outcome.ok) {
    state.SkipWithError("the generated file did not load");
    return;
  }
  SelectNoteNames(naming, 0);
  ChartOptions options;
  options.scope = kChartAll;
  const bool svg = state.range(0) == 1;
  const std::string path = (folder / (svg ? "chart.svg" : "chart.pdf")).string();
  int pages = 0;
  for (auto _ : state) {
    // Content is rebuilt every iteration from the loaded table. The titles use the file's caption
    // and the recorder type held in the naming.
    const std::vector<ChartNote> notes = BuildChartContent(table, naming, true, options);
    const ChartWriteResult result =
        WriteChart({path,
                    svg ? ChartFormat::Svg : ChartFormat::Pdf,
                    notes,
                    {file.fileCaption, RecorderTypeName(naming.recorderType)},
                    options});
    if (!result.outcome) state.SkipWithError(result.outcome.message.c_str());
    // Only the last iteration's page count is kept for the counter.
    pages = result.pages;
  }
  state.counters["pages"] = pages;
  // The size is read from the last chart written, before the folder and everything in it are
  // removed.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ChartGeneratedFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // The platform must be chosen before the QGuiApplication is constructed; the offscreen platform
  // lets the charts be painted without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A Qt GUI application object has to exist before Qt's painting to PDF or SVG can be used.
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
