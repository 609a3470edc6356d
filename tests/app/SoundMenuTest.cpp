/*
 * Tests the instrument-size menu, the reference pitch and note playback of the browser window
 * through the headless fixture. Each test writes any settings files, calls Start(), then drives
 * the window with clicks, menu commands and key presses. It checks window text, painted draw
 * operations, the settings file and the sound recorded in services.audio. Within one test, window
 * and dialog are reset before another Start() so that the files are read again. A played note is
 * judged by running the pitch detector on the middle of its samples.
 */
#include <cmath>
#include <fstream>
#include <sstream>

#include "BrowserWindowFixture.h"
#include "core/sound/PitchDetector.h"
#include "core/sound/SoundingPitch.h"

namespace holvinde::testing {
namespace {

// Builds the eight-line Settings section with CRLF endings, as the app writes it, so a file can be
// compared byte for byte and extra lines appended after it.
std::string Ini(int type) {
  return "[Settings]\r\nType=" + std::to_string(type) +
         "\r\nOctave=0\r\nDisplayTrill=1\r\nEnharmonics=0\r\nOneClk=0\r\nExpand=0\r\nFile=0\r\n";
}

class SoundMenuTest : public BrowserWindowTest {
 protected:
  // Keeps the bitmap id of the last draw operation anchored on the staff picture, or 0 if the
  // paint drew none there.
  int DrawnStaff() {
    W().Paint();
    int drawn = 0;
    for (const auto& op : W().LastPaint())
      if (op.anchorId == kStaffPicture) drawn = op.bitmapId;
    return drawn;
  }

