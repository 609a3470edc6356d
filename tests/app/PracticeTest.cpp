#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "core/data/BuiltInFingerings.h"
#include "core/resources/ResourceIds.h"
#include "core/sound/RecorderTone.h"
#include "core/sound/SoundingPitch.h"
#include "ui/browser/LargeRecorder.h"
#include "ui/dialogs/CPracticeDlg.h"

namespace holvinde::testing {
namespace {

using namespace ids;
using namespace ids::practice;

constexpr std::int64_t kMorning = 1797319800;

// The drawings of a paint on the anchor.
std::vector<DrawOp> OpsOn(const std::vector<DrawOp>& ops, int anchorId) {
  std::vector<DrawOp> on;
  for (const DrawOp& op : ops)
    if (op.anchorId == anchorId) on.push_back(op);
  return on;
}

// A strip of a staff picture drawn at twice its size on the staff anchor.
DrawOp StaffStrip(int x, int picture, int partX, int partWidth) {
  DrawOp op;
  op.anchorId = kStaff;
  op.x = x;
  op.bitmapId = picture;
  op.scale = 2.0;
  op.partX = partX;
  op.partWidth = partWidth;
  return op;
}

void ClickPlace(HeadlessWindow& w, int place) {
  const Rect r = w.ControlRect(kRecorder);
  const int column = place == kThumb ? 0 : 1;
  const int row = place == kThumb ? 0 : place - 1;
  w.MouseDown(r.x + kLargeRecorderMargin + column * kPieceWidth * kLargeRecorderScale + 30,
              r.y + kLargeRecorderMargin + row * kPieceHeight * kLargeRecorderScale + 25);
}

// The dialog on the built-in alto chart, headless, at a clock the test
// moves, with its progress file in a folder of its own.
class PracticeTest : public ::testing::Test {
 protected:
  void Open(bool microphone = false, InstrumentSize size = kAltoSize, CustomStaff staff = {}) {
    services.microphone.deviceAvailable = microphone;
    PracticeContext context;
    FillBuiltIn(context.table);
    context.size = size;
    context.staff = std::move(staff);
    context.programDirectory = folder.Path();
    context.clock = [this] { return now; };
    context.seed = 5;
    dialog = std::make_unique<CPracticeDlg>(services, std::move(context));
    window = std::make_unique<HeadlessWindow>(PracticeTemplate(), services);
    window->Open(*dialog);
  }
  void TearDown() override {
    window.reset();
    dialog.reset();
  }
  std::string Text(int id) const { return window->Text(id); }
  // Sets the holes of the pattern by clicks, from all open.
  void SetHoles(const FingeringPattern& pattern) {
    for (int hole = kThumb; hole <= kBell; ++hole)
      for (int i = 0; i < 3 && dialog->Answer().Hole(hole) != pattern.Hole(hole); ++i)
        ClickPlace(*window, hole);
  }

