// Play Note, the Tuner and Practice's Play it through Qt Multimedia and the
// audio module on a real sound server: a private PulseAudio server with a null sink (what the
// program plays is recorded from its monitor with parec) and a source fed
// from that monitor (what pacat plays into the sink is the microphone's
// sound).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PulseTestServer.h"
#include "TempFolder.h"
#include "ToneMeasurement.h"
#include "core/practice/PracticeProgress.h"
#include "core/resources/ResourceIds.h"
#include "core/sound/PitchDetector.h"
#include "core/sound/RecorderTone.h"
#include "core/sound/SoundingPitch.h"
#include "qt/QtServices.h"
#include "qt/QtWindow.h"
#include "ui/app/CFingeringDlg.h"

namespace holvinde {
namespace {

using namespace ids;

constexpr int kRate = 48000;
constexpr int kBytesPerSecond = 2 * kRate;  // 16-bit mono

QString ControlName(int id) {
  return "control_" + QString::number(id);
}

// The test server's sink, its monitor and the default input.
const char* const kSink = "holvinde_out";
const char* const kSinkMonitor = "holvinde_out.monitor";

// Why a test that needs the test server in the mode cannot run, or nothing.
std::optional<std::string> MissingServer(const std::string& mode) {
  const test::PulseTestServer& server = test::TestServer();
  if (!server.running) return server.whyNot;
  if (server.mode != mode)
    return "this test needs a " + mode + " test server, not a " + server.mode + " one";
  return std::nullopt;
}

// pacat or parec on the test server, its standard output collected while
// the event loop runs; killed when it goes.
class PulseTool {
 public:
  explicit PulseTool(QStringList arguments, const QString& program) {
    process_.setProgram(program);
    process_.setArguments(arguments);
    QObject::connect(&process_, &QProcess::readyReadStandardOutput,
                     [this] { output_ += process_.readAllStandardOutput().toStdString(); });
  }
  ~PulseTool() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(2000);
    }
  }
  bool Start() {
    process_.start();
    return process_.waitForStarted(5000);
  }
  QProcess& Process() { return process_; }
  const std::string& Output() const { return output_; }
  void ClearOutput() { output_.clear(); }

 private:
  QProcess process_;
  std::string output_;
};

// Records the sink's monitor as 16-bit mono at 48 kHz. A null sink that
// no one asks for a short latency renders in blocks of two seconds; this
// recording asks for 20 ms, so while it runs the sink's sound and the
// microphone fed from it arrive at once.
std::unique_ptr<PulseTool> RecordSinkMonitor() {
  auto parec =
      std::make_unique<PulseTool>(QStringList{"--device", kSinkMonitor, "--raw", "--format=s16le",
                                              "--rate=48000", "--channels=1", "--latency-msec=20"},
                                  "parec");
  if (!parec->Start()) return nullptr;
  // The recording runs once the first sound (silence) arrives.
  if (!QTest::qWaitFor([&] { return parec->Output().size() >= kBytesPerSecond / 20; }, 5000))
    return nullptr;
  return parec;
}

// Plays a 4-second tone of `hertz` into the sink and waits until the
// monitor recording hears it, so the microphone fed from the monitor has it
// too. Null when pacat does not start or the tone never arrives.
std::unique_ptr<PulseTool> PlayToneIntoSink(double hertz, PulseTool& monitor) {
  monitor.ClearOutput();
  auto pacat = std::make_unique<PulseTool>(
      QStringList{"--device", kSink, "--raw", "--format=s16le", "--rate=48000", "--channels=1"},
      "pacat");
  if (!pacat->Start()) return nullptr;
  pacat->Process().write(QByteArray::fromStdString(test::TestTonePcm16(hertz, 4.0)));
  pacat->Process().closeWriteChannel();
  const bool heard = QTest::qWaitFor(
      [&] { return test::FindTone(test::SamplesFromPcm16(monitor.Output()), 0.1f).has_value(); },
      3000);
  if (!heard) return nullptr;
  return pacat;
}

