/*
 * Tests the browser's File menu: built-in view toggling, quick-load buttons, Load External, failed
 * loads and Save BuiltIn. Chart files are written into the test's program directory before Start.
 * The window is then driven by clicks and menu commands and compared through Snapshot, a View of
 * the fingering table, naming, staff, quick-load state and several window texts and frames. Many
 * tests take a snapshot, act, and compare the whole View, so any changed field fails an action
 * that must leave the set on view untouched. Paint is called before reading texts that the tests
 * expect to change.
 */
#include <fstream>
#include <sstream>

#include "BrowserWindowFixture.h"
#include "core/data/BuiltInFingerings.h"

namespace holvinde::testing {
namespace {

// A file with everything that belongs to the file on view: caption,
// headings, custom names and staff, shade flags, info texts and an External
// ReadMe.
const char* const kRichChart =
    "CRich chart\r\n"
    "H0Own standard\r\n"
    "H1Own alternates\r\n"
    "Nrm0\r\nF00dmRead me\r\n"
    "O1,Staff text one\r\n"
    "Nfn1;Do\r\n"
    "F00dc-c-c-c-c-c-c-c-c-c-o-00\r\nIOwn info\r\nIshade\r\n"
    "F01dmOwn message\r\n"
    "Ngf1;Di\r\n"
    "F00dc-c-c-c-c-c-c-c-c-o-o-00\r\n";

// Reads a whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Adds a whole-view snapshot to the window fixture, so tests can assert that an action left the
// view exactly as it was.
class FileMenuTest : public BrowserWindowTest {
 public:
  // Everything that makes up the set on view, as the window and the state
  // show it.
  struct View {
    FingeringTable table;
    int recorderType;
    int customNames;
    std::array<NoteNameTable, 3> customNoteNames;
    NoteNameTable currentNoteNames;
    int customStaff;
    std::array<std::string, 3> staffTexts;
    int quickLoad;
    // One entry per quick-load button, true where that button is framed; filled in after
    // construction.
    std::vector<bool> frames;
    bool readMeButton;
    int builtInView;
    bool builtInChecked;
    // The type group and first note button texts, which a file's own names replace (the rich chart
    // shows "Do" for F).
    std::string typeGroup;
    std::string noteF;
    int source;
    std::string caption;
    // Defaulted equality compares every field, so a snapshot comparison fails on any single
    // difference.
    bool operator==(const View&) const = default;
  };
  View Snapshot() {
    // Aggregate initialisation follows the field order of View, so this list must change with it.
    // frames is left empty for the loop below.
    View v{S().table,
           S().naming.recorderType,
           S().naming.customNames,
           S().naming.customNoteNames,
           S().naming.currentNoteNames,
           S().customStaff,
           S().customStaffTexts,
           S().quickLoad,
           {},
           W().IsVisible(kReadMeButton),
           S().builtInView,
           W().IsMenuItemChecked(kCmdBuiltInView),
           W().Text(kTypeGroup),
           W().Text(kNoteButtons[0]),
           S().source,
           S().fileCaption};
    for (int id : kQuickLoadButtons) v.frames.push_back(W().HasFrame(id));
    return v;
  }
};

TEST_F(FileMenuTest, BuiltInViewTwiceRestoresTheFileExactly) {
  // Button 1 below is the one that loads normtril.txt here.
  Write("normtril.txt", kRichChart);
  Start();
  W().Click(kQuickLoadButtons[1]);
  W().Paint();
  const View file = Snapshot();
  // These preconditions confirm the rich file really loaded: quick load 1, custom names, a shaded
  // first entry and its staff text in the banner.
  ASSERT_EQ(file.quickLoad, 1);
  ASSERT_EQ(file.customNames, 1);
  ASSERT_TRUE(file.table.Shade(0));
  ASSERT_EQ(W().Text(kReadMeBanner), "Staff text one");

  // The first toggle shows the built-in chart with default names and staff. The message field
  // still names the external file, in brackets.
  W().MenuCommand(kCmdBuiltInView);
  W().Paint();
  const View builtIn = Snapshot();
  FingeringTable chart;
  FillBuiltIn(chart);
  // Must equal a freshly filled built-in chart.
  EXPECT_EQ(builtIn.table, chart);
  EXPECT_EQ(builtIn.quickLoad, 0);
  // In the built-in view only the alternates button, the first, is framed.
  EXPECT_EQ(builtIn.frames, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_FALSE(builtIn.readMeButton);
  EXPECT_TRUE(builtIn.builtInChecked);
  EXPECT_EQ(builtIn.typeGroup, "Type");
  EXPECT_EQ(builtIn.noteF, "F");
  EXPECT_EQ(builtIn.customStaff, 0);
  EXPECT_EQ(W().Text(kStandardGroup), "Standard");
  EXPECT_EQ(W().Text(kMessageField), "F, octave 1 - [External: Rich chart]");
  EXPECT_EQ(W().Text(kNoteCaption), "F, octave 1 (BuiltIn)");
  bool standardStaff = false;
  // Looks through the recorded paint operations for the standard staff bitmap drawn at the staff
  // picture.
  for (const auto& op : W().LastPaint())
    standardStaff = standardStaff || (op.anchorId == kStaffPicture && op.bitmapId == 145);
  EXPECT_TRUE(standardStaff);
  EXPECT_FALSE(W().IsVisible(kReadMeBanner));

  // The second toggle must restore the file's view in every field, plus its heading, banner and
  // shading.
  W().MenuCommand(kCmdBuiltInView);
  W().Paint();
  EXPECT_EQ(Snapshot(), file);
  EXPECT_EQ(S().topic, MakeTopic("extviewbuiltin", 230));
  EXPECT_EQ(W().Text(kStandardGroup), "Own standard");
  EXPECT_EQ(W().Text(kReadMeBanner), "Staff text one");
  EXPECT_TRUE(W().IsVisible(kPaneShade[0]));
  for (int command : kEnharmonicCommands) EXPECT_FALSE(W().IsMenuItemEnabled(command));
}

TEST_F(FileMenuTest, AlternatesButtonOnTheBuiltInSetDoesNothing) {
  Start();
  W().Paint();
  const View before = Snapshot();
  // On the built-in set the click is handled but changes nothing and leaves the window valid. The
  // built-in view command is refused until a file has been loaded.
  EXPECT_TRUE(W().Click(kQuickLoadButtons[0]));
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(S().topic, MakeTopic("hidc_introduction", 10));
  EXPECT_FALSE(W().IsInvalid());
  // Greyed from start-up until the first load.
  EXPECT_FALSE(W().MenuCommand(kCmdBuiltInView));
}

TEST_F(FileMenuTest, AlternatesButtonLeavesReadMeModeForTheBuiltInSet) {
  // hvdauto.txt is read at Start; this one puts the browser in ReadMe mode with the built-in view
  // command greyed.
  Write("hvdauto.txt", "Nrm1\r\nF00dmRead me\r\n");
  Start();
  ASSERT_TRUE(S().readMeMode);
  ASSERT_FALSE(W().IsMenuItemEnabled(kCmdBuiltInView));
  // Button 0 switches to the built-in view, leaving ReadMe mode and enabling the note and octave
  // controls.
  W().Click(kQuickLoadButtons[0]);
  EXPECT_FALSE(S().readMeMode);
  EXPECT_EQ(S().builtInView, 1);
  EXPECT_TRUE(W().IsEnabled(kNoteButtons[0]));
  EXPECT_TRUE(W().IsEnabled(kOctave2));
  EXPECT_FALSE(W().IsVisible(kReadMeBanner));
  EXPECT_TRUE(W().IsMenuItemEnabled(kCmdBuiltInView));
  EXPECT_EQ(S().topic, MakeTopic("hidc_quickload", 155));
  // Back on the file, the ReadMe button is there again but the note is on view.
  W().MenuCommand(kCmdBuiltInView);
  // Toggling back restores the ReadMe button but not ReadMe mode.
  EXPECT_TRUE(W().IsVisible(kReadMeButton));
  EXPECT_FALSE(S().readMeMode);
}

// One failing load: the command to send, the preparation that makes it fail, the expected box
// text, and whether the box title is the file's path.
struct FailedLoad {
  const char* name;
  int command;
  // Runs before the command: nothing for a missing file, a directory in place of tamsket.txt, or
  // an open-dialog answer naming a file that does not exist.
  std::function<void(FileMenuTest&)> setUp;
  const char* text;
  bool titledWithPath;
};

// A load that fails leaves the set on view, its highlight and every state
// item as they were, and says why in a warning box.
TEST_F(FileMenuTest, FailedLoadsChangeNothingAndRaiseTheButtonOnView) {
  const FailedLoad cases[] = {
      {"missing supplied file", kCmdLoadLearn, [](FileMenuTest&) {}, "Missing file, cannot open",
       true},
      {"supplied file that cannot be opened", kCmdLoadTamsket,
       [](FileMenuTest& t) { std::filesystem::create_directories(t.dir / "tamsket.txt"); },
       "Cannot open input file (Used by another program?)", true},
      {"external file that does not exist", kCmdLoadExternal,
       [](FileMenuTest& t) {
         t.services.fileDialogAnswers.push_back((t.dir / "nothing.txt").string());
       },
       "Requested file does not exist", false},
  };
  // Each case starts a fresh browser on the rich file through button 1. TearDown and SetUp are
  // called by hand at the end so the next case starts from the fixture's setup again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write("normtril.txt", kRichChart);
    Start();
    W().Click(kQuickLoadButtons[1]);
    W().Paint();
    const View before = Snapshot();
    // A full copy, for the state fields that View does not hold.
    const BrowserState state = S();
    c.setUp(*this);
    // Cleared just before the command, so only its box is counted.
    services.messages.clear();
    W().MenuCommand(c.command);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, c.text);
    EXPECT_EQ(services.messages[0].icon, MessageBoxIcon::Warning);
    // learn.txt and tamsket.txt are titled with their full path in the program directory; the
    // external file gets the generic I/O title.
    const std::string title =
        c.titledWithPath
            ? (dir / (c.command == kCmdLoadLearn ? "learn.txt" : "tamsket.txt")).string()
            : "Holvinde file I/O error";
    EXPECT_EQ(services.messages[0].title, title);
    // A title that is the path, which the desktop may shorten, comes again
    // in full below the text.
    EXPECT_EQ(services.messages[0].detail, c.titledWithPath ? title : "");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(S().trillLocked, state.trillLocked);
    EXPECT_EQ(S().readMeAvailable, state.readMeAvailable);
    EXPECT_EQ(S().customStaffTexts, state.customStaffTexts);
    EXPECT_EQ(S().noteBase, state.noteBase);
    W().Paint();
    // The message field still names the loaded file, with its custom note name Do.
    EXPECT_EQ(W().Text(kMessageField), "Do, octave 1 - External: Rich chart");
    TearDown();
    SetUp();
  }
}

TEST_F(FileMenuTest, FailedQuickLoadOverTheBuiltInViewRaisesAlternatesAgain) {
  Write("normtril.txt", kRichChart);
  Start();
  // Button 1 loads the file and button 0 then switches to the built-in view. The failed load on
  // button 3 must leave that view, with button 0 framed again.
  W().Click(kQuickLoadButtons[1]);
  W().Click(kQuickLoadButtons[0]);
  ASSERT_EQ(S().quickLoad, 0);
  W().Click(kQuickLoadButtons[3]);  // learn.txt is missing
  EXPECT_EQ(S().builtInView, 1);
  for (size_t i = 0; i < kQuickLoadButtons.size(); ++i)
    EXPECT_EQ(W().HasFrame(kQuickLoadButtons[i]), i == 0);
  EXPECT_EQ(S().topic, MakeTopic("hidc_quickload", 155));
}

TEST_F(FileMenuTest, LoadExternalReadsThePickedFileAndLogsBesideIt) {
  Write("hvdauto.txt", kRichChart);
  // Write returns the written file's full path here, which becomes the open dialog's answer.
  const std::string picked = Write("charts/mine.txt",
                                   "CMine\r\nNfn1\r\nF00dmMy standard\r\nXbad line\r\n"
                                   "F01dbpicture.bmp,No picture\r\n");
  // A picture path in the file is taken from the picked file's folder.
  std::string bmp(54, '\0');
  bmp[0] = 'B';
  bmp[1] = 'M';
  bmp[14] = 40;
  bmp[18] = 5;
  bmp[22] = 7;
  // Written beside mine.txt, not in the program directory, so drawing it shows the path was
  // resolved against the picked file's folder.
  Write("charts/picture.bmp", bmp);
  Start();
  W().Paint();
  services.fileDialogAnswers.push_back(picked);
  EXPECT_TRUE(W().MenuCommand(kCmdLoadExternal));

  ASSERT_EQ(services.fileDialogs.size(), 1u);
  EXPECT_EQ(services.fileDialogs[0].defaultExtension, "txt");
  EXPECT_EQ(services.fileDialogs[0].initialName, "*.txt");
  EXPECT_EQ(services.fileDialogs[0].filter, "Text files (*.txt)|*.txt|All files (*.*)|*.*||");
  EXPECT_TRUE(services.messages.empty());
  // The working directory moves to the picked file's folder, and the error log is written there.
  EXPECT_EQ(std::filesystem::current_path(), dir / "charts");
  const std::string log = ReadFile(dir / "charts" / "hvdlog.txt");
  // The invalid X line is logged with its reason, and the log ends with the error count.
  EXPECT_NE(log.find("Xbad line\r\n->ERROR on line above: Invalid record code (column 1)\r\n"),
            std::string::npos);
  EXPECT_TRUE(log.ends_with("1 errors"));

  EXPECT_EQ(S().source, kSourceExternal);
  EXPECT_EQ(S().quickLoad, kNoQuickLoad);
  for (int id : kQuickLoadButtons) EXPECT_FALSE(W().HasFrame(id));
  EXPECT_EQ(S().naming.customNames, 0);  // the new file has no names of its own
  EXPECT_EQ(W().Text(kTypeGroup), "Type");
  EXPECT_FALSE(W().IsVisible(kReadMeButton));
  EXPECT_EQ(W().Focus(), kNoteButtons[0]);
  // The load left the window invalid, so this paint happens and returns true.
  EXPECT_TRUE(W().PaintIfInvalid());
  // The first paint after a load with errors shows the load message; the next paint, below, shows
  // the usual note line.
  EXPECT_EQ(W().Text(kMessageField),
            "Some errors detected - see HVDLOG.TXT (records with no errors were loaded)");
  EXPECT_EQ(W().Text(kPaneTextBox[0]), "My standard");
  bool picture = false;
  for (const auto& op : W().LastPaint())
    picture = picture || (op.anchorId == kPanePicture[1] && op.width == 5 && op.height == 7);
  EXPECT_TRUE(picture);
  W().Paint();
  EXPECT_EQ(W().Text(kMessageField), "F, octave 1 - External: Mine");
  EXPECT_EQ(W().Text(kNoteCaption), "F, octave 1 (External)");
}

// No answer is queued, so the open dialog is cancelled: the view, the working directory and the
// message boxes all stay as they were.
TEST_F(FileMenuTest, CancelledLoadExternalChangesNothing) {
  Write("hvdauto.txt", kRichChart);
  Start();
  W().Paint();
  const View before = Snapshot();
  const auto cwd = std::filesystem::current_path();
  W().MenuCommand(kCmdLoadExternal);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(std::filesystem::current_path(), cwd);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(FileMenuTest, QuickLoadWithErrorsPointsToTheHelpAndWritesNoLog) {
  // Loaded by quick-load button 2. The file's errors bring a Version Error box and a message
  // pointing to the help, and no hvdlog.txt is written.
  Write("turntril.txt", "Nfn1\r\nF00dmTurned\r\nXwrong\r\nV286\r\n");
  Start();
  W().Click(kQuickLoadButtons[2]);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Version Error");
  EXPECT_EQ(services.messages[0].text,
            "External file requires more recent version of Program to display properly. See "
            "Help for how to get latest version.");
  W().Paint();
  EXPECT_EQ(W().Text(kMessageField),
            "Some errors detected - see Autoload in HELP for how to diagnose the problem");
  EXPECT_FALSE(std::filesystem::exists(dir / "hvdlog.txt"));
  EXPECT_EQ(S().quickLoad, 2);
}

TEST_F(FileMenuTest, LoadingAReadMeFileShowsTheReadMe) {
  // Loaded through the menu, this file's ReadMe entry enters ReadMe mode with focus on the ReadMe
  // button, while the selected note index 4 is kept.
  Write("learn.txt", "Nrm1\r\nF00dmWelcome\r\nNfn1\r\nF00dmF note\r\n");
  Start();
  W().Click(kNoteButtons[4]);
  W().MenuCommand(kCmdLoadLearn);
  EXPECT_TRUE(S().readMeMode);
  EXPECT_EQ(W().Focus(), kReadMeButton);
  EXPECT_FALSE(W().IsEnabled(kNoteButtons[0]));
  EXPECT_FALSE(W().IsMenuItemEnabled(kCmdBuiltInView));
  W().Paint();
  EXPECT_EQ(W().Text(kPaneTextBox[0]), "Welcome");
  EXPECT_EQ(S().note, 4);  // the selection stays
}

// Save BuiltIn writes the built-in chart even with an external file on view, and leaves that view
// unchanged.
TEST_F(FileMenuTest, SaveBuiltInWritesTheChartWhateverIsOnView) {
  Write("normtril.txt", kRichChart);
  Start();
  W().Click(kQuickLoadButtons[1]);
  W().Paint();
  const View file = Snapshot();

  const auto saved = dir / "out" / "chart.txt";
  // The folder must exist; a missing folder fails as the next test shows.
  std::filesystem::create_directories(saved.parent_path());
  services.fileDialogAnswers.push_back(saved.string());
  EXPECT_TRUE(W().MenuCommand(kCmdSaveBuiltIn));
  EXPECT_EQ(S().topic, MakeTopic("extsavebuiltin", 270));
  ASSERT_EQ(services.fileDialogs.size(), 1u);
  EXPECT_EQ(services.fileDialogs[0].defaultExtension, "txt");
  EXPECT_EQ(services.fileDialogs[0].initialName, "*.txt");
  EXPECT_EQ(services.fileDialogs[0].filter, "Text files (*.txt)|*.txt|All files (*.*)|*.*||");
  EXPECT_TRUE(services.fileDialogs[0].overwritePrompt);
  EXPECT_TRUE(services.messages.empty());
  const std::string text = ReadFile(saved);
  EXPECT_TRUE(text.starts_with("CThis is the caption record for the built-in fingerings\r\n"));
  size_t lines = 0;
  for (char ch : text) lines += ch == '\n';
  // A change to the built-in set or to how it is written shows up in this count of newline
  // characters.
  EXPECT_EQ(lines, 427u);
  EXPECT_EQ(Snapshot(), file);
  EXPECT_TRUE(W().PaintIfInvalid());
  // The success message appears on the next paint.
  EXPECT_EQ(W().Text(kMessageField), "BuiltIn Fingerings written successfully to disk");

  // The same file from the built-in view, which stays.
  W().MenuCommand(kCmdBuiltInView);
  // Saved from the built-in view, the bytes are identical, and the view stays built-in until
  // toggled back.
  const View builtIn = Snapshot();
  services.fileDialogAnswers.push_back((dir / "out" / "again.txt").string());
  W().MenuCommand(kCmdSaveBuiltIn);
  EXPECT_EQ(ReadFile(dir / "out" / "again.txt"), text);
  EXPECT_EQ(Snapshot(), builtIn);
  W().MenuCommand(kCmdBuiltInView);
  EXPECT_EQ(Snapshot(), file);
}

TEST_F(FileMenuTest, SaveBuiltInThatCannotWriteSaysSoAndChangesNothing) {
  Start();
  W().Paint();
  services.fileDialogAnswers.push_back((dir / "no such folder" / "chart.txt").string());
  W().MenuCommand(kCmdSaveBuiltIn);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "Cannot open output file");
  EXPECT_EQ(services.messages[0].title, "Holvinde file I/O error");
  EXPECT_EQ(services.messages[0].icon, MessageBoxIcon::Warning);
  // A failed write neither invalidates the window nor sets a load message.
  EXPECT_FALSE(W().IsInvalid());
  EXPECT_TRUE(S().loadMessage.empty());

  // Cancel: nothing at all.
  services.messages.clear();
  // No answer is queued this time, so the save dialog is cancelled and nothing at all happens.
  W().MenuCommand(kCmdSaveBuiltIn);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_FALSE(W().IsInvalid());
}

}  // namespace
}  // namespace holvinde::testing
