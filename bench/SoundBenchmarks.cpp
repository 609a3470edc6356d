// Speed of the sound work: the pitch detector on one frame (the tuner runs it
// every 512 samples, 10.7 ms at 48 kHz) and Play Note from the command to the
// buffer handed to the sound output (a recording output stands in for the
// device).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/resources/DialogTemplate.h"
#include "core/resources/ResourceIds.h"
#include "core/sound/PitchDetector.h"
#include "core/sound/RecorderTone.h"
#include "headless/HeadlessServices.h"
#include "headless/HeadlessWindow.h"
#include "ui/app/CFingeringDlg.h"

namespace holvinde::bench {
namespace {

// One 2048-sample frame of the recorder tone at the frequency in Hz.
void BM_DetectPitchFrame(benchmark::State& state) {
  ToneShape shape;
  shape.seconds = 0.1;
  const auto tone = SynthesizeRecorderTone(static_cast<double>(state.range(0)), shape);
  const std::span<const float> frame = std::span(tone).subspan(2048, kDetectorFrameSize);
  PitchDetector detector;
  for (auto _ : state) benchmark::DoNotOptimize(detector.Detect(frame));
}
BENCHMARK(BM_DetectPitchFrame)->Arg(175)->Arg(440)->Arg(2000)->Unit(benchmark::kMicrosecond);

// View > Play Note on the browser in a headless window, from the command to
// the samples handed to the output.
void BM_PlayNoteToFirstBuffer(benchmark::State& state) {
  std::string folder =
      (std::filesystem::temp_directory_path() / "holvinde-bench-play-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  HeadlessServices services;
  services.audio.deviceAvailable = true;
  {
    CFingeringDlg dialog(services, StartupEnvironment{folder + "/"});
    HeadlessWindow window(BrowserTemplate(), services);
    window.Open(dialog);
    window.Paint();
    window.Click(ids::kNoteButtons[4]);
    for (auto _ : state) {
      window.MenuCommand(ids::kCmdPlayNote);
      services.audio.played.clear();
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayNoteToFirstBuffer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holvinde::bench
