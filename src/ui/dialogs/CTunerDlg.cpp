/*
 * Shows the pitch heard by the microphone. OnInitDialog starts the platform microphone at the
 * detector's rate with FeedSamples as the callback. FeedSamples buffers the samples and runs the
 * detector on each full frame, stepping kDetectorHop samples at a time. Every frame goes to
 * FollowFrame and the steady-note follower, but only the last one is shown, through ShowEstimate
 * and ShowReading. ShowReading turns a frequency into a note caption, cents, needle text, meter
 * and a verdict against the note on view. StopListening runs on Cancel and on destroy.
 */
#include "ui/dialogs/CTunerDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/resources/ResourceIds.h"
#include "core/sound/SoundingPitch.h"
#include "platform/AudioInput.h"

namespace holvinde {

using namespace ids;

namespace {

// Rounds to the nearest whole cent and always shows a sign: 3.6 gives "+4 cents", and -0.4 gives
// "+0 cents".
std::string SignedCents(double cents) {
  char text[32];
  std::snprintf(text, sizeof text, "%+d cents", static_cast<int>(std::lround(cents)));
  return text;
}

}  // namespace

// Undoes the cents offset to recover the target note's own frequency. For example, 890 Hz read as
// about +19.6 cents gives 890 × 2^(−19.6/1200) ≈ 880.0 Hz.
std::string MeterTarget(const std::string& caption, double frequency, double cents) {
  char hertz[32];
  std::snprintf(hertz, sizeof hertz, "%.1f Hz", frequency * std::exp2(-cents / 1200.0));
  return caption + ": " + hertz;
}

std::string TunerNeedle(double cents) {
  // One mark is 5 cents. For example, +12 cents rounds to mark 2, and +80 gives 16, which is
  // clamped to the end mark 10.
  const long mark = std::clamp(std::lround(cents / 5.0), -10L, 10L);
  std::string line = "-50 ";
  // The needle test comes first, so at mark 0 the 'O' replaces the centre '|'.
  for (long i = -10; i <= 10; ++i) line += i == mark ? 'O' : i == 0 ? '|' : '-';
  return line + " +50";
}

CTunerDlg::CTunerDlg(Services& services, TunerContext context)
    : Dialog(kTunerTemplate, services), context_(std::move(context)) {
  // The naming's recorder type is always taken from the size, whatever the caller set, so the
  // captions match the instrument being read.
  context_.naming.recorderType = RecorderTypeOfSize(context_.size);
}

bool CTunerDlg::OnInitDialog() {
  // Blanks every field to the "No pitch" state before any samples arrive.
  ShowReading(std::nullopt);
  AudioInput* microphone = Platform().Microphone();
  // True only when a microphone exists and Start succeeds. Start is never called on a null
  // microphone.
  listening_ = microphone != nullptr &&
               microphone->Start(kDetectorSampleRate,
                                 [this](std::span<const float> samples) { FeedSamples(samples); });
  Wnd().SetText(tuner::kStatus, listening_ ? "Listening..." : "No microphone found");
  return true;
}

// Stops the microphone before the base class closes the dialog, so no further samples are fed to
// it.
void CTunerDlg::OnCancel() {
  StopListening();
  Dialog::OnCancel();
}

void CTunerDlg::OnDestroy() {
  StopListening();
}

void CTunerDlg::StopListening() {
  // The flag makes a second call do nothing, since both OnCancel and OnDestroy may run.
  if (!listening_) return;
  listening_ = false;
  if (AudioInput* microphone = Platform().Microphone()) microphone->Stop();
}

void CTunerDlg::FeedSamples(std::span<const float> samples) {
  // pending_ carries leftover samples from one call to the next.
  pending_.insert(pending_.end(), samples.begin(), samples.end());
  const auto frame = static_cast<std::size_t>(detector_.FrameSize());
  // The outer optional stays empty when no full frame was ready. The inner one is empty when the
  // detector found nothing in that frame.
  std::optional<std::optional<PitchEstimate>> latest;
  std::size_t used = 0;
  // Frames start at 0, hop, 2·hop, and so on. With frame F and hop H, F+2H buffered samples give
  // three frames; 3H samples are erased and F−H are kept for the next call.
  while (pending_.size() - used >= frame) {
    latest = detector_.Estimate(std::span<const float>(pending_).subspan(used, frame));
    FollowFrame(*latest);
    used += kDetectorHop;
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
  // Only the newest frame is shown: the display keeps up with the player.
  if (latest && HasWindow()) ShowEstimate(*latest);
}

void CTunerDlg::FollowFrame(const std::optional<PitchEstimate>& estimate) {
  std::optional<PitchReading> reading;
  // Only an estimate above the confidence threshold becomes a reading. Anything else pushes an
  // empty reading to the follower.
  if (estimate && estimate->confidence > kClearPitchConfidence)
    reading = ReadFrequency(estimate->frequency, context_.size, context_.referencePitch);
  // The follower counts while the box is unchecked too: a note already held
  // when the box is checked is not shown, the next one held is.
  const std::optional<int> held = follower_.Push(reading);
  // Returns unless the follower reports a held note, a callback is set, the window exists and the
  // Follow box is checked.
  if (!held || !context_.followNote || !HasWindow() || !Wnd().IsChecked(tuner::kFollow)) return;
  // The held value is octave·12+note, so 17 gives octave 1, note 5. The context changes only when
  // the main window accepted the note, so the verdict compares with what it really shows.
  if (context_.followNote(*held / 12, *held % 12)) {
    context_.octave = *held / 12;
    context_.note = *held % 12;
  }
}

void CTunerDlg::ShowEstimate(std::optional<PitchEstimate> estimate) {
  // The negated comparison also counts a confidence equal to the threshold, or NaN, as unclear.
  // This is a different case from no estimate at all.
  if (estimate && !(estimate->confidence > kClearPitchConfidence)) {
    ShowReading(std::nullopt);
    Wnd().SetText(tuner::kNote, "No clear pitch");
    return;
  }
  ShowReading(estimate ? std::optional<double>(estimate->frequency) : std::nullopt);
}

void CTunerDlg::ShowReading(std::optional<double> frequency) {
  Window& window = Wnd();
  if (!frequency) {
    window.SetText(tuner::kNote, "No pitch");
    window.SetText(tuner::kFrequency, " ");
    // "-50 " takes indexes 0–3 and the 21 marks take 4–24, so index 14 is the centre. Writing '|'
    // there over the 'O' leaves a scale with no needle.
    window.SetText(tuner::kBar, TunerNeedle(0).replace(14, 1, "|"));
    window.SetMeter(tuner::kBar, MeterReading{});
    window.SetText(tuner::kVerdict, " ");
    return;
  }
  const PitchReading reading = ReadFrequency(*frequency, context_.size, context_.referencePitch);
  char hertz[32];
  std::snprintf(hertz, sizeof hertz, "%.1f Hz, ", *frequency);
  const std::string caption = ReadingCaption(context_.naming, reading, context_.size);
  window.SetText(tuner::kNote, caption);
  window.SetText(tuner::kFrequency, hertz + SignedCents(reading.cents));
  window.SetText(tuner::kBar, TunerNeedle(reading.cents));
  window.SetMeter(tuner::kBar, MeterReading{true, reading.cents,
                                            MeterTarget(caption, *frequency, reading.cents)});
  // The verdict appears only when the detected note and octave are the ones on view. "In tune"
  // means within kInTuneCents on either side.
  if (reading.note == context_.note && reading.octave == context_.octave) {
    const std::string verdict = std::abs(reading.cents) <= kInTuneCents ? "in tune"
                                : reading.cents < 0                     ? "flat"
                                                                        : "sharp";
    window.SetText(tuner::kVerdict, verdict + " (" + SignedCents(reading.cents) + ")");
  } else if (context_.note >= 0 && context_.note < 12 && context_.octave >= 0 &&
             context_.octave < 3) {
    const PitchReading onView{context_.note, context_.octave, 0};
    window.SetText(tuner::kVerdict,
                   "Note on view: " + ReadingCaption(context_.naming, onView, context_.size));
  } else {
    window.SetText(tuner::kVerdict, " ");
  }
}

}  // namespace holvinde
