// The real window's full paint, offscreen: the browser at a zoom with nine
// panes and the staff on view (the built-in A#/Bb of octave 1 and its trill
// alternates in the Trills file's place: the standard and eight alternates
// of a generated chart), the program's paint and the window drawn whole.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/resources/ResourceIds.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/app/CFingeringDlg.h"

namespace {

using namespace holvinde;

// A chart whose F of octave 1 has a standard fingering and eight alternates
// with trill fingers: all nine panes show a picture.
std::string NinePaneChart() {
  std::string text = "CNine panes\r\nNfn1\r\nF00dc-c-c-c-c-c-c-c-c-c-o-00\r\n";
  for (int i = 1; i <= 8; ++i)
    text += "F0" + std::to_string(i) + "dc-c-c-c-c1c-c-o-o-o-o-00\r\nITrill " + std::to_string(i) +
            "\r\n";
  return text;
}

void BM_QtFullPaint(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "holvinde_qt_paint_bench";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "normtril.txt", std::ios::binary) << NinePaneChart();
  QtServices services;
  CFingeringDlg dialog(services, StartupEnvironment{dir.string() + "/"});
  QtWindow window(BrowserTemplate());
  window.Open(dialog);
  window.SetZoom(static_cast<int>(state.range(0)));
  window.show();
  QCoreApplication::processEvents();
  dialog.OnCommand(ids::kQuickLoadButtons[1]);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    window.Invalidate();
    QCoreApplication::processEvents();  // the program's paint
    window.repaint();                   // every control, the pictures and the staff
  }
  state.counters["draw_ops"] = static_cast<double>(window.LastPaint().size());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_QtFullPaint)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