  test::TempFolder folder;
  std::int64_t now = kMorning;
  HeadlessServices services;
  std::unique_ptr<CPracticeDlg> dialog;
  std::unique_ptr<HeadlessWindow> window;
};

TEST_F(PracticeTest, NameTheNoteCountsTheAnswerAndSavesIt) {
  Open();
  EXPECT_TRUE(window->State(kNameNote).checked);
  EXPECT_TRUE(window->State(practice::kOctave1).checked);
  const int asked = dialog->Current();
  ASSERT_GE(asked, 0);
  ASSERT_LT(asked, 12);
  EXPECT_EQ(window->State(kAnswerNote).items.size(), 12u);
  EXPECT_EQ(window->State(kAnswerNote).items[0], "F");
  EXPECT_EQ(window->Paint().size(), 9u);  // the fingering's nine pieces
  // No choice yet: nothing counted.
  window->Click(kCheck);
  EXPECT_EQ(Text(kVerdict), "Choose a note and an octave.");
  // The right note, chosen with the mouse; Enter checks.
  window->SelectListItem(kAnswerNote, asked % 12);
  window->SelectListItem(kAnswerOctave, 0);
  EXPECT_TRUE(window->KeyDown(keys::kReturn));
  EXPECT_EQ(Text(kVerdict).substr(0, 6), "Right:");
  EXPECT_EQ(dialog->Progress().Get({kAlto, Exercise::NameNote, asked}),
            (NoteProgress{2, 1, 0, kMorning}));
  EXPECT_FALSE(window->State(kCheck).enabled);
  // The file holds it at once, and the results list it.
  EXPECT_NE(folder.Read("holvinde-practice.txt").find(" 2 1 0 2026-12-15T07:30:00Z\n"),
            std::string::npos);
  ASSERT_EQ(window->State(kResults).items.size(), 1u);
  EXPECT_NE(window->State(kResults).items[0].find(": 100 % of 1, box 2"), std::string::npos);
  // Enter again asks the next note; a wrong octave is wrong.
  now += 10;
  EXPECT_TRUE(window->KeyDown(keys::kReturn));
  const int next = dialog->Current();
  EXPECT_NE(next, asked);
  window->SelectListItem(kAnswerNote, next % 12);
  window->SelectListItem(kAnswerOctave, 2);
  window->Click(kCheck);
  EXPECT_EQ(Text(kVerdict).substr(0, 6), "Wrong:");
  EXPECT_EQ(dialog->Progress().Get({kAlto, Exercise::NameNote, next}).wrong, 1);
  // Weakest first.
  ASSERT_EQ(window->State(kResults).items.size(), 2u);
  EXPECT_NE(window->State(kResults).items[0].find(": 0 % of 1, box 1"), std::string::npos);
}

TEST_F(PracticeTest, ShowTheFingeringByMouseAndKeysAndAWrongAnswerShowsTheRightOne) {
  Open();
  window->Click(kShowFingering);
  EXPECT_EQ(dialog->CurrentExercise(), Exercise::ShowFingering);
  EXPECT_FALSE(window->State(kAnswerNote).enabled);
  int asked = dialog->Current();
  FingeringTable table;
  FillBuiltIn(table);
  const auto fingerings = NoteFingerings(table, NoteNaming{}, asked);
  ASSERT_FALSE(fingerings.empty());
  SetHoles(fingerings[0].pattern);
  EXPECT_EQ(DifferingHoles(dialog->Answer(), fingerings[0].pattern), 0u);
  window->Click(kCheck);
  EXPECT_EQ(Text(kVerdict).substr(0, 6), "Right:");
  EXPECT_FALSE(dialog->Expected());

  // The next note answered with all holes open but the thumb, by keys.
  window->Click(kNext);
  asked = dialog->Current();
  window->ClickInto(kResults);
  EXPECT_TRUE(window->KeyDown('0'));
  EXPECT_EQ(dialog->Answer().Hole(kThumb), PatternHole::Closed);
  window->Click(kCheck);
  EXPECT_EQ(Text(kVerdict).substr(0, 6), "Wrong:");
  ASSERT_TRUE(dialog->Expected());
  EXPECT_TRUE(window->IsVisible(kExpectedCaption));
  // The right fingering's differing holes carry the marks.
  const FingeringCheck check = CheckShownFingering(table, NoteNaming{}, asked, dialog->Answer());
  EXPECT_EQ(dialog->Expected()->TrillMask(), check.differing);
  const std::vector<DrawOp>& ops = window->Paint();
  EXPECT_EQ(OpsOn(ops, kRecorder).size() + OpsOn(ops, kExpected).size(), 18u);  // both recorders
  // Answered: clicks change nothing any more.
  const FingeringPattern before = dialog->Answer();
  ClickPlace(*window, 3);
  EXPECT_EQ(dialog->Answer(), before);
}

// Show the fingering and Play it ask for a note on its staff: the window's
// staff picture of the instrument size and the note's octave, its clef strip
// and the note's measure (the first measure alone, as it holds the clef);
// the note's name is no longer in the question but the staff's description.
struct StaffCase {
  InstrumentSize size;
  Exercise exercise;
  const char* list;
  int picture;
  int measure;
  const char* name;
};

class PracticeStaffTest : public PracticeTest, public ::testing::WithParamInterface<StaffCase> {};

TEST_P(PracticeStaffTest, TheNoteAskedStandsOnTheWindowsStaff) {
  const StaffCase& c = GetParam();
  Open(/*microphone=*/true, c.size);
  window->Click(kNoteList);
  window->TypeText(kListText, c.list);
  window->Click(c.exercise == Exercise::PlayIt ? kPlayIt : kShowFingering);
  ASSERT_EQ(dialog->CurrentExercise(), c.exercise);
  ASSERT_EQ(dialog->Current() % 12, c.measure);
  std::vector<DrawOp> expected;
  if (c.measure == 0) {
    expected.push_back(StaffStrip(0, c.picture, 0, 37));
  } else {
    expected.push_back(StaffStrip(0, c.picture, 0, 18));
    expected.push_back(StaffStrip(36, c.picture, c.measure * 37, 37));
  }
  EXPECT_EQ(OpsOn(window->Paint(), kStaff), expected);
  EXPECT_TRUE(window->IsVisible(kStaff));
  EXPECT_EQ(window->State(kStaff).description, c.name);
  EXPECT_EQ(Text(kPrompt).find(c.name), std::string::npos) << Text(kPrompt);
  const std::string question = c.exercise == Exercise::PlayIt
                                   ? "Play the note on the staff ("
                                   : "Set the holes for the note on the staff (";
  EXPECT_EQ(Text(kPrompt).substr(0, question.size()), question);
  // Name the note shows a fingering, no staff.
  window->Click(kNameNote);
  EXPECT_TRUE(OpsOn(window->Paint(), kStaff).empty());
  EXPECT_FALSE(window->IsVisible(kStaff));
  EXPECT_EQ(window->State(kStaff).description, "");
}

INSTANTIATE_TEST_SUITE_P(
    SizesOctavesAndMeasures, PracticeStaffTest,
    ::testing::Values(
        StaffCase{kAltoSize, Exercise::ShowFingering, "F4", kStaffPictures[0][0], 0, "F, octave 1"},
        StaffCase{kAltoSize, Exercise::PlayIt, "Bb4", kStaffPictures[0][0], 5, "A#/Bb, octave 1"},
        StaffCase{kAltoSize, Exercise::ShowFingering, "E6", kStaffPictures[0][1], 11,
                  "E, octave 2"},
        StaffCase{kAltoSize, Exercise::PlayIt, "G6", kStaffPictures[0][2], 2, "G, octave 3"},
        // The sopranino's staff carries the "(8)": its own pictures.
        StaffCase{kSopranino, Exercise::ShowFingering, "C5", kSopraninoStaffPictures[0], 7,
                  "C, octave 1"},
        StaffCase{kSopranino, Exercise::PlayIt, "F6", kSopraninoStaffPictures[2], 0,
                  "F, octave 3"}));

// A 30 x 20 picture file: a BMP header the picture probe reads.
std::string WriteStaffPicture(const test::TempFolder& folder) {
  std::string header(54, '\0');
  header[0] = 'B';
  header[1] = 'M';
  header[14] = 40;
  header[18] = 30;
  header[22] = 20;
  return folder.Write("staff.bmp", header);
}

// A fingering file's custom staff (its O records) stands in the window's
// staff's place, and so in the Practice dialog's: its picture cut into the
// clef strip and the note's measure as the standard staff is; where the
// window shows the staff's text instead (no picture, or one that cannot be
// loaded), the dialog names the note asked above that text. The entries are
// those of the asked note's octave.
struct CustomStaffCase {
  const char* list;
  int octave;         // whose entry the file gives
  bool picture;       // the entry names the picture file, else a missing one
  const char* text;   // the entry's text
  int measure;        // of the note asked
  const char* shown;  // the text in the staff's place; "" with the picture
};

class PracticeCustomStaffTest : public PracticeTest,
                                public ::testing::WithParamInterface<CustomStaffCase> {};

TEST_P(PracticeCustomStaffTest, TheFilesStaffStandsInTheStandardOnesPlace) {
  const CustomStaffCase& c = GetParam();
  const std::string picture = WriteStaffPicture(folder);
  CustomStaff staff;
  staff.customStaff = true;
  staff.picturePaths[static_cast<std::size_t>(c.octave)] =
      c.picture ? picture : folder.PathOf("missing.bmp");
  staff.staffTexts[static_cast<std::size_t>(c.octave)] = c.text;
  Open(/*microphone=*/true, kAltoSize, staff);
  window->Click(kNoteList);
  window->TypeText(kListText, c.list);
  window->Click(kShowFingering);
  ASSERT_EQ(dialog->Current() % 12, c.measure);
  std::vector<DrawOp> expected;
  if (std::string(c.shown).empty()) {
    const auto strip = [&](int x, int partX, int partWidth) {
      DrawOp op;
      op.kind = DrawOp::Kind::ImageFile;
      op.anchorId = kStaff;
      op.x = x;
      op.path = picture;
      op.width = 30;
      op.height = 20;
      op.scale = 2.0;
      op.partX = partX;
      op.partWidth = partWidth;
      return op;
    };
    if (c.measure != 0) expected.push_back(strip(0, 0, 18));
    expected.push_back(strip(c.measure != 0 ? 36 : 0, c.measure * 37, 37));
  }
  EXPECT_EQ(OpsOn(window->Paint(), kStaff), expected);
  EXPECT_EQ(window->IsVisible(kStaffNoteText), !std::string(c.shown).empty());
  EXPECT_EQ(Text(kStaffNoteText), c.shown);
  // The question points at what stands there: the staff, or the name.
  const std::string question = std::string(c.shown).empty()
                                   ? "Set the holes for the note on the staff ("
                                   : "Set the holes for the note named beside (";
  EXPECT_EQ(Text(kPrompt).substr(0, question.size()), question) << Text(kPrompt);
  // The next exercise hides the text until its own paint.
  window->Click(kNameNote);
  window->Paint();
  EXPECT_FALSE(window->IsVisible(kStaffNoteText));
}

INSTANTIATE_TEST_SUITE_P(PictureOrText, PracticeCustomStaffTest,
                         ::testing::Values(CustomStaffCase{"F4", 0, true, "Treble", 0, ""},
                                           CustomStaffCase{"Bb4", 0, true, " ", 5, ""},
                                           CustomStaffCase{"E6", 1, true, "Treble", 11, ""},
                                           CustomStaffCase{"Bb4", 0, false, "Descant staff", 5,
                                                           "A#/Bb, octave 1\n\nDescant staff"},
                                           CustomStaffCase{"G6", 2, false, " ", 2, "G, octave 3"},
                                           // The file gives octave 1 only: octave 2 has neither.
                                           CustomStaffCase{"G5", 0, true, "Treble", 2,
                                                           "G, octave 2"}));

TEST_F(PracticeTest, PlayItIsGreyedWithoutAMicrophone) {
  Open(/*microphone=*/false);
  EXPECT_FALSE(window->State(kPlayIt).enabled);
  EXPECT_EQ(Text(kPlayIt), "Play it (no microphone found)");
  EXPECT_FALSE(services.microphone.handler);
}

TEST_F(PracticeTest, PlayItHearsTheNote) {
  Open(/*microphone=*/true);
  EXPECT_TRUE(window->State(kPlayIt).enabled);
  EXPECT_FALSE(services.microphone.handler);  // only tried at the start
  window->Click(kPlayIt);
  ASSERT_TRUE(services.microphone.handler);
  EXPECT_EQ(Text(kVerdict), "Listening...");
  const int asked = dialog->Current();
  const double expected = SoundingFrequency(kAltoSize, asked % 12, asked / 12, 440.0);
  const auto play = [&](double hertz) {
    const auto tone = SynthesizeRecorderTone(hertz);
    for (std::size_t at = 0; at + 480 <= tone.size() && services.microphone.handler; at += 480)
      services.microphone.handler(std::span<const float>(tone).subspan(at, 480));
  };
  play(expected * std::exp2(12.0 / 1200));
  EXPECT_EQ(Text(kVerdict), "Right note, but sharp (+12 cents).");
  EXPECT_FALSE(services.microphone.handler);  // stopped with the verdict
  EXPECT_EQ(dialog->Progress().Get({kAlto, Exercise::PlayIt, asked}).right, 1);
  window->Click(kNext);
  const int second = dialog->Current();
  play(SoundingFrequency(kAltoSize, (second + 2) % 12, 1, 440.0));
  EXPECT_EQ(Text(kVerdict).substr(0, 21), "Wrong note: that was ");
  EXPECT_EQ(dialog->Progress().Get({kAlto, Exercise::PlayIt, second}).wrong, 1);
  window->Click(kNext);
  play(SoundingFrequency(kAltoSize, dialog->Current() % 12, dialog->Current() / 12, 440.0));
  EXPECT_EQ(Text(kVerdict), "Right, in tune (+0 cents).");
  window->Click(kCancel);
  EXPECT_FALSE(services.microphone.handler);
}

TEST_F(PracticeTest, RangesAndTheirMessages) {
  Open();
  window->Click(practice::kOctave3);
  EXPECT_GE(dialog->Current(), 24);
  window->Click(kNoteList);
  EXPECT_TRUE(window->State(kListText).enabled);
  EXPECT_EQ(Text(kPrompt), "No notes to practise: no note in the list");
  EXPECT_FALSE(window->State(kCheck).enabled);
  window->TypeText(kListText, "Bb4");
  EXPECT_EQ(dialog->Current(), 5);
  window->TypeText(kListText, "Bb4 Q");
  EXPECT_EQ(Text(kPrompt).substr(0, 22), "No notes to practise: ");
  EXPECT_EQ(dialog->Current(), -1);
}

TEST_F(PracticeTest, ADamagedFileIsReadAroundAndResetAsksFirst) {
  folder.Write("holvinde-practice.txt", "alto name fn1 3 4 1 never\nbroken line\n");
  Open();
  EXPECT_EQ(Text(kStatus), "1 damaged lines of the progress file were left out.");
  EXPECT_EQ(dialog->Progress().Get({kAlto, Exercise::NameNote, 0}).right, 4);
  window->Click(kReset);
  EXPECT_EQ(dialog->Progress().Notes().size(), 1u);  // asked, not yet done
  EXPECT_NE(Text(kStatus).find("Click Reset progress again"), std::string::npos);
  window->Click(practice::kOctave2);  // anything else keeps the progress
  window->Click(kReset);
  EXPECT_EQ(dialog->Progress().Notes().size(), 1u);
  window->Click(kReset);
  EXPECT_TRUE(dialog->Progress().Notes().empty());
  EXPECT_EQ(Text(kStatus), "The progress was deleted.");
  EXPECT_EQ(folder.Read("holvinde-practice.txt"),
            "* Holvinde practice progress: type exercise note box right wrong last-seen (UTC)\n");
}

TEST_F(PracticeTest, AProgressFileThatCannotBeWrittenIsReported) {
  std::filesystem::create_directory(folder.PathOf("holvinde-practice.txt"));
  Open();
  EXPECT_NE(Text(kStatus).find("cannot be read"), std::string::npos);
  window->SelectListItem(kAnswerNote, 0);
  window->SelectListItem(kAnswerOctave, 0);
  window->Click(kCheck);
  EXPECT_EQ(Text(kStatus), "The progress was not saved: cannot create the file - Is a directory");
}

class PracticeMenuTest : public BrowserWithDialogsTest {
 protected:
  // Load External moves the working directory; it is put back.
  void TearDown() override {
    std::filesystem::current_path(startDirectory_);
    BrowserWithDialogsTest::TearDown();
  }

