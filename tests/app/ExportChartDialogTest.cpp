/*
 * Tests the Export Chart command with a recording exporter in place of the real chart writer. The
 * exporter records each call's path, format, note count, titles, options and per-note staff, and
 * returns either a scripted failure or success with a page count. Each test starts the browser,
 * installs the exporter, queues a script for the chart dialog and an answer for the save dialog,
 * then sends the menu command. It then inspects the recorded calls, the message boxes and the
 * window's message field. The format follows the chosen file's extension, whatever the save
 * dialog's default.
 */
#include <gtest/gtest.h>

#include <optional>
#include <system_error>

#include "DialogTestSupport.h"
#include "core/resources/ResourceIds.h"
#include "ui/dialogs/CChartDlg.h"

namespace holvinde {
namespace {

using namespace ids;
namespace cd = ids::chart;

// Remembers what File > Export Chart... asked to write.
class RecordingExporter : public ChartExporter {
 public:
  // Stores the arguments it needs in calls, then returns the scripted failure if one is set,
  // otherwise success with the current pages value.
  ChartWriteResult Export(const std::string& path, ChartFormat format,
                          const std::vector<ChartNote>& notes, const ChartTitles& titles,
                          const ChartOptions& options) override {
    std::vector<ShownStaff> staffs;
    for (const ChartNote& note : notes) staffs.push_back(note.staff);
    calls.push_back({path, format, notes.size(), titles, options, staffs});
    // A set failure answers every later call until a test replaces or resets it.
    if (failure) return {*failure};
    return {Outcome::Success(), pages};
  }
  struct Call {
    std::string path;
    ChartFormat format;
    std::size_t notes;
    ChartTitles titles;
    ChartOptions options;
    std::vector<ShownStaff> staffs;  // each note's
  };
  std::vector<Call> calls;
  // Empty means success; tests set it to script a failed write.
  std::optional<Outcome> failure;
  // Page count returned on success; the message field shows it as " (3 pages)" or " (1 page)".
  int pages = 1;
};

class ExportChartDialogTest : public testing::BrowserWithDialogsTest {
 protected:
  // Start returns the newly created browser dialog, so the exporter is installed before any
  // command reaches it.
  void StartWithExporter() { Start().SetChartExporter(&exporter); }
  RecordingExporter exporter;
};

TEST_F(ExportChartDialogTest, DialogChoicesReachTheExporterAndStayForTheNextTime) {
  StartWithExporter();
  // The octave chosen in the window before the dialog opens; the recorded options carry it as
  // octave 1 even with all octaves chosen.
  window.Click(kOctave2);
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_EQ(w.Template().id, kChartTemplate);
    // First use: the octave on view, alternates and texts, window colours.
    EXPECT_TRUE(w.IsChecked(cd::kOctave));
    EXPECT_TRUE(w.IsChecked(cd::kAlternates));
    EXPECT_TRUE(w.IsChecked(cd::kTexts));
    EXPECT_TRUE(w.IsChecked(cd::kWindowColors));
    w.Click(cd::kAllOctaves);
    w.Click(cd::kTexts);
    w.Click(cd::kGrayRed);
    w.Click(cd::kLetter);
    w.Click(kOk);
  });
  services.fileDialogAnswers.push_back(dir.string() + "/c.svg");
  window.MenuCommand(kCmdExportChart);

  ASSERT_EQ(services.fileDialogs.size(), 1u);
  // The save dialog proposes pdf, but the answer's .svg extension selects ChartFormat::Svg below.
  EXPECT_EQ(services.fileDialogs[0].defaultExtension, "pdf");
  EXPECT_TRUE(services.fileDialogs[0].overwritePrompt);
  ASSERT_EQ(exporter.calls.size(), 1u);
  const RecordingExporter::Call& call = exporter.calls[0];
  EXPECT_EQ(call.path, dir.string() + "/c.svg");
  EXPECT_EQ(call.format, ChartFormat::Svg);
  // 36 notes for all octaves, against 12 for the single-octave charts in the later tests.
  EXPECT_EQ(call.notes, 36u);
  EXPECT_EQ(call.titles.caption, "BuiltIn Fingerings");
  EXPECT_EQ(call.titles.instrument, "Alto recorder in F");
  EXPECT_EQ(call.options.scope, kChartAll);
  EXPECT_EQ(call.options.octave, 1);
  EXPECT_FALSE(call.options.includeText);
  EXPECT_TRUE(call.options.includeAlternates);
  EXPECT_EQ(call.options.colors, ChartColors::GrayRed);
  EXPECT_EQ(call.options.paper, PaperKind::Letter);
  EXPECT_TRUE(services.messages.empty());
  // The browser's topic becomes the chart topic after the command.
  EXPECT_EQ(State().topic, (ContextHelpTopic{"hidc_chart", 82}));

