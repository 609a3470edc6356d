#pragma once

#include <QAudioFormat>

namespace holvinde {

// The one sample format the program plays and records: 16-bit mono at the
// given rate.
inline QAudioFormat MonoInt16Format(int sampleRate) {
  QAudioFormat format;
  format.setSampleRate(sampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

}  // namespace holvinde