 private:
  std::filesystem::path startDirectory_ = std::filesystem::current_path();
};

// The dialog takes the staff of the file on view from the window: the
// supplied beginner file's staff is a text for each octave, so the window
// shows no staff, and neither does Practice; it names the note asked above
// that text. Its own picture record draws in the dialog as in the window.
TEST_F(PracticeMenuTest, ItShowsTheStaffOfTheFileOnView) {
  Start();
  CopyFromDist("tamsket.txt");
  services.fileDialogAnswers.push_back((dir / "tamsket.txt").string());
  window.MenuCommand(kCmdLoadExternal);
  ASSERT_TRUE(State().customStaff);
  window.Paint();
  ASSERT_FALSE(window.IsVisible(kStaffPicture));
  services.modalScripts.push_back([](HeadlessWindow& w) {
    w.Click(kShowFingering);
    std::vector<DrawOp> staffOps;
    for (const DrawOp& op : w.Paint())
      if (op.anchorId == kStaff) staffOps.push_back(op);
    EXPECT_TRUE(staffOps.empty());
    EXPECT_TRUE(w.IsVisible(kStaffNoteText));
    const std::string text = w.Text(kStaffNoteText);
    EXPECT_NE(text.find(", octave 1\n\nFirst octave, f1 to e2: gentle breath"), std::string::npos)
        << text;
    w.Click(kCancel);
  });
  window.MenuCommand(kCmdPractice);

  const std::string picture = WriteStaffPicture(folder);
  Write("custom.txt",
        "CCustom\r\nO1" + picture + ",Treble clef\r\nNfn1\r\nF00dc-,c-c-c-,c-c-c-c-c-c-,o-,00\r\n");
  services.fileDialogAnswers.push_back((dir / "custom.txt").string());
  window.MenuCommand(kCmdLoadExternal);
  services.modalScripts.push_back([&picture](HeadlessWindow& w) {
    w.Click(kShowFingering);
    std::vector<DrawOp> staffOps;
    for (const DrawOp& op : w.Paint())
      if (op.anchorId == kStaff) staffOps.push_back(op);
    ASSERT_FALSE(staffOps.empty());
    for (const DrawOp& op : staffOps) {
      EXPECT_EQ(op.kind, DrawOp::Kind::ImageFile);
      EXPECT_EQ(op.path, picture);
    }
    EXPECT_FALSE(w.IsVisible(kStaffNoteText));
    w.Click(kCancel);
  });
  window.MenuCommand(kCmdPractice);
  EXPECT_TRUE(services.modalScripts.empty());
}

TEST_F(PracticeMenuTest, CtrlTAndTheMenuOpenItAndF1OpensItsPage) {
  Start();
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_TRUE(w.KeyDown(keys::kF1));
    w.Click(kHelp);
    w.Click(kCancel);
  });
  services.modalScripts.push_back([](HeadlessWindow& w) { w.Click(kCancel); });
  EXPECT_TRUE(window.KeyDown(KeyEvent{'T', false, true}));
  EXPECT_TRUE(window.MenuCommand(kCmdPractice));
  ASSERT_EQ(services.modalTemplates.size(), 2u);
  EXPECT_EQ(services.modalTemplates[0], kPracticeTemplate);
  EXPECT_EQ(services.modalTemplates[1], kPracticeTemplate);
  ASSERT_EQ(services.openedUrls.size(), 2u);
  EXPECT_EQ(services.openedUrls[0], PageUrl("practice"));
  EXPECT_EQ(services.openedUrls[1], PageUrl("practice"));
  // F1 in the browser afterwards opens the page of the last command.
  EXPECT_TRUE(window.KeyDown(keys::kF1));
  EXPECT_EQ(LastUrl(), PageUrl("practice"));
}

}  // namespace
}  // namespace holvinde::testing
