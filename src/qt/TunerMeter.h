#pragma once

#include <QLabel>

#include "platform/Window.h"

namespace holvinde {

// The tuner's meter: a scale of -50..+50 cents with its centre marked, the
// needle at the reading (green within 5 cents of the centre), and the
// target note with its frequency under it, in the window's colours and
// font at any zoom. Its text, the needle line, stays what a screen reader
// reads.
class TunerMeter : public QLabel {
 public:
  explicit TunerMeter(QWidget* parent);

  void SetReading(const MeterReading& reading);
  const MeterReading& Reading() const { return reading_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MeterReading reading_;
};

}  // namespace holvinde
