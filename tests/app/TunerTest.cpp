#include "BrowserWindowFixture.h"
#include "core/sound/RecorderTone.h"
#include "core/sound/SoundingPitch.h"
#include "ui/dialogs/CTunerDlg.h"

namespace holvinde::testing {
namespace {

using namespace ids;

// The tuner window, headless, over the scripted microphone.
class TunerTest : public ::testing::Test {
 protected:
  void Open(TunerContext context) {
    window.reset();  // a window from an earlier Open ends before its dialog
    tuner = std::make_unique<CTunerDlg>(services, context);
    window = std::make_unique<HeadlessWindow>(TunerTemplate(), services);
    window->Open(*tuner);
  }
  void TearDown() override {
    window.reset();
    tuner.reset();
  }

  // Plays a tone of the frequency into the microphone, in buffers of 480
  // samples (10 ms) as a sound card would.
  void Sing(double hertz) {
    ToneShape shape;
    shape.seconds = 0.3;
    const auto tone = SynthesizeRecorderTone(hertz, shape);
    for (std::size_t at = 0; at + 480 <= tone.size(); at += 480)
      services.microphone.handler(std::span<const float>(tone).subspan(at, 480));
  }

  std::string Text(int id) { return window->Text(id); }

  HeadlessServices services;
  std::unique_ptr<CTunerDlg> tuner;
  std::unique_ptr<HeadlessWindow> window;
};

TunerContext AltoOnA(int note = 4) {
  TunerContext context;
  context.size = kAltoSize;
  context.note = note;
  context.octave = 0;
  return context;
}

TEST_F(TunerTest, ShowsTheSungNoteAgainstTheNoteOnView) {
  struct Case {
    double cents;  // off A4
    const char* note;
    const char* verdict;
    const char* needle;
  };
  const Case cases[] = {
      {0, "A, octave 1", "in tune (+0 cents)", "-50 ----------O---------- +50"},
      {-20, "A, octave 1", "flat (-20 cents)", "-50 ------O---|---------- +50"},
      {+35, "A, octave 1", "sharp (+35 cents)", "-50 ----------|------O--- +50"},
      {+4, "A, octave 1", "in tune (+4 cents)", "-50 ----------|O--------- +50"},
      {+100, "A#/Bb, octave 1", "Note on view: A, octave 1", "-50 ----------O---------- +50"},
      {-1200, "A3, below the range of the alto", "Note on view: A, octave 1",
       "-50 ----------O---------- +50"},
      {+3600, "A7, above the range of the alto", "Note on view: A, octave 1",
       "-50 ----------O---------- +50"},
  };
  services.microphone.deviceAvailable = true;
  for (const Case& c : cases) {
    Open(AltoOnA());
    ASSERT_EQ(Text(tuner::kStatus), "Listening...");
    EXPECT_EQ(services.microphone.sampleRate, 48000);
    Sing(440.0 * std::exp2(c.cents / 1200));
    EXPECT_EQ(Text(tuner::kNote), c.note) << c.cents;
    EXPECT_EQ(Text(tuner::kVerdict), c.verdict) << c.cents;
    EXPECT_EQ(Text(tuner::kBar), c.needle) << c.cents;
  }
}

// The meter draws the needle at the reading's cents over the note it is
// nearest to, named with that note's own frequency; without a pitch it
// shows neither.
TEST_F(TunerTest, MeterShowsTheNeedleOverTheTargetNoteAndItsFrequency) {
  struct Case {
    double cents;  // off A4
    const char* target;
    double needle;  // cents off the target
  };
  const Case cases[] = {
      {0, "A, octave 1: 440.0 Hz", 0},
      {-20, "A, octave 1: 440.0 Hz", -20},
      {+35, "A, octave 1: 440.0 Hz", 35},
      {+100, "A#/Bb, octave 1: 466.2 Hz", 0},
      {+60, "A#/Bb, octave 1: 466.2 Hz", -40},
      {-1200, "A3, below the range of the alto: 220.0 Hz", 0},
  };
  services.microphone.deviceAvailable = true;
  for (const Case& c : cases) {
    Open(AltoOnA());
    EXPECT_EQ(window->State(tuner::kBar).meter, MeterReading{}) << c.cents;
    Sing(440.0 * std::exp2(c.cents / 1200));
    const MeterReading meter = window->State(tuner::kBar).meter;
    EXPECT_TRUE(meter.needle) << c.cents;
    EXPECT_NEAR(meter.cents, c.needle, 2.5) << c.cents;  // the detector's own error
    EXPECT_EQ(meter.target, c.target) << c.cents;
  }
  const std::vector<float> silence(4800, 0.0f);
  services.microphone.handler(silence);
  EXPECT_EQ(window->State(tuner::kBar).meter, MeterReading{});
  EXPECT_EQ(MeterTarget("Bb, octave 1", 415.0, -100.0), "Bb, octave 1: 439.7 Hz");
}

TEST_F(TunerTest, NamesFollowTheSizeTheNamingAndThePitch) {
  services.microphone.deviceAvailable = true;
  TunerContext context;
  context.size = kTenor;
  context.naming.enharmonicMode = kModeFlat;
  context.referencePitch = 415;
  context.note = 10;
  context.octave = 0;
  Open(context);
  Sing(SoundingFrequency(kTenor, 10, 0, 415));  // Bb4 at baroque pitch
  EXPECT_EQ(Text(tuner::kNote), "Bb, octave 1");
  EXPECT_EQ(Text(tuner::kVerdict), "in tune (+0 cents)");
  EXPECT_EQ(Text(tuner::kFrequency), "439.7 Hz, +0 cents");
}

TEST_F(TunerTest, SilenceShowsNoPitch) {
  services.microphone.deviceAvailable = true;
  Open(AltoOnA());
  Sing(440);
  const std::vector<float> silence(4800, 0.0f);
  services.microphone.handler(silence);
  EXPECT_EQ(Text(tuner::kNote), "No pitch");
  EXPECT_EQ(Text(tuner::kBar), "-50 ----------|---------- +50");
}

// A tone half covered by noise: the detector finds its pitch but is not
// sure of it, and the tuner says so rather than show a note; a clear tone
// after it shows again.
TEST_F(TunerTest, UnclearPitchShowsNoClearPitch) {
  services.microphone.deviceAvailable = true;
  Open(AltoOnA());
  ToneShape shape;
  shape.seconds = 0.3;
  shape.breathOnset = 0;
  auto tone = SynthesizeRecorderTone(440, shape);
  // White noise 4 dB below the tone's level.
  std::uint32_t state = 12345;
  const double noiseLevel = 0.5 / std::sqrt(2.0) * std::pow(10.0, -4 / 20.0) * std::sqrt(3.0);
  for (float& sample : tone) {
    state = state * 1664525u + 1013904223u;
    sample += static_cast<float>(noiseLevel * (state / 2147483648.0 - 1.0));
  }
  services.microphone.handler(tone);
  EXPECT_EQ(Text(tuner::kNote), "No clear pitch");
  EXPECT_EQ(Text(tuner::kFrequency), " ");
  EXPECT_EQ(Text(tuner::kBar), "-50 ----------|---------- +50");
  EXPECT_EQ(Text(tuner::kVerdict), " ");
  Sing(440);
  EXPECT_EQ(Text(tuner::kNote), "A, octave 1");
}

TEST_F(TunerTest, WithoutAMicrophoneSaysSoAndCloses) {
  Open(AltoOnA());
  EXPECT_EQ(Text(tuner::kStatus), "No microphone found");
  EXPECT_EQ(Text(tuner::kNote), "No pitch");
  EXPECT_TRUE(window->Click(kCancel));
  EXPECT_TRUE(window->Ended());
}

TEST_F(TunerTest, ClosingStopsTheMicrophone) {
  services.microphone.deviceAvailable = true;
  Open(AltoOnA());
  ASSERT_TRUE(services.microphone.handler);
  window->Click(kCancel);
  EXPECT_FALSE(services.microphone.handler);
}

// View > Tuner... opens the window over the browser with its note.
class TunerCommandTest : public BrowserWindowTest {};

TEST_F(TunerCommandTest, MenuOpensTheTunerOnTheNoteOnView) {
  services.microphone.deviceAvailable = true;
  Start();
  W().Click(kNoteButtons[4]);
  W().Paint();
  std::string verdict;
  services.modalScripts.push_back([&](HeadlessWindow& tunerWindow) {
    ToneShape shape;
    shape.seconds = 0.2;
    const auto tone = SynthesizeRecorderTone(440, shape);
    services.microphone.handler(tone);
    verdict = tunerWindow.Text(tuner::kVerdict);
    tunerWindow.Click(kCancel);
  });
  ASSERT_TRUE(W().MenuCommand(kCmdTuner));
  EXPECT_EQ(services.modalTemplates.back(), kTunerTemplate);
  EXPECT_EQ(verdict, "in tune (+0 cents)");
}

}  // namespace
}  // namespace holvinde::testing