  // Cancel writes nothing; the choices show again.
  services.modalScripts.push_back([](HeadlessWindow& w) {
    // The second opening shows the choices confirmed at the first.
    EXPECT_TRUE(w.IsChecked(cd::kAllOctaves));
    EXPECT_FALSE(w.IsChecked(cd::kTexts));
    EXPECT_TRUE(w.IsChecked(cd::kGrayRed));
    EXPECT_TRUE(w.IsChecked(cd::kLetter));
    w.Click(kCancel);
  });
  window.MenuCommand(kCmdExportChart);
  // Cancel makes no export call and opens no save dialog, so both counts stay at one.
  EXPECT_EQ(exporter.calls.size(), 1u);
  EXPECT_EQ(services.fileDialogs.size(), 1u);
}

// A written chart is reported in the message field until the next command.
TEST_F(ExportChartDialogTest, TheMessageFieldSaysWhereTheChartWent) {
  StartWithExporter();
  // Runs with 3 pages, then 1, to check both the plural and the singular wording, each written to
  // its own path.
  for (const auto& [pages, said] : {std::pair{3, " (3 pages)"}, std::pair{1, " (1 page)"}}) {
    exporter.pages = pages;
    services.modalScripts.push_back([](HeadlessWindow& w) { w.Click(kOk); });
    const std::string path = dir.string() + "/c" + std::to_string(pages) + ".pdf";
    services.fileDialogAnswers.push_back(path);
    window.MenuCommand(kCmdExportChart);
    window.Paint();
    EXPECT_EQ(window.Text(kMessageField), "Chart written to " + path + said);
  }
  // Any other command, here a note click, replaces the written-chart message.
  window.Click(kNoteButtons[2]);
  window.Paint();
  EXPECT_EQ(window.Text(kMessageField).find("Chart written"), std::string::npos);
  // A failed write says nothing of a chart written; its message box tells.
  exporter.failure = Outcome::Failure("disk full", dir.string() + "/c.pdf");
  services.modalScripts.push_back([](HeadlessWindow& w) { w.Click(kOk); });
  services.fileDialogAnswers.push_back(dir.string() + "/c.pdf");
  window.MenuCommand(kCmdExportChart);
  window.Paint();
  EXPECT_EQ(window.Text(kMessageField).find("Chart written"), std::string::npos);
  // Exactly one box, for the failed write.
  EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(ExportChartDialogTest, AFailedWriteIsShownWithItsReason) {
  const std::string path = dir.string() + "/none/c.pdf";
  struct Case {
    const char* name;
    Outcome failure;
    std::string shown;
  };
  // The shown text is "Cannot write chart file", the path and ": ", then the system error's
  // message when an error code is given, otherwise the failure's own text.
  const Case cases[] = {
      {"system reason",
       Outcome::Failure("Cannot write chart file", path,
                        std::make_error_code(std::errc::no_such_file_or_directory)),
       "Cannot write chart file " + path + ": No such file or directory"},
      {"no system reason", Outcome::Failure("the chart could not be drawn", path),
       "Cannot write chart file " + path + ": the chart could not be drawn"},
  };
  StartWithExporter();
  // Calls and messages are cleared per case, so index 0 is this case's call and box.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    exporter.calls.clear();
    services.messages.clear();
    exporter.failure = c.failure;
    services.modalScripts.push_back([](HeadlessWindow& w) { w.Click(kOk); });
    services.fileDialogAnswers.push_back(path);
    window.MenuCommand(kCmdExportChart);
    ASSERT_EQ(exporter.calls.size(), 1u);
    EXPECT_EQ(exporter.calls[0].format, ChartFormat::Pdf);
    // The default one-octave chart, in pdf because of the path's extension.
    EXPECT_EQ(exporter.calls[0].notes, 12u);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, c.shown);
    EXPECT_EQ(services.messages[0].title, "Holvinde file I/O error");
  }
}

