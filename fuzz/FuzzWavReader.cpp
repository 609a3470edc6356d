// The WAV reader (`holvinde-cli pitch FILE` reads files of unknown origin)
// and the pitch analysis behind it on random bytes: nothing crashes, a
// refusal says why, what the reader accepts is plausible and never larger
// than the file, the program's own WAV files read back sample for sample (a
// file without samples is refused), and whatever the samples hold the
// detector gives finite frequencies with a confidence of 0..1 and `pitch`
// one stretch per half second. The detector runs on small frames here so
// that the fuzzer explores fast.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/PitchDetector.h"
#include "core/sound/PitchSegments.h"
#include "core/sound/WavFile.h"

namespace {

using namespace holvinde;

constexpr int kFuzzFrame = 128;

void CheckFrequency(double hertz, double rate) {
  if (!std::isfinite(hertz) || !(hertz > 0) || hertz > rate) std::abort();
}

// The detector on every frame of the samples, and the half-second stretches
// of the whole.
void CheckAnalysis(const std::vector<float>& samples, int rate) {
  PitchDetector detector(rate, kFuzzFrame);
  for (std::size_t start = 0; start + kFuzzFrame <= samples.size(); start += kFuzzFrame / 2) {
    const auto estimate = detector.Estimate(std::span(samples).subspan(start, kFuzzFrame));
    if (!estimate) continue;
    CheckFrequency(estimate->frequency, detector.SampleRate());
    if (!(estimate->confidence >= 0 && estimate->confidence <= 1)) std::abort();
  }
  PitchSegmenter segmenter(rate, 0.5, kFuzzFrame);
  std::vector<PitchSegment> segments;
  segmenter.Push(samples, segments);
  segmenter.Finish(segments);
  const auto length = static_cast<std::size_t>(0.5 * rate);
  if (segments.size() != (samples.size() + length - 1) / length) std::abort();
  for (const PitchSegment& segment : segments)
    if (segment.frequency) CheckFrequency(*segment.frequency, AnalysisResampler(rate).OutputRate());
}

void CheckDecoded(std::string_view bytes) {
  const WavReadResult read = DecodeWav(bytes);
  if (!read.outcome) {
    if (read.outcome.message.empty()) std::abort();
    return;
  }
  if (read.sampleRate <= 0 || read.channels <= 0) std::abort();
  // Every frame takes at least one byte per channel of the file.
  if (read.samples.size() > bytes.size()) std::abort();
  CheckAnalysis(read.samples, read.sampleRate);
}

// The input's bytes as 16-bit samples, written by the program and read back.
void CheckRoundTrip(std::string_view bytes) {
  std::vector<float> samples;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto low = static_cast<unsigned char>(bytes[i]);
    const auto high = static_cast<unsigned char>(bytes[i + 1]);
    const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
    samples.push_back(static_cast<float>(value) / 32768.0f);
  }
  if (samples.empty()) return;  // a WAV file without samples is refused as such
  const int rate = 8000 + static_cast<int>(bytes.size() % 4) * 11025;
  const WavReadResult read = DecodeWav(EncodeWav(samples, rate));
  if (!read.outcome || read.sampleRate != rate || read.channels != 1) std::abort();
  if (read.samples.size() != samples.size()) std::abort();
  for (std::size_t i = 0; i < samples.size(); ++i)
    if (std::fabs(read.samples[i] - samples[i]) > 1.0f / 32768.0f) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckDecoded(bytes);
  CheckRoundTrip(bytes);
  return 0;
}
