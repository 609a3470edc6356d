// Speed of the work that grows with the data: loading a large fingering
// file, painting a note with 99 alternates, the All Notes report and saving
// the built-in chart. Run: holvinde-bench [--write-input=PATH] [benchmark flags]
// --write-input writes the generated fingering file to PATH and exits, so
// that other programs can be timed on the same bytes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "GeneratedFingeringFile.h"
#include "core/data/BuiltInFingerings.h"
#include "core/data/FingeringSearch.h"
#include "core/data/NotationParser.h"
#include "core/files/BuiltInDump.h"
#include "core/files/FingeringFileLoader.h"
#include "core/files/ProgramDirectory.h"
#include "core/files/SuppliedSearchSets.h"
#include "core/reports/CreateReport.h"
#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/VectorPicture.h"
#include "core/resources/VectorRenderer.h"
#include "headless/HeadlessServices.h"
#include "headless/HeadlessWindow.h"
#include "platform/Dialog.h"
#include "ui/browser/BrowserState.h"
#include "ui/browser/Panes.h"

namespace holvinde::bench {
namespace {

constexpr int kGeneratedLines = 100000;

const std::string& GeneratedFile() {
  static const std::string file = GenerateFingeringFile(kGeneratedLines);
  return file;
}

// A folder for the files the benchmarks read and write, removed at exit.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "holvinde-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern + "/";
  }
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

const ScratchFolder& Scratch() {
  static const ScratchFolder folder;
  return folder;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();
}

std::int64_t FileSize(const std::string& path) {
  return static_cast<std::int64_t>(std::filesystem::file_size(path));
}

// The generated file as one of the supplied files: no log is written.
void BM_LoadFingeringFile(benchmark::State& state) {
  const std::string& bytes = GeneratedFile();
  WriteFile(Scratch().Path() + "normtril.txt", bytes);
  LoadRequest request;
  request.kind = LoadKind::Normtril;
  request.programDirectory = Scratch().Path();
  FingeringTable table;
  NoteNaming naming;
  LoadedFileState file;
  int errors = 0;
  for (auto _ : state) {
    const LoadResult result = LoadFingeringFile(request, table, naming, file);
    if (!result.outcome.ok) state.SkipWithError("load failed");
    errors = result.errorCount;
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  state.counters["errors"] = errors;
}
BENCHMARK(BM_LoadFingeringFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The generated file through Load External, which also writes the log.
void BM_LoadExternalWithLog(benchmark::State& state) {
  const std::string& bytes = GeneratedFile();
  LoadRequest request;
  request.kind = LoadKind::External;
  request.chosenPath = Scratch().Path() + "picked.txt";
  request.currentDirectory = Scratch().Path();
  WriteFile(request.chosenPath, bytes);
  FingeringTable table;
  NoteNaming naming;
  LoadedFileState file;
  for (auto _ : state) {
    const LoadResult result = LoadFingeringFile(request, table, naming, file);
    if (!result.outcome.ok) state.SkipWithError("load failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  state.counters["log_bytes"] = static_cast<double>(FileSize(Scratch().Path() + "hvdlog.txt"));
}
BENCHMARK(BM_LoadExternalWithLog)->Unit(benchmark::kMillisecond)->UseRealTime();

// The browser's paint on the headless window.
class PaneDialog : public Dialog {
 public:
  PaneDialog(Services& services, BrowserState& state)
      : Dialog(ids::kBrowserTemplate, services), state_(state) {}
  void OnPaint(Canvas& canvas) override { FillPanes(state_, Wnd(), canvas); }

 private:
  BrowserState& state_;
};

// F of octave 1 with a standard fingering and 99 alternates, each a full code
// with a trill finger and an info text with a placeholder; the paint of its
// first page fills all nine panes and the staff.
class NinePanes {
 public:
  explicit NinePanes(int zoom = 100) : window_(BrowserTemplate(), services_) {
    window_.Open(dialog_);
    window_.SetZoom(zoom);
    browser_.note = 0;
    browser_.octave = 0;
    browser_.displayTrill = 1;
    browser_.paneWidth = window_.ControlRect(ids::kPaneTextBox[1]).width;
    browser_.paneHeight = window_.ControlRect(ids::kPaneTextBox[1]).height;
    browser_.widePaneWidth = 2 * browser_.paneWidth + 10;
    SelectNoteNames(browser_.naming, 0);
    browser_.table.Clear();
    for (int position = 0; position <= 99; ++position) {
      browser_.table.SetCode(
          position, position % 2 ? "dc-c-c-c1c-c-o-o-o-o-o-10" : "dc-c-c-5-c-c1c-c-c-c-o-00");
      browser_.table.SetText(position,
                             "Trill %%+00 to %%+01 with the third finger; a little flat.");
    }
    BuildVisibleList(browser_, window_, false);
  }
  bool Ok() const { return browser_.visibleCount == 99; }
  HeadlessWindow& Window() { return window_; }

 private:
  HeadlessServices services_;
  BrowserState browser_;
  PaneDialog dialog_{services_, browser_};
  HeadlessWindow window_;
};

void BM_FillPanes99Alternates(benchmark::State& state) {
  NinePanes panes(static_cast<int>(state.range(0)));
  if (!panes.Ok()) state.SkipWithError("the note does not list 99 alternates");
  std::size_t drawn = 0;
  for (auto _ : state) drawn = panes.Window().Paint().size();
  state.counters["draw_ops"] = static_cast<double>(drawn);
}
// At zoom 100 % and 200 %: the program's paint works in layout pixels, so
// the zoom must cost nothing here.
BENCHMARK(BM_FillPanes99Alternates)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The pictures of that paint (81 pieces and the staff) rendered from their
// descriptions at scale 2, as on a screen of device pixel ratio 2: the whole
// paint (arg 0), or the staff picture alone (arg 1).
void BM_RenderPicturesAtScale2(benchmark::State& state) {
  NinePanes panes;
  if (!panes.Ok()) state.SkipWithError("the note does not list 99 alternates");
  std::vector<int> bitmaps;
  for (const DrawOp& op : panes.Window().Paint()) {
    if (op.kind != DrawOp::Kind::Bitmap) continue;
    const bool staff = op.bitmapId == ids::kStaffPictures[0][0];
    if (state.range(0) == 0 || staff) bitmaps.push_back(op.bitmapId);
  }
  std::size_t pixels = 0;
  for (auto _ : state) {
    pixels = 0;
    for (int id : bitmaps) {
      const auto picture = LoadVectorPicture(id);
      pixels += RenderVectorPicture(*picture, 2.0).pixels.size();
    }
    benchmark::DoNotOptimize(pixels);
  }
  state.counters["pictures"] = static_cast<double>(bitmaps.size());
  state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_RenderPicturesAtScale2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The All Notes report, text (kind 0) or RTF (kind 1), written to a file as
// File > Report... writes it: of the built-in chart (set 0) or of the set
// loaded from the generated file (set 1), which fills far more slots.
void BM_AllNotesReport(benchmark::State& state) {
  FingeringTable table;
  NoteNaming naming;
  ReportBrowserState browser;
  const bool generatedSet = state.range(1) == 1;
  if (generatedSet) {
    WriteFile(Scratch().Path() + "learn.txt", GeneratedFile());
    LoadRequest request;
    request.kind = LoadKind::Learn;
    request.programDirectory = Scratch().Path();
    LoadedFileState file;
    if (!LoadFingeringFile(request, table, naming, file).outcome.ok)
      state.SkipWithError("load failed");
    browser.builtInView = false;
    browser.fileCaption = file.fileCaption;
    browser.readMeAvailable = file.readMeAvailable == 1;
  } else {
    FillBuiltIn(table);
  }
  SelectNoteNames(naming, 0);
  ReportOptions options;
  options.scope = kAllNotes;
  options.kind = static_cast<int>(state.range(0));
  PictureLibrary pictures(GetProgramDirectory());
  const std::string path = Scratch().Path() + (options.kind ? "report.rtf" : "report.txt");
  for (auto _ : state) {
    const Outcome outcome = CreateReport(path, table, browser, naming, options, pictures);
    if (!outcome) state.SkipWithError("report not written");
  }
  state.SetBytesProcessed(state.iterations() * FileSize(path));
  state.SetLabel(std::string(options.kind ? "rtf" : "text") +
                 (generatedSet ? ", generated file's set" : ", built-in chart"));
}
BENCHMARK(BM_AllNotesReport)
    ->ArgsProduct({{kTextReport, kWordprocessorReport}, {0, 1}})
    ->ArgNames({"kind", "set"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// File > Save Built-in: with a file's set on view (0: the chart is filled in
// for the writing and the set put back) or with the chart on view (1).
void BM_SaveBuiltIn(benchmark::State& state) {
  const bool builtInView = state.range(0) == 1;
  FingeringTable live;
  FingeringTable saved;
  FillBuiltIn(live);
  const std::string path = Scratch().Path() + "builtin.txt";
  for (auto _ : state) {
    const Outcome result = SaveBuiltIn(path, live, saved, builtInView);
    if (!result) state.SkipWithError("chart not written");
  }
  state.SetBytesProcessed(state.iterations() * FileSize(path));
  state.SetLabel(builtInView ? "chart on view" : "file on view");
}
BENCHMARK(BM_SaveBuiltIn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sets of Find Fingering with "all sets" checked: the built-in chart and
// the supplied files beside the program, made up to six with the generated
// file's set (every note with up to 99 positions) when fewer files lie there.
std::vector<FingeringSearchSet> AllSearchSets() {
  NoteNaming naming;
  FingeringTable table;
  FillBuiltIn(table);
  std::vector<FingeringSearchSet> sets;
  sets.push_back(BuildSearchSet("Built-in", table, naming));
  for (auto& set : LoadSuppliedSearchSets(GetProgramDirectory(), naming).sets)
    sets.push_back(std::move(set));
  if (sets.size() < 6) {
    const std::string path = Scratch().Path() + "search.txt";
    WriteFile(path, GeneratedFile());
    LoadRequest request;
    request.kind = LoadKind::External;
    request.chosenPath = path;
    request.writeLogFile = false;
    FingeringTable generated;
    NoteNaming fileNaming;
    LoadedFileState file;
    if (!LoadFingeringFile(request, generated, fileNaming, file).outcome.ok)
      std::fprintf(stderr, "generated file not loaded\n");
    while (sets.size() < 6) sets.push_back(BuildSearchSet("generated", generated, naming));
  }
  return sets;
}

// One search over all six sets, as each click in the dialog runs it; the
// queries take turns: a plain fingering, a half-holed one and a trill.
void BM_FindFingeringAllSets(benchmark::State& state) {
  const std::vector<FingeringSearchSet> sets = AllSearchSets();
  std::vector<FingeringPattern> queries;
  for (const char* text : {"0 123 4567", "0 123 45/-", "0 123 45*/-", "- -2- ----"})
    queries.push_back(ReadFingeringNotation(text).pattern);
  std::size_t fingerings = 0;
  std::string perSet;
  for (const auto& set : sets) {
    fingerings += set.fingerings.size();
    perSet += (perSet.empty() ? "" : " ") + set.name + ":" + std::to_string(set.fingerings.size());
  }
  state.SetLabel(perSet);
  std::size_t next = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    const auto matches = FindFingering(sets, queries[next++ % queries.size()]);
    found += matches.size();
    benchmark::DoNotOptimize(matches.data());
  }
  state.counters["sets"] = static_cast<double>(sets.size());
  state.counters["fingerings"] = static_cast<double>(fingerings);
  state.counters["matches"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FindFingeringAllSets)->Unit(benchmark::kMicrosecond);

// Preparing the built-in chart for searching (done once per set).
void BM_BuildSearchSetBuiltIn(benchmark::State& state) {
  FingeringTable table;
  FillBuiltIn(table);
  const NoteNaming naming;
  for (auto _ : state) {
    const FingeringSearchSet set = BuildSearchSet("Built-in", table, naming);
    benchmark::DoNotOptimize(set.fingerings.data());
  }
}
BENCHMARK(BM_BuildSearchSetBuiltIn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace holvinde::bench

int main(int argc, char** argv) {
  constexpr std::string_view kWriteInput = "--write-input=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.substr(0, kWriteInput.size()) == kWriteInput) {
      const std::string path(arg.substr(kWriteInput.size()));
      holvinde::bench::WriteFile(path, holvinde::bench::GeneratedFile());
      std::printf("%s: %d lines\n", path.c_str(), holvinde::bench::kGeneratedLines);
      return 0;
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