// The chart's staff is the one the window shows: the instrument size's, or
// the custom staff of the file on view.
TEST_F(ExportChartDialogTest, TheStaffIsTheOneTheWindowShows) {
  StartWithExporter();
  // Exports with OK and returns the staff of each note in the latest call. Calls only grow, so
  // back() is this export.
  const auto exportChart = [&] {
    services.modalScripts.push_back([](HeadlessWindow& w) { w.Click(kOk); });
    services.fileDialogAnswers.push_back(dir.string() + "/c.pdf");
    window.MenuCommand(kCmdExportChart);
    return exporter.calls.back().staffs;
  };
  std::vector<ShownStaff> staffs = exportChart();
  ASSERT_EQ(staffs.size(), 12u);
  // The built-in staff: not custom, a picture from the built-in staff table, and no path or text.
  EXPECT_EQ(staffs[0], (ShownStaff{false, kStaffPictures[0][0], "", ""}));

  // A sopranino staff picture replaces it, the same for all twelve notes (the first and last are
  // compared).
  window.MenuCommand(kInstrumentCommands[kSopranino]);
  staffs = exportChart();
  EXPECT_EQ(staffs[0], (ShownStaff{false, kSopraninoStaffPictures[0], "", ""}));
  EXPECT_EQ(staffs[11], staffs[0]);

  // A file with a staff picture path and text; after loading it, the staff is custom with these
  // values.
  Write("custom.txt", "CCustom\r\nO1pics/staff.bmp,Treble clef\r\nNfn1\r\nF00dmStandard\r\n");
  services.fileDialogAnswers.push_back((dir / "custom.txt").string());
  window.MenuCommand(kCmdLoadExternal);
  staffs = exportChart();
  EXPECT_EQ(staffs[0], (ShownStaff{true, 0, "pics/staff.bmp", "Treble clef"}));

  // Back on the built-in set the standard staff returns.
  window.MenuCommand(kCmdBuiltInView);
  EXPECT_FALSE(exportChart()[0].custom);
  // The named picture file is never written, yet no message box appears during the test.
  EXPECT_TRUE(services.messages.empty());
}

// The Notes field makes a chart of a piece's notes, read for the type on
// view; notes it cannot read keep the dialog open with the reason. The
// check box numbers the holes.
TEST_F(ExportChartDialogTest, NotesAndHoleNumbersReachTheExporter) {
  StartWithExporter();
  // Captures this so the script can read services.messages while the dialog is still open.
  services.modalScripts.push_back([this](HeadlessWindow& w) {
    EXPECT_FALSE(w.IsChecked(cd::kHoleNumbers));
    EXPECT_EQ(w.State(cd::kNotes).text, "");
    w.Click(cd::kHoleNumbers);
    // Q7 cannot be read as a note, so OK below must fail.
    w.TypeText(cd::kNotes, "F4 Q7");
    w.Click(kOk);
    EXPECT_FALSE(w.Ended()) << "bad notes keep the dialog open";
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("bad note 'Q7'"), std::string::npos)
        << services.messages[0].text;
    // Typing replaces the field's whole text, leaving only valid notes.
    w.TypeText(cd::kNotes, "F4 G4 A4 Bb4 C5");
    w.Click(kOk);
  });
  services.fileDialogAnswers.push_back(dir.string() + "/piece.pdf");
  window.MenuCommand(kCmdExportChart);
  ASSERT_EQ(exporter.calls.size(), 1u);
  const RecordingExporter::Call& call = exporter.calls[0];
  EXPECT_TRUE(call.options.holeNumbers);
  // On the default instrument, F4, G4, A4, Bb4 and C5 become the choices {0,0}, {2,0}, {4,0},
  // {5,0} and {7,0}; the exporter receives one chart note per name.
  EXPECT_EQ(call.options.notes,
            (std::vector<ChartNoteChoice>{{0, 0}, {2, 0}, {4, 0}, {5, 0}, {7, 0}}));
  EXPECT_EQ(call.notes, 5u);

  // On the soprano the same names are other notes of its chart; an empty
  // field is the chart of the radios again.
  window.Click(kTypeSoprano);
  // Both the hole numbers box and the notes text remain from the last OK.
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_TRUE(w.IsChecked(cd::kHoleNumbers));
    EXPECT_EQ(w.State(cd::kNotes).text, "F4 G4 A4 Bb4 C5");
    w.Click(kOk);
  });
  services.fileDialogAnswers.push_back(dir.string() + "/piece.pdf");
  window.MenuCommand(kCmdExportChart);
  ASSERT_EQ(exporter.calls.size(), 2u);
  // Read for the soprano, the same first name F4 gives {5,0} instead of {0,0}.
  EXPECT_EQ(exporter.calls[1].options.notes.front(), (ChartNoteChoice{5, 0}));
  services.modalScripts.push_back([](HeadlessWindow& w) {
    w.TypeText(cd::kNotes, "");
    w.Click(kOk);
  });
  services.fileDialogAnswers.push_back(dir.string() + "/octave.pdf");
  window.MenuCommand(kCmdExportChart);
  ASSERT_EQ(exporter.calls.size(), 3u);
  // An empty field sends no note choices, and the chart has the 12 notes of the radios again.
  EXPECT_TRUE(exporter.calls[2].options.notes.empty());
  EXPECT_EQ(exporter.calls[2].notes, 12u);
}

}  // namespace
}  // namespace holvinde
