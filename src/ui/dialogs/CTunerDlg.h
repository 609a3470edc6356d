#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/data/NoteNames.h"
#include "core/practice/PlayListener.h"
#include "core/sound/InstrumentSize.h"
#include "core/sound/PitchDetector.h"
#include "platform/Dialog.h"

namespace holvinde {

// What the tuner compares with: the instrument, its naming and pitch, and the
// note on view in the browser (note -1 when none).
struct TunerContext {
  NoteNaming naming;
  InstrumentSize size = kAltoSize;
  double referencePitch = 440.0;
  int note = -1;
  int octave = -1;
  // With "Show the fingering of the note I play" checked: called with the
  // octave and note of the instrument once a note has been held for 300 ms;
  // true when the main window now shows that note, which then becomes the
  // note the verdict compares with.
  std::function<bool(int octave, int note)> followNote;
};

// The tuner window (template 200): listens to the microphone and shows the
// detected note and octave of the instrument, its frequency and cents, a
// meter with a needle on a scale of -50..+50 cents over the target note and
// its frequency, and, when the note is the one on view,
// "in tune", "flat" or "sharp". A note outside the instrument's range is
// named with its scientific pitch ("E3, below the range of the alto"); a
// sound whose pitch the detector is not sure of shows "No clear pitch".
// Without a microphone it says "No microphone found" and shows nothing else.
// With its check box checked, a note held steady for 300 ms is handed to the
// context's followNote, for the main window to show its fingering.
class CTunerDlg : public Dialog {
 public:
  CTunerDlg(Services& services, TunerContext context);

  bool OnInitDialog() override;
  void OnCancel() override;
  void OnDestroy() override;

  // Takes samples at 48 kHz as the microphone delivers them; each full frame
  // of the detector, every 512 samples, updates the display.
  void FeedSamples(std::span<const float> samples);

  // Shows what the detector found in a frame: nothing is "No pitch", a
  // pitch of confidence kClearPitchConfidence or less "No clear pitch".
  void ShowEstimate(std::optional<PitchEstimate> estimate);

  // Shows one reading: a frequency, or nothing for no pitch.
  void ShowReading(std::optional<double> frequency);

 private:
  void StopListening();
  // Counts the frame's reading towards a held note and hands the note on
  // when it has been held long enough and the check box is checked.
  void FollowFrame(const std::optional<PitchEstimate>& estimate);

  TunerContext context_;
  PitchDetector detector_;
  std::vector<float> pending_;
  SteadyNoteFollower follower_;
  bool listening_ = false;
};

// What the meter names as its target: the nearest note's caption and that
// note's own frequency, from a reading `cents` off it ("A, octave 2: 880.0
// Hz").
std::string MeterTarget(const std::string& caption, double frequency, double cents);

// The needle line of the tuner: "-50 ", 21 marks for -50..+50 cents in steps
// of 5, " +50"; the centre shown as '|', the needle as 'O' (at the nearest
// mark, kept on the scale's ends beyond them).
std::string TunerNeedle(double cents);

}  // namespace holvinde
