#pragma once

#include <memory>

#include "platform/AudioInput.h"

class QAudioSource;
class QIODevice;

namespace holvinde {

// Records from the default input device with QAudioSource, 16-bit mono,
// and hands the samples to the handler as the device delivers them.
class QtAudioInput : public AudioInput {
 public:
  QtAudioInput();
  ~QtAudioInput() override;

  bool Start(int sampleRate, SampleHandler handler) override;
  void Stop() override;

 private:
  void ReadAvailable();

  std::unique_ptr<QAudioSource> source_;
  QIODevice* stream_ = nullptr;  // owned by the source
  SampleHandler handler_;
};

}  // namespace holvinde
