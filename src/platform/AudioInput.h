#pragma once

#include <functional>
#include <span>

namespace holvinde {

// The sound input of the platform (the microphone). Samples arrive on the
// window's thread, from the event loop, as mono values in -1..1.
class AudioInput {
 public:
  using SampleHandler = std::function<void(std::span<const float>)>;
  virtual ~AudioInput() = default;

  // Starts recording at the sample rate, handing each buffer to the handler.
  // False when there is no input device (or it refuses the format).
  virtual bool Start(int sampleRate, SampleHandler handler) = 0;
  // Stops recording; no handler call follows.
  virtual void Stop() = 0;
};

}  // namespace holvinde