  std::string ReadIni() {
    // Binary mode keeps the CRLF endings intact for exact comparison with Ini().
    std::ifstream in(dir / "holvinde.ini", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The fundamental of the last sound played, from its steady middle.
  double PlayedFrequency() {
    const auto& samples = services.audio.played.back();
    std::vector<float> frame(kDetectorFrameSize);
    // The midpoint skips the start and end of the tone; for 72000 samples, reading starts at
    // sample 36000.
    const std::size_t start = samples.size() / 2;
    // Dividing the 16-bit samples by 32768 scales them to about -1..1 for the detector.
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = samples[start + i] / 32768.0f;
    PitchDetector detector;
    // A frame with no detectable pitch gives 0, which fails any frequency expectation.
    return detector.Detect(frame).value_or(0.0);
  }

  void SelectNote(int octave, int note) {
    // Octave 0 and 1 pick the first two octave buttons, and any other value picks the third.
    W().Click(octave == 0 ? kOctave1 : octave == 1 ? kOctave2 : kOctave3);
    W().Click(kNoteButtons[static_cast<size_t>(note)]);
    // Painting here makes LastPaint() reflect the chosen note.
    W().Paint();
  }
};

// For each type, every size's menu item must be enabled exactly when it is listed in offered, and
// checked only when it equals checked.
TEST_F(SoundMenuTest, InstrumentMenuOffersTheSizesOfTheFingeringSystem) {
  struct Case {
    int typeButton;
    std::vector<int> offered;  // InstrumentSize values enabled in the menu
    int checked;
  };
  const Case cases[] = {
      {kTypeAlto, {kSopranino, kAltoSize}, kAltoSize},
      {kTypeSoprano, {kSopranoSize, kTenor}, kSopranoSize},
      {kTypeBass, {kBassSize}, kBassSize},
  };
  Start();
  for (const Case& c : cases) {
    W().Click(c.typeButton);
    W().Paint();
    for (int size = 0; size < kInstrumentSizeCount; ++size) {
      const int command = kInstrumentCommands[static_cast<size_t>(size)];
      const bool offered = std::find(c.offered.begin(), c.offered.end(), size) != c.offered.end();
      EXPECT_EQ(W().IsMenuItemEnabled(command), offered) << c.typeButton << " " << size;
      EXPECT_EQ(W().IsMenuItemChecked(command), size == c.checked) << c.typeButton << " " << size;
    }
  }
}

TEST_F(SoundMenuTest, SizeChangesStaffAndCaptionButNotNamesOrFingerings) {
  struct Case {
    int typeButton;
    InstrumentSize size;
    const char* caption;
    std::array<int, 3> staff;
  };
  const Case cases[] = {
      {kTypeAlto, kSopranino, "Sopranino recorder in F", kSopraninoStaffPictures},
      {kTypeAlto, kAltoSize, "Alto recorder in F", kStaffPictures[0]},
      {kTypeSoprano, kTenor, "Tenor recorder in C", kTenorStaffPictures},
      {kTypeSoprano, kSopranoSize, "Soprano recorder in C", kStaffPictures[1]},
  };
  Start();
  for (const Case& c : cases) {
    W().Click(c.typeButton);
    // The caption, first pane text and paint of octave 1, note 4 are taken before the size
    // changes, to compare them with the same note after it.
    SelectNote(1, 4);
    const std::string noteCaption = W().Text(kNoteCaption);
    const std::string standard = W().Text(kPaneTextBox[0]);
    const auto before = W().LastPaint();
    ASSERT_TRUE(W().MenuCommand(kInstrumentCommands[static_cast<size_t>(c.size)]));
    for (int octave = 0; octave < 3; ++octave) {
      SelectNote(octave, 4);
      // staff holds one bitmap id per octave, so each octave must draw its own staff picture for
      // the chosen size.
      EXPECT_EQ(DrawnStaff(), c.staff[static_cast<size_t>(octave)]) << c.caption << octave;
    }
    SelectNote(1, 4);
    EXPECT_EQ(W().Text(kInstrumentCaption), c.caption);
    EXPECT_EQ(W().Text(kNoteCaption), noteCaption);
    EXPECT_EQ(W().Text(kPaneTextBox[0]), standard);
    // The fingering pictures stay; only the staff differs.
    std::vector<DrawOp> pictures, picturesBefore;
    // Draw operations on the staff anchor are dropped from both paints, so only the fingering
    // pictures are compared.
    for (const auto& op : W().LastPaint())
      if (op.anchorId != kStaffPicture) pictures.push_back(op);
    for (const auto& op : before)
      if (op.anchorId != kStaffPicture) picturesBefore.push_back(op);
    EXPECT_EQ(pictures, picturesBefore) << c.caption;
  }
}

TEST_F(SoundMenuTest, SizeOfAnotherSystemIsRefusedAndTheTypeKeepsItsOwn) {
  Start();
  ASSERT_TRUE(W().MenuCommand(kInstrumentCommands[kSopranino]));
  // The menu command returns false for tenor, a soprano-system size, and the size stays sopranino.
  EXPECT_FALSE(W().MenuCommand(kInstrumentCommands[kTenor]));  // greyed on the alto
  EXPECT_EQ(S().instrumentSize, kSopranino);
  W().Click(kTypeSoprano);
  W().Paint();
  EXPECT_EQ(W().Text(kInstrumentCaption), "Soprano recorder in C");
  W().Click(kTypeAlto);
  W().Paint();
  // Going back to the alto type brings back the sopranino chosen for it, not the alto default.
  EXPECT_EQ(W().Text(kInstrumentCaption), "Sopranino recorder in F");
}

TEST_F(SoundMenuTest, SizeIsKeptAfterTheEightSettingsLines) {
  Write("holvinde.ini", Ini(1));
  Start();
  ASSERT_TRUE(W().MenuCommand(kInstrumentCommands[kTenor]));
  // The size goes on a line after the unchanged eight lines, as lowercase "tenor".
  EXPECT_EQ(ReadIni(), Ini(1) + "Size=tenor\r\n");

  // The next start reads it back; an unknown size or pitch is ignored.
  window.reset();
  dialog.reset();
  Start();
  EXPECT_EQ(W().Text(kInstrumentCaption), "Tenor recorder in C");
  window.reset();
  dialog.reset();
  Write("holvinde.ini", Ini(1) + "Size=garklein\r\nPitch=441\r\n");
  Start();
  // Neither the unknown size nor the pitch 441 is taken, so the soprano default and 440 stay.
  EXPECT_EQ(W().Text(kInstrumentCaption), "Soprano recorder in C");
  EXPECT_EQ(S().referencePitch, 440);
}

TEST_F(SoundMenuTest, PlaySoundsTheNoteOfTheSizeAtTheReferencePitch) {
  struct Case {
    const char* extraLines;
    int type;
    int octave, note;
    double hertz;
  };
  // Worked cases: alto octave 0 note 4 sounds A at 440; at Pitch=466 the sopranino sounds it an
  // octave up, 932; soprano note 9 sounds 880 and the tenor an octave lower, 440.
  const Case cases[] = {
      {"", kAlto, 0, 4, 440.0},
      {"Pitch=415\r\n", kAlto, 0, 4, 415.0},
      {"Pitch=466\r\nSize=sopranino\r\n", kAlto, 0, 4, 932.0},
      {"", kSoprano, 0, 9, 880.0},
      {"Size=tenor\r\n", kSoprano, 0, 9, 440.0},
      {"", kBass, 1, 4, 440.0},
  };
  services.audio.deviceAvailable = true;
  for (const Case& c : cases) {
    Write("holvinde.ini", Ini(c.type) + c.extraLines);
    Start();
    SelectNote(c.octave, c.note);
    const std::size_t before = services.audio.played.size();
    ASSERT_TRUE(W().MenuCommand(kCmdPlayNote));
    ASSERT_EQ(services.audio.played.size(), before + 1);
    EXPECT_EQ(services.audio.sampleRates.back(), 48000);
    EXPECT_EQ(services.audio.played.back().size(), 72000u);  // 1.5 s
    // A tolerance of 0.5 Hz allows for the detector's rounding.
    EXPECT_NEAR(PlayedFrequency(), c.hertz, 0.5) << c.extraLines << c.type;
    window.reset();
    dialog.reset();
  }
}

TEST_F(SoundMenuTest, PitchOfAFromPreferencesIsKeptAfterTheEightLines) {
  services.audio.deviceAvailable = true;
  Write("holvinde.ini", Ini(0) + "Size=sopranino\r\n");
  Start();
  bool shownAt440 = false;
  // The script runs when the preferences dialog opens; radio 0 must start checked (440) and radio
  // 2 selects 415.
  services.modalScripts.push_back([&](HeadlessWindow& prefs) {
    shownAt440 = prefs.IsChecked(prefs::kPitchRadios[0]);
    prefs.Click(prefs::kPitchRadios[2]);  // 415 (baroque)
    EXPECT_TRUE(prefs.IsChecked(prefs::kPitchRadios[2]));
    EXPECT_FALSE(prefs.IsChecked(prefs::kPitchRadios[0]));
    prefs.Click(kOk);
  });
  ASSERT_TRUE(W().MenuCommand(kCmdPreferences));
  EXPECT_TRUE(shownAt440);
  EXPECT_EQ(S().referencePitch, 415);
  // The eight lines as the dialog writes them, then the extra lines.
  EXPECT_EQ(ReadIni(), Ini(0) + "Size=sopranino\r\nPitch=415\r\n");
  SelectNote(0, 4);
  W().MenuCommand(kCmdPlayNote);
  // 830 is 2 × 415, one octave above A at baroque pitch.
  EXPECT_NEAR(PlayedFrequency(), 830.0, 0.5);  // the sopranino's A at baroque pitch

  // Cancel keeps the pitch.
  services.modalScripts.push_back([&](HeadlessWindow& prefs) {
    // Radio 3 is chosen but the dialog is cancelled, so the pitch must remain 415.
    prefs.Click(prefs::kPitchRadios[3]);
    prefs.Click(kCancel);
  });
  W().MenuCommand(kCmdPreferences);
  EXPECT_EQ(S().referencePitch, 415);
}

TEST_F(SoundMenuTest, PlayKeyAndButtonPlayExceptInReadMe) {
  services.audio.deviceAvailable = true;
  Write("hvdauto.txt", "Nrm0\r\nF00dmRead me\r\nNfn1\r\nF00dc-c-c-c-c-c-c-c-c-c-o-00\r\n");
  Start();
  SelectNote(0, 0);
  // The P key and the speaker button each play once, giving two recorded sounds.
  EXPECT_TRUE(W().KeyDown('P'));
  EXPECT_TRUE(W().Click(kPlayButton));
  EXPECT_EQ(services.audio.played.size(), 2u);
  W().Click(kReadMeButton);
  W().Paint();
  ASSERT_TRUE(S().readMeMode);
  // In read-me mode there is no note on view, so P is not handled and nothing more is played.
  EXPECT_FALSE(W().KeyDown('P'));
  // With no note on view the speaker button and the item are greyed.
  EXPECT_FALSE(W().IsEnabled(kPlayButton));
  EXPECT_FALSE(W().IsMenuItemEnabled(kCmdPlayNote));
  EXPECT_FALSE(W().Click(kPlayButton));
  W().MenuCommand(kCmdPlayNote);
  EXPECT_EQ(services.audio.played.size(), 2u);
  W().Click(kReadMeButton);
  W().Paint();
  ASSERT_FALSE(S().readMeMode);
  // Leaving read-me mode enables both the button and the menu item again.
  EXPECT_TRUE(W().IsEnabled(kPlayButton));
  EXPECT_TRUE(W().IsMenuItemEnabled(kCmdPlayNote));
  EXPECT_TRUE(W().Click(kPlayButton));
  EXPECT_EQ(services.audio.played.size(), 3u);
}

TEST_F(SoundMenuTest, NoAudioDeviceSaysSoInTheMessageField) {
  Start();
  SelectNote(0, 4);
  // The device flag is not set here; the command still succeeds but plays nothing and reports in
  // the message field.
  ASSERT_TRUE(W().MenuCommand(kCmdPlayNote));
  W().Paint();
  EXPECT_EQ(W().Text(kMessageField), "No audio output device");
  EXPECT_TRUE(services.audio.played.empty());
  EXPECT_TRUE(services.messages.empty());  // no box to dismiss
}

}  // namespace
}  // namespace holvinde::testing
