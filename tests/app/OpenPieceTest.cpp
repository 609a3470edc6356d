// File > Open Piece... in the headless window: the piece panel lists the
// recorder part's notes for the recorder on view, its ranges and trills; a
// note chosen there shows in the browser; a bad score is one message and
// changes nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "DialogTestSupport.h"
#include "core/resources/ResourceIds.h"

namespace holvinde::testing {
namespace {

using namespace ids;
using namespace ids::piece;

std::string NoteXml(const char* step, int alter, int octave, const char* extra = "") {
  return std::string("<note><pitch><step>") + step + "</step>" +
         (alter != 0 ? "<alter>" + std::to_string(alter) + "</alter>" : "") + "<octave>" +
         std::to_string(octave) + "</octave></pitch><duration>1</duration>" + extra + "</note>";
}

// A piece for the alto: G major, a flat trill on A, a note below the range
// and a second part.
std::string Minuet() {
  const char* trill = "<notations><ornaments><trill-mark/></ornaments></notations>";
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
    w.DoubleClick(kNotes);
  });
  EXPECT_EQ(services.modalTemplates, (std::vector<int>{kPieceTemplate}));
  EXPECT_EQ(State().note, 1);
  EXPECT_EQ(State().octave, 1);
  EXPECT_TRUE(services.messages.empty());
}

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
    services.messages.clear();
    Open(programDirectory + c.file, nullptr);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find(c.file), std::string::npos);
    EXPECT_NE(services.messages[0].text.find(c.message), std::string::npos)
        << services.messages[0].text;
    EXPECT_EQ(services.messages[0].title, "Open Piece");
    EXPECT_EQ(services.messages[0].text.find('\n'), std::string::npos);
  }
  EXPECT_TRUE(services.modalTemplates.empty());
  EXPECT_EQ(State().note, 0);
}

}  // namespace
}  // namespace holvinde::testing
