/*
 * Plays one mono 16-bit sound at a time. Play copies the samples into bytes_, wraps them in a
 * QBuffer and starts a QAudioSink reading from it. Stop tears down the sink before the buffer.
 */
#include "qt/QtAudioOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include "qt/AudioFormat.h"

namespace holvinde {

QtAudioOutput::QtAudioOutput() = default;

QtAudioOutput::~QtAudioOutput() {
  Stop();
}

void QtAudioOutput::Stop() {
  // The sink reads from the buffer: it goes first.
  if (sink_) sink_->stop();
  sink_.reset();
  buffer_.reset();
}

bool QtAudioOutput::Play(const std::vector<std::int16_t>& samples, int sampleRate) {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return false;
  const QAudioFormat format = MonoInt16Format(sampleRate);
  if (!device.isFormatSupported(format)) return false;

  // Stop comes after the device checks, so a failed check leaves the current sound playing.
  Stop();
  // The copy means the caller's vector need not outlive playback. The old buffer over bytes_ is
  // already gone when bytes_ is replaced.
  bytes_ = QByteArray(reinterpret_cast<const char*>(samples.data()),
                      static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
  buffer_ = std::make_unique<QBuffer>(&bytes_);
  buffer_->open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->start(buffer_.get());
  if (sink_->error() != QAudio::NoError) {
    Stop();
    return false;
  }
  return true;
}

}  // namespace holvinde
