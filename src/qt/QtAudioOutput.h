#pragma once

#include <QByteArray>
#include <memory>

#include "platform/AudioOutput.h"

class QAudioSink;
class QBuffer;

namespace holvinde {

// Plays sounds through the default output device with QAudioSink. Each sound
// replaces the one before; the sink reads it from memory while the event loop
// runs.
class QtAudioOutput : public AudioOutput {
 public:
  QtAudioOutput();
  ~QtAudioOutput() override;

  bool Play(const std::vector<std::int16_t>& samples, int sampleRate) override;

 private:
  void Stop();

  QByteArray bytes_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QAudioSink> sink_;
};

}  // namespace holvinde