// The real window, offscreen, from an empty program directory, with the
// audio module from beside the test program.
class AudioWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    window.reset();
    dialog.reset();
  }

  void Start() {
    dialog = std::make_unique<CFingeringDlg>(services, StartupEnvironment{folder.Path()});
    window = std::make_unique<QtWindow>(BrowserTemplate());
    window->Open(*dialog);
    window->show();
    Settle();
  }

  void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  template <class T = QWidget>
  T* Control(int id) {
    T* widget = window->findChild<T*>(ControlName(id));
    EXPECT_NE(widget, nullptr) << id;
    return widget;
  }
  std::string MessageField() { return Control<QLineEdit>(kMessageField)->text().toStdString(); }

  // Shows note 0..11 of octave 0..2 on the size as a user would: the
  // recorder type's button, View > Instrument, then the octave and note.
  void ShowNote(InstrumentSize size, int octave, int note) {
    const int typeButtons[] = {kTypeAlto, kTypeSoprano, kTypeBass};
    QTest::mouseClick(Control<QRadioButton>(typeButtons[RecorderTypeOfSize(size)]), Qt::LeftButton);
    Settle();
    window->MenuAction(kInstrumentCommands[size])->trigger();
    QTest::mouseClick(Control<QRadioButton>(kOctave1 + octave), Qt::LeftButton);
    QTest::mouseClick(Control<QRadioButton>(kNoteButtons[note]), Qt::LeftButton);
    Settle();
    ASSERT_EQ(dialog->State().instrumentSize, size);
    ASSERT_EQ(dialog->State().octave, octave);
    ASSERT_EQ(dialog->State().note, note);
  }

  // The texts of the Tuner's fields.
  struct TunerTexts {
    std::string status, note, frequency, verdict;
    bool operator==(const TunerTexts&) const = default;
  };

  // Opens View > Tuner..., reads its fields every 20 ms until `done` says
  // they are what the test waits for or `milliseconds` have passed, then
  // closes it with Close. Returns the last texts read; `openFor` gets the
  // milliseconds from the command to that reading.
  TunerTexts RunTuner(const std::function<bool(const TunerTexts&)>& done, int milliseconds,
                      qint64* openFor = nullptr) {
    TunerTexts texts;
    const QPointer<QTimer> timer = new QTimer(window.get());
    timer->setInterval(20);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, [&, timer = timer.data()] {
      auto* tuner = qobject_cast<QtWindow*>(QApplication::activeModalWidget());
      if (!tuner || !tuner->isVisible()) return;
      const auto text = [tuner](int id) {
        return tuner->findChild<QLabel*>(ControlName(id))->text().toStdString();
      };
      texts = {text(tuner::kStatus), text(tuner::kNote), text(tuner::kFrequency),
               text(tuner::kVerdict)};
      if (!done(texts) && clock.elapsed() < milliseconds) return;
      if (openFor) *openFor = clock.elapsed();
      timer->stop();
      timer->deleteLater();
      QTest::mouseClick(tuner->findChild<QPushButton*>(ControlName(kCancel)), Qt::LeftButton);
    });
    timer->start();
    window->MenuAction(kCmdTuner)->trigger();
    Settle();
    // A Tuner that never opened leaves no timer behind.
    delete timer.data();
    return texts;
  }

  // What Practice's Play it showed.
  struct PlayItTexts {
    bool playItEnabled = false;
    std::string prompt, staff, verdict;
  };

  // Opens View > Practice..., asks for the notes of the list (Notes: List)
  // in Play it, reads the verdict every 20 ms until it says right or wrong
  // or `milliseconds` have passed, then closes the dialog with Close.
  PlayItTexts RunPlayIt(const std::string& list, int milliseconds) {
    PlayItTexts texts;
    bool asked = false;
    const QPointer<QTimer> timer = new QTimer(window.get());
    timer->setInterval(20);
    QElapsedTimer clock;
    QObject::connect(timer, &QTimer::timeout, [&, timer = timer.data()] {
      auto* practice = qobject_cast<QtWindow*>(QApplication::activeModalWidget());
      if (!practice || !practice->isVisible()) return;
      const auto control = [practice](int id) {
        QWidget* widget = practice->findChild<QWidget*>(ControlName(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
      };
      if (!asked) {
        asked = true;
        clock.start();
        // A radio button takes a click on its circle or caption, not on
        // the empty rest of its row.
        const auto clickRadio = [&](int id) {
          QWidget* radio = control(id);
          QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        };
        clickRadio(practice::kNoteList);
        QTest::keyClicks(control(practice::kListText), QString::fromStdString(list));
        texts.playItEnabled = control(practice::kPlayIt)->isEnabled();
        clickRadio(practice::kPlayIt);
        texts.prompt = practice->Text(practice::kPrompt);
        texts.staff = control(practice::kStaff)->accessibleDescription().toStdString();
        return;
      }
      texts.verdict = practice->Text(practice::kVerdict);
      const bool judged =
          texts.verdict.rfind("Right", 0) == 0 || texts.verdict.rfind("Wrong", 0) == 0;
      if (!judged && clock.elapsed() < milliseconds) return;
      timer->stop();
      timer->deleteLater();
      QTest::mouseClick(control(kCancel), Qt::LeftButton);
    });
    timer->start();
    window->MenuAction(kCmdPractice)->trigger();
    Settle();
    delete timer.data();
    return texts;
  }

  test::TempFolder folder;
  QtServices services;
  std::unique_ptr<CFingeringDlg> dialog;
  std::unique_ptr<QtWindow> window;
};

using AudioDevice = AudioWindowTest;
using AudioMonitorOnly = AudioWindowTest;
using AudioWithoutServer = AudioWindowTest;

// Qt sees the test server's devices, not some other machine's.
TEST_F(AudioDevice, QtOffersTheServersSinkAndSourceAsDefaults) {
  if (const auto why = MissingServer("full")) GTEST_SKIP() << *why;
  EXPECT_EQ(QMediaDevices::defaultAudioOutput().id(), QByteArray(kSink));
  EXPECT_EQ(QMediaDevices::defaultAudioInput().id(), QByteArray("holvinde_in"));
}

// Play Note on each size: the tone recorded from the sink's monitor is the
// note's sounding pitch within a cent, both by the program's detector and by
// counting zero crossings, lasts the tone's length and has its level.
TEST_F(AudioDevice, PlayNoteSoundsTheNotesPitchOnEachSize) {
  if (const auto why = MissingServer("full")) GTEST_SKIP() << *why;
  struct NoteCase {
    InstrumentSize size;
    int octave, note;
  };
  // From the bass's lowest note to a high soprano note.
  const NoteCase cases[] = {{kBassSize, 0, 0},
                            {kAltoSize, 0, 0},
                            {kTenor, 1, 7},
                            {kSopranino, 1, 4},
                            {kSopranoSize, 2, 2}};
  Start();
  const auto parec = RecordSinkMonitor();
  ASSERT_NE(parec, nullptr) << "parec records nothing from " << kSinkMonitor;
  for (const NoteCase& c : cases) {
    SCOPED_TRACE(SizeDisplayName(c.size) + " octave " + std::to_string(c.octave + 1) + " note " +
                 std::to_string(c.note));
    ShowNote(c.size, c.octave, c.note);
    const double expected = SoundingFrequency(c.size, c.note, c.octave, kDefaultReferencePitch);

    const std::size_t before = parec->Output().size();
    QTest::mouseClick(Control<QPushButton>(kPlayButton), Qt::LeftButton);
    Settle();
    EXPECT_NE(MessageField(), "No audio output device");
    // The whole tone and a little after it.
    const std::size_t wanted =
        before + static_cast<std::size_t>((kToneSeconds + 0.4) * kBytesPerSecond);
    ASSERT_TRUE(QTest::qWaitFor([&] { return parec->Output().size() >= wanted; }, 10000));
    const std::vector<float> recorded =
        test::SamplesFromPcm16(parec->Output().substr(before, wanted - before));

    const auto tone = test::FindTone(recorded, 0.02f);
    ASSERT_TRUE(tone) << "nothing was heard on " << kSinkMonitor;
    // All of the tone: it has ended before the slice does.
    EXPECT_LT(tone->end, recorded.size() - kRate / 20);
    const double seconds = static_cast<double>(tone->end - tone->begin) / kRate;
    EXPECT_NEAR(seconds, kToneSeconds, 0.1);
    // After the attack and breath onset, before the release.
    const std::size_t skipStart = kRate * 15 / 100, skipEnd = kRate * 8 / 100;
    const std::span<const float> steady(recorded.data() + tone->begin + skipStart,
                                        recorded.data() + tone->end - skipEnd);
    // As loud as the tone the program made: nothing on the way turned it down.
    const std::vector<float> made = SynthesizeRecorderTone(expected);
    const auto madeTone = test::FindTone(made, 0.02f);
    ASSERT_TRUE(madeTone);
    EXPECT_NEAR(test::Rms(steady) /
                    test::Rms(std::span<const float>(made.data() + madeTone->begin + skipStart,
                                                     made.data() + madeTone->end - skipEnd)),
                1.0, 0.03);

    const auto crossings = test::ZeroCrossingFrequency(steady, kRate, 100);
    ASSERT_TRUE(crossings);
    EXPECT_NEAR(test::CentsBetween(*crossings, expected), 0.0, 1.0)
        << *crossings << " Hz by zero crossings, expected " << expected << " Hz";
    const auto detected = test::MedianDetectedPitch(steady, kRate);
    ASSERT_TRUE(detected);
    EXPECT_GT(detected->clearShare, 0.9);
    EXPECT_NEAR(test::CentsBetween(detected->frequency, expected), 0.0, 1.0)
        << detected->frequency << " Hz by the detector, expected " << expected << " Hz";
  }
}

// The Tuner opened while a tone of known pitch sounds into the microphone:
// the note, its frequency and cents, and the verdict against the note on
// view.
TEST_F(AudioDevice, TunerHearsAToneOnTheMicrophone) {
  if (const auto why = MissingServer("full")) GTEST_SKIP() << *why;
  struct ToneCase {
    InstrumentSize size;
    int octave, note;  // the note on view
    double hertz;      // the tone played
    const char* note_text;
    const char* frequency_text;
    const char* verdict_text;
  };
  const ToneCase cases[] = {
      {kAltoSize, 0, 4, 445.1, "A, octave 1", "445.1 Hz, +20 cents", "sharp (+20 cents)"},
      {kTenor, 0, 0, 260.0, "C, octave 1", "260.0 Hz, -11 cents", "flat (-11 cents)"},
      {kAltoSize, 1, 0, 479.8, "A#/Bb, octave 1", "479.8 Hz, +50 cents",
       "Note on view: F, octave 2"},
  };
  Start();
  const auto keepSinkQuick = RecordSinkMonitor();
  ASSERT_NE(keepSinkQuick, nullptr) << "parec records nothing from " << kSinkMonitor;
  for (const ToneCase& c : cases) {
    SCOPED_TRACE(c.note_text);
    ShowNote(c.size, c.octave, c.note);
    // The tone sounds when the Tuner opens.
    const auto pacat = PlayToneIntoSink(c.hertz, *keepSinkQuick);
    ASSERT_NE(pacat, nullptr) << "the tone does not reach the sink's monitor";

    const TunerTexts want{"Listening...", c.note_text, c.frequency_text, c.verdict_text};
    qint64 milliseconds = 0;
    const TunerTexts got =
        RunTuner([&](const TunerTexts& t) { return t == want; }, 3000, &milliseconds);
    // Soon after it opens, not after a buffer of seconds.
    EXPECT_LT(milliseconds, 1000);
    EXPECT_EQ(got.status, want.status);
    EXPECT_EQ(got.note, want.note);
    EXPECT_EQ(got.frequency, want.frequency);
    EXPECT_EQ(got.verdict, want.verdict);
  }
}

// Practice's Play it on the alto's A of octave 1 (440 Hz) while a tone
// sounds into the microphone: the right tone is right and in tune, one 20
// cents flat is the right note but flat, one a semitone above is wrong. The
// note stands on the staff, its name the staff's description.
TEST_F(AudioDevice, PlayItJudgesAToneOnTheMicrophone) {
  if (const auto why = MissingServer("full")) GTEST_SKIP() << *why;
  struct ToneCase {
    double hertz;  // the tone played
    const char* verdict;
  };
  const ToneCase cases[] = {
      {440.0, "Right, in tune (+0 cents)."},
      {440.0 * std::exp2(-20.0 / 1200), "Right note, but flat (-20 cents)."},
      {440.0 * std::exp2(100.0 / 1200), "Wrong note: that was A#/Bb, octave 1."},
  };
  Start();
  const auto keepSinkQuick = RecordSinkMonitor();
  ASSERT_NE(keepSinkQuick, nullptr) << "parec records nothing from " << kSinkMonitor;
  for (const ToneCase& c : cases) {
    SCOPED_TRACE(c.verdict);
    // The tone sounds when Play it asks.
    const auto pacat = PlayToneIntoSink(c.hertz, *keepSinkQuick);
    ASSERT_NE(pacat, nullptr) << "the tone does not reach the sink's monitor";

    const PlayItTexts got = RunPlayIt("A4", 3000);
    EXPECT_TRUE(got.playItEnabled) << "Play it found no microphone";
    EXPECT_EQ(got.prompt, "Play the note on the staff (440.0 Hz on the alto).");
    EXPECT_EQ(got.staff, "A, octave 1");
    EXPECT_EQ(got.verdict, c.verdict);
  }
  // Each verdict was counted for the note in the progress file.
  const ProgressFileRead read = ReadPracticeFile(PracticeFilePath(folder.Path()));
  ASSERT_TRUE(read.outcome);
  const NoteProgress progress = read.parsed.progress.Get({kAlto, Exercise::PlayIt, 4});
  EXPECT_EQ(progress.right, 2);
  EXPECT_EQ(progress.wrong, 1);
}

// With only the sink's monitor as a source, Qt offers no input: the Tuner
// says there is no microphone while Play Note has its output.
TEST_F(AudioMonitorOnly, TunerFindsNoMicrophoneInAMonitor) {
  if (const auto why = MissingServer("monitor-only")) GTEST_SKIP() << *why;
  EXPECT_EQ(QMediaDevices::defaultAudioOutput().id(), QByteArray(kSink));
  EXPECT_TRUE(QMediaDevices::defaultAudioInput().isNull());
  Start();
  QTest::mouseClick(Control<QPushButton>(kPlayButton), Qt::LeftButton);
  Settle();
  EXPECT_NE(MessageField(), "No audio output device");
  const TunerTexts got = RunTuner([](const TunerTexts& t) { return !t.status.empty(); }, 3000);
  EXPECT_EQ(got.status, "No microphone found");
}

// A server of the test's own, stopped while the window runs: Play Note and
// the Tuner then say there is no device, and neither waits for one. Qt
// Multimedia connects once per process, so the test runs in a process
// that no test server was chosen for (CTest runs it so).
TEST_F(AudioWithoutServer, PlayAndTunerSayThereIsNoDeviceOnceTheServerStops) {
  if (!qEnvironmentVariableIsEmpty("HOLVINDE_PULSE_DIR"))
    GTEST_SKIP() << "needs a process of its own, without HOLVINDE_PULSE_DIR";
  // The server goes with the test, whatever happens.
  struct OwnServer {
    test::TempFolder state;
    std::string stateDir = "'" + state.Path() + "'";
    ~OwnServer() { test::RunPulseServerScript("stop " + stateDir); }
  } server;
  ASSERT_TRUE(test::RunPulseServerScript("start " + server.stateDir));
  const test::PulseTestServer own = test::ReadServerState(server.state.Path());
  if (!own.running) GTEST_SKIP() << own.whyNot;
  setenv("PULSE_SERVER", own.address.c_str(), 1);

  Start();
  QTest::mouseClick(Control<QPushButton>(kPlayButton), Qt::LeftButton);
  Settle();
  ASSERT_NE(MessageField(), "No audio output device") << "the test server plays nothing";

  ASSERT_TRUE(test::RunPulseServerScript("stop " + server.stateDir));
  QTest::qWait(100);
  QElapsedTimer clock;
  clock.start();
  QTest::mouseClick(Control<QPushButton>(kPlayButton), Qt::LeftButton);
  Settle();
  EXPECT_EQ(MessageField(), "No audio output device");
  const qint64 play = clock.restart();
  const TunerTexts got = RunTuner([](const TunerTexts& t) { return !t.status.empty(); }, 3000);
  EXPECT_EQ(got.status, "No microphone found");
  const qint64 tuner = clock.elapsed();
  EXPECT_LT(play, 1000);
  EXPECT_LT(tuner, 1000);
}

}  // namespace
}  // namespace holvinde

int main(int argc, char** argv) {
  // The server is chosen before Qt Multimedia first connects to one.
  holvinde::test::PointAtTestServer();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
