// Printed charts of the built-in set: layout and painting to PDF and SVG,
// with Qt on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "core/charts/ChartContent.h"
#include "core/data/BuiltInFingerings.h"
#include "core/data/RecorderTypeName.h"
#include "qt/ChartWriter.h"

namespace {

using namespace holvinde;

void WriteBuiltInChart(benchmark::State& state, int scope, ChartFormat format) {
  FingeringTable table;
  FillBuiltIn(table);
  NoteNaming naming;
  SelectNoteNames(naming, 0);
  ChartOptions options;
  options.scope = scope;
  const std::string path =
      std::string("/tmp/holvinde-bench-chart") + (format == ChartFormat::Svg ? ".svg" : ".pdf");
  for (auto _ : state) {
    const std::vector<ChartNote> notes = BuildChartContent(table, naming, true, options);
    const ChartWriteResult result =
        WriteChart(path, format, notes, {"BuiltIn Fingerings", RecorderTypeName(kAlto)}, options);
    if (!result.outcome) state.SkipWithError(result.outcome.message.c_str());
  }
  std::remove(path.c_str());
}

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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
