/*
 * Records mono 16-bit audio from the default input device. Start opens a QAudioSource and connects
 * its stream's readyRead to ReadAvailable, which turns the bytes into floats and hands them to the
 * handler. Stop, also run by Start and the destructor, drops the handler and the source.
 */
#include "qt/QtAudioInput.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <cstdint>
#include <cstring>
#include <vector>

#include "qt/AudioFormat.h"

namespace holvinde {

QtAudioInput::QtAudioInput() = default;

QtAudioInput::~QtAudioInput() {
  Stop();
}

bool QtAudioInput::Start(int sampleRate, SampleHandler handler) {
  // Running Stop first means that a second Start replaces the recording already running.
  Stop();
  const QAudioDevice device = QMediaDevices::defaultAudioInput();
  if (device.isNull()) return false;
  const QAudioFormat format = MonoInt16Format(sampleRate);
  if (!device.isFormatSupported(format)) return false;
  source_ = std::make_unique<QAudioSource>(device, format);
  stream_ = source_->start();
  if (stream_ == nullptr || source_->error() != QAudio::NoError) {
    Stop();
    return false;
  }
  // The handler is kept only once recording has started.
  handler_ = std::move(handler);
  // Because source_ is the connection's context, destroying the source in Stop also ends the
  // connection.
  QObject::connect(stream_, &QIODevice::readyRead, source_.get(), [this] { ReadAvailable(); });
  return true;
}

void QtAudioInput::Stop() {
  handler_ = nullptr;
  if (source_) source_->stop();
  source_.reset();
  stream_ = nullptr;
}

void QtAudioInput::ReadAvailable() {
  if (!stream_ || !handler_) return;
  const QByteArray bytes = stream_->readAll();
  // A trailing odd byte is dropped.
  std::vector<float> samples(static_cast<std::size_t>(bytes.size()) / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    std::int16_t value;
    std::memcpy(&value, bytes.constData() + 2 * i, sizeof value);
    // Dividing by 32768 maps -32768 to -1 and 32767 to just under 1.
    samples[i] = static_cast<float>(value) / 32768.0f;
  }
  // A handler may stop recording; the copy keeps it alive for this call.
  const SampleHandler handler = handler_;
  handler(samples);
}

}  // namespace holvinde
