#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace holvinde {

// Brings a recording of any rate near the pitch detector's 48 kHz by a whole
// factor: rates of 72 kHz and more are filtered and every Nth sample kept
// (768 kHz by 16, 96 kHz by 2), rates below 32 kHz are raised by N (8 kHz
// by 6, 22.05 kHz by 2); rates in between stay as they are. The detector then
// sees a period of the lowest notes in a frame of a few thousand samples at
// any rate, and short periods with as many samples as at 48 kHz.
//
// The filter is a windowed sinc of 32 zero crossings at the lower of the
// two Nyquist frequencies: flat below 0.65 of it and more than 70 dB down
// above 1.35 of it, so no tone of the recorders' range folds onto another.
// The input is taken as silent before its start and after its end; output
// sample m lies at the time of input sample m * down / up.
class AnalysisResampler {
 public:
  explicit AnalysisResampler(int inputRate);

  int Up() const { return up_; }
  int Down() const { return down_; }
  double OutputRate() const { return static_cast<double>(inputRate_) * up_ / down_; }

  // Takes the next input samples and appends to `output` the samples that
  // the input so far decides.
  void Push(std::span<const float> input, std::vector<float>& output);
  // Appends the rest of the output once the input has ended.
  void Finish(std::vector<float>& output);

 private:
  void Produce(std::vector<float>& output, bool ended);

  int inputRate_;
  int up_ = 1;
  int down_ = 1;
  int half_ = 0;                // taps on either side of the centre
  std::vector<double> taps_;    // 2 * half_ + 1, at the raised rate
  std::vector<float> history_;  // input samples from historyStart_ on
  std::uint64_t historyStart_ = 0;
  std::uint64_t inputCount_ = 0;
  std::uint64_t nextOutput_ = 0;
};

}  // namespace holvinde
