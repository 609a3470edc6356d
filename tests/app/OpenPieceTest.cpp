// File > Open Piece... in the headless window: the piece panel lists the
// recorder part's notes for the recorder on view, its ranges and trills; a
// note chosen there shows in the browser; a bad score is one message and
// changes nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "DialogTestSupport.h"
#include "core/charts/ChartExporter.h"
#include "core/resources/ResourceIds.h"
#include "platform/Keys.h"

namespace holvinde::testing {
namespace {

using namespace ids;
using namespace ids::piece;

// Builds one MusicXML note element whose duration is always 1; the alter element is left out when
// `alter` is 0, and `extra` goes after the duration inside the note. For example, NoteXml("F", 1,
// 5) gives a pitch of step F, alter 1 and octave 5, which the panel lists as F#5.
std::string NoteXml(const char* step, int alter, int octave, const char* extra = "") {
  return std::string("<note><pitch><step>") + step + "</step>" +
         (alter != 0 ? "<alter>" + std::to_string(alter) + "</alter>" : "") + "<octave>" +
         std::to_string(octave) + "</octave></pitch><duration>1</duration>" + extra + "</note>";
}

// A piece for the alto: G major, a flat trill on A, a note below the range
// and a second part.
std::string Minuet() {
  // Passed as `extra` to the E5 note, so the trill starts on E5; the panel and the chart list it
  // as E5-F#5.
  const char* trill = "<notations><ornaments><trill-mark/></ornaments></notations>";
  // The Violin part P1 holds one note, E6. The recorder part P2 holds five: G4, E5 with the trill
  // and F#5 in bar 1, then G4 and D4 in bar 2. These give the "1 note" and "5 notes" counts, and
  // D4 is the note the panel reports as outside the alto's range.
  return std::string(
             "<?xml version=\"1.0\"?><score-partwise><work><work-title>Minuet in G"
             "</work-title></work><identification><creator type=\"composer\">Anon."
             "</creator></identification><part-list><score-part id=\"P1\"><part-name>"
             "Violin</part-name></score-part><score-part id=\"P2\"><part-name>Treble "
             "Recorder</part-name></score-part></part-list><part id=\"P1\"><measure "
             "number=\"1\">") +
         NoteXml("E", 0, 6) + "</measure></part><part id=\"P2\"><measure number=\"1\">" +
         "<attributes><key><fifths>1</fifths></key></attributes>" + NoteXml("G", 0, 4) +
         NoteXml("E", 0, 5, trill) + NoteXml("F", 1, 5) + "</measure><measure number=\"2\">" +
         NoteXml("G", 0, 4) + NoteXml("D", 0, 4) + "</measure></part></score-partwise>";
}

class OpenPieceTest : public BrowserWithDialogsTest {
 protected:
  // Queues `path` as the file dialog's answer and, when `script` is non-null, a script for the
  // piece panel, then runs Open Piece. Tests pass null when no panel should open, as for
  // unreadable scores. The ASSERT inside this helper returns only from the helper, not from the
  // calling test.
  void Open(const std::string& path, HeadlessServices::ModalScript script) {
    services.fileDialogAnswers.push_back(path);
    if (script) services.modalScripts.push_back(std::move(script));
    ASSERT_TRUE(window.MenuCommand(kCmdOpenPiece));
  }
};

TEST_F(OpenPieceTest, PanelListsNotesRangesAndTrillsAndShowsAChosenNote) {
  CopyFromDist("normtril.txt");
  Write("minuet.musicxml", Minuet());
  Start();
  Open(programDirectory + "minuet.musicxml", [](HeadlessWindow& w) {
    EXPECT_EQ(w.Text(kTitle), "Minuet in G - Anon.");
    EXPECT_EQ(w.State(kParts).items,
              (std::vector<std::string>{"1. Violin - 1 note", "2. Treble Recorder - 5 notes"}));
    EXPECT_EQ(w.Text(kPart), "Treble Recorder on the Alto recorder in F");
    EXPECT_EQ(w.Text(kRange),
              "1 note lies outside the alto's range. Sizes whose range holds the whole part: "
              "tenor, bass.");
    // Notes are listed in pitch order, with the out-of-range D4 first. Repeats are merged into one
    // row: G4 appears twice and is counted "2 times, bars 1, 2".
    EXPECT_EQ(
        w.State(kNotes).items,
        (std::vector<std::string>{
            "D4  outside the alto's range - 1 time, bar 2", "G4  G, octave 1 - 2 times, bars 1, 2",
            "E5  E, octave 1 - 1 time, bar 1", "F#5  F#/Gb, octave 2 - 1 time, bar 1"}));
    ASSERT_EQ(w.State(kTrills).items.size(), 1u);
    EXPECT_TRUE(w.State(kTrills).items[0].starts_with("E5-F#5 (bar 1): E, octave 1, "))
        << w.State(kTrills).items[0];
    // A note out of range cannot be shown; F#5 can.
    w.SetListSelection(kNotes, 0);
    w.DoubleClick(kNotes);
    EXPECT_FALSE(w.Ended());
    w.SetListSelection(kNotes, 3);
    // Double-clicking a note in range ends the panel, so no Cancel click follows; the browser then
    // holds note 1, octave 1.
    w.DoubleClick(kNotes);
  });
  // Only the piece panel was shown as a modal dialog during the whole open.
  EXPECT_EQ(services.modalTemplates, (std::vector<int>{kPieceTemplate}));
  EXPECT_EQ(State().note, 1);
  EXPECT_EQ(State().octave, 1);
  EXPECT_TRUE(services.messages.empty());
}

// Use Part, with the first row selected, switches the panel to the violin part. Cancel then leaves
// the browser's note and octave at 0.
TEST_F(OpenPieceTest, UsePartShowsAnotherPart) {
  Write("minuet.musicxml", Minuet());
  Start();
  Open(programDirectory + "minuet.musicxml", [](HeadlessWindow& w) {
    w.SetListSelection(kParts, 0);
    w.Click(kUsePart);
    EXPECT_EQ(w.Text(kPart), "Violin on the Alto recorder in F");
    EXPECT_EQ(w.State(kNotes).items, (std::vector<std::string>{"E6  E, octave 2 - 1 time, bar 1"}));
    EXPECT_EQ(w.State(kTrills).items, (std::vector<std::string>{"No trills."}));
    w.Click(kCancel);
  });
  EXPECT_EQ(State().note, 0);
  EXPECT_EQ(State().octave, 0);
}

// `missing.xml` is never written, so opening it fails on open. Each failure must give one
// single-line message naming the file and its reason, open no panel, and leave the browser's note
// unchanged.
TEST_F(OpenPieceTest, BadScoresAreOneMessageAndChangeNothing) {
  Write("notes.txt", "F4 G4 A4\n");
  Write("timewise.xml", "<score-timewise><part-list/></score-timewise>");
  Write("silent.xml",
        "<score-partwise><part-list><score-part id=\"P1\"><part-name>R</part-name></score-part>"
        "</part-list><part id=\"P1\"><measure number=\"1\"><note><rest/><duration>1</duration>"
        "</note></measure></part></score-partwise>");
  Start();
  const struct {
    std::string file;
    std::string message;
  } cases[] = {
      {"notes.txt", ": not a MusicXML score: not well-formed XML (line 1: syntax error)"},
      {"timewise.xml", ": a timewise MusicXML score, which cannot be read"},
      {"missing.xml", ": cannot open the score - No such file or directory"},
      {"silent.xml", " has no notes to play."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Cleared for each case so that the size check counts only this file's message.
    services.messages.clear();
    Open(programDirectory + c.file, nullptr);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find(c.file), std::string::npos);
    EXPECT_NE(services.messages[0].text.find(c.message), std::string::npos)
        << services.messages[0].text;
    EXPECT_EQ(services.messages[0].title, "Open Piece");
    EXPECT_EQ(services.messages[0].text.find('\n'), std::string::npos);
  }
  // Checked once after the loop: across all four files, no panel template was ever shown.
  EXPECT_TRUE(services.modalTemplates.empty());
  EXPECT_EQ(State().note, 0);
}

// Remembers the charts the panel's Export Chart... asked for.
class RecordingExporter : public ChartExporter {
 public:
  // Records only the name and section of each note, along with the path, format, titles and
  // options of the call. While `failure` is set, every call returns it; otherwise the call
  // succeeds with 2, which the tests expect to see as "(2 pages)" in the status line.
  ChartWriteResult Export(const std::string& path, ChartFormat format,
                          const std::vector<ChartNote>& notes, const ChartTitles& titles,
                          const ChartOptions& options) override {
    std::vector<std::string> names;
    std::vector<std::string> sections;
    for (const ChartNote& note : notes) {
      names.push_back(note.name);
      sections.push_back(note.section);
    }
    calls.push_back({path, format, names, sections, titles, options});
    if (failure) return {*failure};
    return {Outcome::Success(), 2};
  }
  struct Call {
    std::string path;
    ChartFormat format;
    std::vector<std::string> names;
    std::vector<std::string> sections;
    ChartTitles titles;
    ChartOptions options;
  };
  std::vector<Call> calls;
  // Empty unless a test sets it.
  std::optional<Outcome> failure;
};

TEST_F(OpenPieceTest, ExportChartWritesThePartOnViewWithTheExportChartChoices) {
  CopyFromDist("normtril.txt");
  Write("minuet.musicxml", Minuet());
  RecordingExporter exporter;
  Start().SetChartExporter(&exporter);
  // Export Chart's choices, made once in its dialog, go into the piece chart.
  services.modalScripts.push_back([](HeadlessWindow& w) {
    w.Click(ids::chart::kGrayRed);
    w.Click(ids::chart::kLetter);
    w.Click(ids::chart::kAlternates);
    w.Click(kCancel);
  });
  // This runs before the Open Piece answers are queued, so Export Chart's dialog takes the script
  // queued just above.
  window.MenuCommand(kCmdExportChart);
  const std::string out = dir.string() + "/minuet.svg";
  // Two answers in order: first the score for Open Piece, then the save path the panel's Export
  // Chart asks for.
  services.fileDialogAnswers.push_back(programDirectory + "minuet.musicxml");
  services.fileDialogAnswers.push_back(out);
  services.modalScripts.push_back([out](HeadlessWindow& w) {
    EXPECT_TRUE(w.IsEnabled(kExportChart));
    EXPECT_EQ(w.Text(kStatus), "");
    EXPECT_TRUE(w.Click(kExportChart));
    // Exporting leaves the panel open; only the status line changes.
    EXPECT_FALSE(w.Ended());
    EXPECT_EQ(w.Text(kStatus), "Chart written to " + out + " (2 pages)");
    // Another part clears the line.
    w.SetListSelection(kParts, 0);
    w.Click(kUsePart);
    EXPECT_EQ(w.Text(kStatus), "");
    w.Click(kCancel);
  });
  ASSERT_TRUE(window.MenuCommand(kCmdOpenPiece));
  ASSERT_EQ(exporter.calls.size(), 1u);
  const RecordingExporter::Call& call = exporter.calls[0];
  EXPECT_EQ(call.path, out);
  // Expected to be Svg for this `.svg` path, and Pdf for the `.pdf` path in the next test.
  EXPECT_EQ(call.format, ChartFormat::Svg);
  EXPECT_EQ(call.titles.caption, "Minuet in G - Anon.");
  EXPECT_EQ(call.titles.instrument, "Alto recorder in F");
  // The three notes in range in pitch order, then the trill.
  EXPECT_EQ(call.names, (std::vector<std::string>{"G4  G", "E5  E", "F#5  F#/Gb", "E5-F#5"}));
  EXPECT_EQ(call.sections.back(), "Trills");
  EXPECT_EQ(call.options.notes, (std::vector<ChartNoteChoice>{{2, 0}, {11, 0}, {1, 1}}));
  EXPECT_EQ(call.options.colors, ChartColors::GrayRed);
  EXPECT_EQ(call.options.paper, PaperKind::Letter);
  EXPECT_FALSE(call.options.includeAlternates);
  // The save dialog came over the panel; the browser says where it went.
  ASSERT_EQ(services.fileDialogs.size(), 2u);
  // The save dialog still defaults to pdf, even though the chosen path ends in `.svg`.
  EXPECT_EQ(services.fileDialogs[1].defaultExtension, "pdf");
  EXPECT_TRUE(services.fileDialogs[1].overwritePrompt);
  // The panel's status line is passed on to the browser after the panel closes.
  EXPECT_EQ(State().oneShotMessage, "Chart written to " + out + " (2 pages)");
  EXPECT_TRUE(services.messages.empty());
}

// The first open exports a chart through the failing exporter. The second score's only note, C3,
// lies below the alto, so its export stops before asking for a file. The exporter is therefore
// called once, and three file dialogs are shown in all: two opens and one save.
TEST_F(OpenPieceTest, ExportChartFailuresAreExportChartsMessage) {
  Write("minuet.musicxml", Minuet());
  // A part whose one note lies below the alto: nothing to write.
  Write("low.musicxml",
        "<score-partwise><part-list><score-part id=\"P1\"><part-name>Bass line</part-name>"
        "</score-part></part-list><part id=\"P1\"><measure number=\"1\">" +
            NoteXml("C", 0, 3) + "</measure></part></score-partwise>");
  RecordingExporter exporter;
  // The expected text below is this prefix, then the path, ": ", and the message of the error
  // code.
  exporter.failure = Outcome::Failure("Cannot write chart file", "/x/m.pdf",
                                      std::make_error_code(std::errc::read_only_file_system));
  Start().SetChartExporter(&exporter);
  services.fileDialogAnswers.push_back(programDirectory + "minuet.musicxml");
  services.fileDialogAnswers.push_back("/x/m.pdf");
  services.modalScripts.push_back([](HeadlessWindow& w) {
    w.Click(kExportChart);
    // A failed write leaves the status line empty; the failure goes to a message box instead.
    EXPECT_EQ(w.Text(kStatus), "");
    w.Click(kCancel);
  });
  ASSERT_TRUE(window.MenuCommand(kCmdOpenPiece));
  Open(programDirectory + "low.musicxml", [](HeadlessWindow& w) {
    w.Click(kExportChart);
    w.Click(kCancel);
  });
  ASSERT_EQ(exporter.calls.size(), 1u);
  EXPECT_EQ(exporter.calls[0].format, ChartFormat::Pdf);
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[0].text,
            "Cannot write chart file /x/m.pdf: " +
                std::make_error_code(std::errc::read_only_file_system).message());
  EXPECT_EQ(services.messages[0].title, "Holvinde file I/O error");
  EXPECT_EQ(services.messages[1].text,
            "No note of the part Bass line lies in the alto's range; there is no chart to write.");
  // No file was asked for the part without a chart.
  EXPECT_EQ(services.fileDialogs.size(), 3u);
  EXPECT_EQ(State().oneShotMessage, "");
}

TEST_F(OpenPieceTest, HelpAndF1InThePanelOpenThePiecePage) {
  Write("minuet.musicxml", Minuet());
  Start();
  Open(programDirectory + "minuet.musicxml", [](HeadlessWindow& w) {
    // F1 and the Help button each open the piece page, giving two URLs.
    EXPECT_TRUE(w.KeyDown(keys::kF1));
    EXPECT_TRUE(w.Click(kHelp));
    w.Click(kCancel);
  });
  ASSERT_EQ(services.openedUrls.size(), 2u);
  EXPECT_EQ(services.openedUrls[0], PageUrl("piece"));
  EXPECT_EQ(services.openedUrls[1], PageUrl("piece"));
  // After the panel has closed, F1 in the browser still opens the piece page.
  EXPECT_TRUE(window.KeyDown(keys::kF1));
  EXPECT_EQ(LastUrl(), PageUrl("piece"));
}

class RecentPiecesTest : public OpenPieceTest {
 protected:
  // The four places as the menu shows them: caption, or "-" when hidden.
  std::vector<std::string> Menu(const HeadlessWindow& w) const {
    std::vector<std::string> items;
    for (int command : kCmdRecentPieces)
      items.push_back(!w.IsMenuItemVisible(command)  ? "-"
                      : w.IsMenuItemEnabled(command) ? w.MenuItemText(command)
                                                     : "(greyed) " + w.MenuItemText(command));
    return items;
  }
  // Opens a score and cancels its panel straight away, which is enough to add the score to the
  // recent list.
  void OpenAndClose(const std::string& name) {
    Open(programDirectory + name, [](HeadlessWindow& w) { w.Click(kCancel); });
  }
};

TEST_F(RecentPiecesTest, OpenedScoresAreListedLatestFirstAndKeptForTheNextStart) {
  // The `&` in "b&c" is shown doubled in the menu captions but written single in the ini file.
  for (const char* name : {"a.musicxml", "b&c.musicxml", "d.musicxml", "e.musicxml", "f.mxl"})
    Write(name, Minuet());
  Write("bad.xml", "not a score");
  Start();
  // With no history, the first place shows a disabled placeholder, the other three are hidden, and
  // choosing the first place does nothing.
  EXPECT_EQ(Menu(window), (std::vector<std::string>{"(greyed) (No recent pieces)", "-", "-", "-"}));
  EXPECT_FALSE(window.MenuCommand(kCmdRecentPieces[0]));
  OpenAndClose("a.musicxml");
  OpenAndClose("b&c.musicxml");
  // A score that cannot be read does not join the list.
  Open(programDirectory + "bad.xml", nullptr);
  EXPECT_EQ(Menu(window),
            (std::vector<std::string>{"&1 " + programDirectory + "b&&c.musicxml",
                                      "&2 " + programDirectory + "a.musicxml", "-", "-"}));
  // Tracing the list, latest first: [b,a] becomes [d,b,a], then [e,d,b,a], then [f,e,d,b] with `a`
  // dropped beyond four, then [d,f,e,b]. Reopening `d` moves it to the front rather than listing
  // it twice.
  for (const char* name : {"d.musicxml", "e.musicxml", "f.mxl", "d.musicxml"}) OpenAndClose(name);
  const std::vector<std::string> expected = {
      "&1 " + programDirectory + "d.musicxml", "&2 " + programDirectory + "f.mxl",
      "&3 " + programDirectory + "e.musicxml", "&4 " + programDirectory + "b&&c.musicxml"};
  EXPECT_EQ(Menu(window), expected);
  // Places are saved as Piece1 to Piece4, with CRLF line ends.
  const std::string ini = Read("holvinde.ini");
  EXPECT_NE(ini.find("\r\nPiece1=" + programDirectory + "d.musicxml\r\n"), std::string::npos)
      << ini;
  EXPECT_NE(ini.find("\r\nPiece4=" + programDirectory + "b&c.musicxml\r\n"), std::string::npos);

  // The next start offers the same list; a place opens its score. The dialog
  // is made first so that it outlives the window that shows it.
  CFingeringDlg second(services, StartupEnvironment{programDirectory});
  HeadlessWindow again{BrowserTemplate(), services};
  again.Open(second);
  EXPECT_EQ(Menu(again), expected);
  services.modalScripts.push_back([](HeadlessWindow& w) {
    EXPECT_EQ(w.Text(kTitle), "Minuet in G - Anon.");
    w.Click(kCancel);
  });
  services.modalTemplates.clear();
  // The third place is e.musicxml; opening it shows the panel and moves `e` to the front.
  ASSERT_TRUE(again.MenuCommand(kCmdRecentPieces[2]));
  EXPECT_EQ(services.modalTemplates, (std::vector<int>{kPieceTemplate}));
  EXPECT_EQ(Menu(again)[0], "&1 " + programDirectory + "e.musicxml");
  EXPECT_EQ(second.State().topic, (ContextHelpTopic{"piece", 128}));
}

TEST_F(RecentPiecesTest, AMissingScoreIsSaidAndDropped) {
  Write("a.musicxml", Minuet());
  Write("b.musicxml", Minuet());
  Start();
  OpenAndClose("a.musicxml");
  OpenAndClose("b.musicxml");
  std::filesystem::remove(dir / "a.musicxml");
  services.modalTemplates.clear();
  // The second place is the removed a.musicxml: no panel opens, one message explains why, and the
  // place is dropped.
  ASSERT_TRUE(window.MenuCommand(kCmdRecentPieces[1]));
  EXPECT_TRUE(services.modalTemplates.empty());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text,
            "The piece " + programDirectory +
                "a.musicxml is no longer there; it is taken off the recent pieces.");
  EXPECT_EQ(services.messages[0].title, "Open Piece");
  EXPECT_EQ(Menu(window),
            (std::vector<std::string>{"&1 " + programDirectory + "b.musicxml", "-", "-", "-"}));
  const std::string ini = Read("holvinde.ini");
  // The freed last place is saved as an empty entry, and the missing file's name is gone from the
  // file.
  EXPECT_NE(ini.find("\r\nPiece2=\r\n"), std::string::npos) << ini;
  EXPECT_EQ(ini.find("a.musicxml"), std::string::npos);
  // A score opened by name that is missing stays a plain failure.
  services.messages.clear();
  // Opening the same missing file by name gives the ordinary open failure instead of the
  // recent-list message.
  Open(programDirectory + "a.musicxml", nullptr);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_NE(services.messages[0].text.find("cannot open the score"), std::string::npos);
}

}  // namespace
}  // namespace holvinde::testing
