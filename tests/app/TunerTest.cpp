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

  // Plays a tone of `seconds` (the fades in and out included), its pitch
  // swinging `vibratoCents` up and down, then a moment of silence.
  void Hold(double hertz, double seconds, double vibratoCents = 0) {
    ToneShape shape;
    shape.seconds = seconds;
    shape.vibratoCents = vibratoCents;
    auto tone = SynthesizeRecorderTone(hertz, shape);
    tone.resize(tone.size() + 4800, 0.0f);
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

// "Show the fingering of the note I play": a note held steady for 300 ms
// is handed on, once; one held shorter, one wavering between two notes, one
// outside the chart or any note while the box is unchecked is not.
TEST_F(TunerTest, FollowsANoteHeldSteadyWhenChecked) {
  struct Case {
    const char* what;
    double cents;  // off A4
    double seconds;
    double vibratoCents;
    bool checked;
    std::vector<std::pair<int, int>> followed;  // octave, note
  };
  const Case cases[] = {
      {"held", 0, 0.5, 0, true, {{0, 4}}},
      {"held, in tune or not", 300, 0.5, 0, true, {{0, 7}}},
      {"held with vibrato within the note", 1200, 0.6, 20, true, {{1, 4}}},
      {"held shorter", 0, 0.25, 0, true, {}},
      {"wavering between A and A#", 50, 0.8, 30, true, {}},
      {"below the chart", -1200, 0.5, 0, true, {}},
      {"unchecked", 0, 0.5, 0, false, {}},
  };
  services.microphone.deviceAvailable = true;
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> followed;
    TunerContext context = AltoOnA(0);
    context.followNote = [&](int octave, int note) {
      followed.emplace_back(octave, note);
      return true;
    };
    Open(context);
    EXPECT_FALSE(window->State(tuner::kFollow).checked) << c.what;
    if (c.checked) window->Click(tuner::kFollow);
    Hold(440.0 * std::exp2(c.cents / 1200), c.seconds, c.vibratoCents);
    EXPECT_EQ(followed, c.followed) << c.what;
  }
}

// A note the detector is not sure of under the noise does not count
// towards a held note, however long it sounds.
TEST_F(TunerTest, AnUnclearPitchIsNotFollowed) {
  services.microphone.deviceAvailable = true;
  int followed = 0;
  TunerContext context = AltoOnA(0);
  context.followNote = [&](int, int) { return ++followed, true; };
  Open(context);
  window->Click(tuner::kFollow);
  ToneShape shape;
  shape.seconds = 0.8;
  shape.breathOnset = 0;
  auto tone = SynthesizeRecorderTone(440, shape);
  // White noise 6 dB below the tone's level: every frame reads A, none
  // clearly.
  std::uint32_t state = 12345;
  const double noiseLevel = 0.5 / std::sqrt(2.0) * std::pow(10.0, -6 / 20.0) * std::sqrt(3.0);
  for (float& sample : tone) {
    state = state * 1664525u + 1013904223u;
    sample += static_cast<float>(noiseLevel * (state / 2147483648.0 - 1.0));
  }
  services.microphone.handler(tone);
  EXPECT_EQ(Text(tuner::kNote), "No clear pitch");
  EXPECT_EQ(followed, 0);
  Hold(440, 0.5);
  EXPECT_EQ(followed, 1);
}

// The note handed on becomes the note on view; a note the main window did
// not take (ReadMe mode) leaves the verdict on the old one.
TEST_F(TunerTest, TheFollowedNoteBecomesTheNoteOnView) {
  services.microphone.deviceAvailable = true;
  for (const bool taken : {true, false}) {
    TunerContext context = AltoOnA(0);
    context.followNote = [&](int, int) { return taken; };
    Open(context);
    window->Click(tuner::kFollow);
    Hold(440.0, 0.5);
    Sing(440.0);
    EXPECT_EQ(Text(tuner::kVerdict), taken ? "in tune (+0 cents)" : "Note on view: F, octave 1")
        << taken;
  }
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

// With the box checked, the browser shows the note held in the tuner as if
// its octave and note buttons were clicked; a note held too briefly, the box
// unchecked or ReadMe mode leave it on the note it had.
TEST_F(TunerCommandTest, TheBrowserFollowsTheNoteHeldInTheTuner) {
  struct Case {
    const char* what;
    double seconds;
    bool checked;
    bool readMe;
    int octave;  // what the browser shows afterwards
    int note;
    const char* caption;
  };
  const Case cases[] = {
      {"held", 0.5, true, false, 1, 7, "C, octave 2"},
      {"held shorter", 0.25, true, false, 0, 4, "A, octave 1"},
      {"unchecked", 0.5, false, false, 0, 4, "A, octave 1"},
      {"ReadMe mode", 0.5, true, true, 0, 4, ""},
  };
  services.microphone.deviceAvailable = true;
  for (const Case& c : cases) {
    window.reset();
    dialog.reset();
    // A file with a read-me starts in ReadMe mode (the case comes last).
    if (c.readMe) Write("hvdauto.txt", "Nrm1\r\nF00dmRead me\r\n");
    Start();
    ASSERT_EQ(S().readMeMode, c.readMe) << c.what;
    if (!c.readMe) {
      W().Click(kOctave1);
      W().Click(kNoteButtons[4]);
    }
    const int octaveBefore = S().octave;
    const int noteBefore = S().note;
    W().Paint();
    services.modalScripts.push_back([&](HeadlessWindow& tunerWindow) {
      if (c.checked) tunerWindow.Click(tuner::kFollow);
      ToneShape shape;
      shape.seconds = c.seconds;
      auto tone = SynthesizeRecorderTone(SoundingFrequency(kAltoSize, 7, 1, 440), shape);
      tone.resize(tone.size() + 4800, 0.0f);
      services.microphone.handler(tone);
      tunerWindow.Click(kCancel);
    });
    ASSERT_TRUE(W().MenuCommand(kCmdTuner)) << c.what;
    W().Paint();
    if (c.readMe) {
      EXPECT_TRUE(S().readMeMode) << c.what;
      EXPECT_EQ(S().octave, octaveBefore) << c.what;
      EXPECT_EQ(S().note, noteBefore) << c.what;
      continue;
    }
    EXPECT_EQ(S().octave, c.octave) << c.what;
    EXPECT_EQ(S().note, c.note) << c.what;
    const int octaveButtons[] = {kOctave1, kOctave2, kOctave3};
    EXPECT_TRUE(W().IsChecked(octaveButtons[c.octave])) << c.what;
    EXPECT_TRUE(W().IsChecked(kNoteButtons[static_cast<std::size_t>(c.note)])) << c.what;
    EXPECT_EQ(W().Text(kNoteCaption).rfind(c.caption, 0), 0u) << W().Text(kNoteCaption);
  }
}

}  // namespace
}  // namespace holvinde::testing
