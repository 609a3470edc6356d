// Speed of the sound work: the pitch detector on one frame (the tuner runs it
// every 512 samples, 10.7 ms at 48 kHz), Play Note from the command to the
// buffer handed to the sound output (a recording output stands in for the
// device), and Practice's Play it: how much sound it needs after a note's
// attack to give its verdict, and the share of one core its listening takes.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/practice/PlayListener.h"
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

// Notes for Play it: the bass's lowest F, the alto's A of octave 1 and the
// soprano's top C (sounding), each as the program's own tone (noisy:0) and
// as a played one with breath noise and vibrato (noisy:1).
constexpr std::array<double, 3> kPlayItNotes = {174.61, 440.0, 2093.0};

std::vector<float> PlayedTone(double frequency, bool noisy, double seconds) {
  ToneShape shape;
  shape.seconds = seconds;
  if (noisy) {
    shape.vibratoCents = 25;
    shape.breathSteady = 0.05;
  }
  return SynthesizeRecorderTone(frequency, shape);
}

// The sound Play it needs from the end of the attack (the tone's 40 ms
// fade-in) to its verdict, in milliseconds of audio (the counter
// verdict_ms): the samples arrive in buffers of 480 (10 ms), as from the
// microphone. The time columns are the CPU that listening to the note takes.
void BM_PlayItVerdict(benchmark::State& state) {
  const double frequency = kPlayItNotes[static_cast<std::size_t>(state.range(0))];
  const ToneShape usual;
  const auto tone = PlayedTone(frequency, state.range(1) != 0, 0.5);
  double verdictMs = 0;
  for (auto _ : state) {
    PlayListener listener(frequency);
    std::optional<PlayVerdict> verdict;
    for (std::size_t at = 0; at + 480 <= tone.size() && !verdict; at += 480)
      verdict = listener.Feed(std::span<const float>(tone).subspan(at, 480));
    if (!verdict || !verdict->right) {
      state.SkipWithError("the note was not heard right");
      return;
    }
    verdictMs = (static_cast<double>(listener.VerdictSample()) -
                 usual.attackSeconds * kDetectorSampleRate) *
                1000.0 / kDetectorSampleRate;
  }
  state.counters["verdict_ms"] = verdictMs;
}
BENCHMARK(BM_PlayItVerdict)
    ->ArgNames({"note", "noisy"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// CPU time of the thread, in seconds.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The detector in real time, as Play it and the Tuner run it: a frame of
// 2048 samples every 512 samples of sound at 48 kHz (93.75 frames a second),
// here over one second of the tone. core_pct is the CPU that takes as a
// share of one core: the thread's CPU time per frame times the frames of a
// second, in per cent.
void BM_PlayItListeningCpu(benchmark::State& state) {
  const double frequency = kPlayItNotes[static_cast<std::size_t>(state.range(0))];
  const auto tone = PlayedTone(frequency, state.range(1) != 0, 1.0);
  const std::span<const float> sound(tone);
  PitchDetector detector;
  double cpu = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    for (std::size_t at = 0; at + kDetectorFrameSize <= tone.size(); at += kDetectorHop) {
      benchmark::DoNotOptimize(detector.Estimate(sound.subspan(at, kDetectorFrameSize)));
      ++frames;
    }
    cpu += ThreadSeconds() - start;
  }
  constexpr double kFramesPerSecond = static_cast<double>(kDetectorSampleRate) / kDetectorHop;
  state.counters["core_pct"] = 100.0 * cpu / static_cast<double>(frames) * kFramesPerSecond;
}
BENCHMARK(BM_PlayItListeningCpu)
    ->ArgNames({"note", "noisy"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holvinde::bench
