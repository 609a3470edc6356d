#pragma once

#include <cstdint>
#include <vector>

namespace holvinde {

// The sound output of the platform: plays a buffer of 16-bit mono samples
// and returns at once; the sound goes on while the window runs.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Starts the samples at the sample rate, stopping any sound still playing.
  // False when there is no output device (or it refuses the format): nothing
  // plays then.
  virtual bool Play(const std::vector<std::int16_t>& samples, int sampleRate) = 0;
};

}  // namespace holvinde
