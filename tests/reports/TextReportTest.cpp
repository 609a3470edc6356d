/*
 * Checks the plain-text report byte for byte, with lines ending in CR LF. The fixture holds one
 * set of ReportInputs that each test changes before calling Report. UseEmptyChart leaves only the
 * standard fingering of note F, octave 1 in slot 0, and Body checks that note's fixed heading and
 * returns what follows, so most tests compare only the entries they add. The tests cover trill
 * marks and remarks, hole notation, which slot kinds print, wrapping at 68 columns, wide texts,
 * the octave and all-notes scopes, and custom note names.
 */
#include <gtest/gtest.h>

#include "ReportTestSupport.h"
#include "core/data/FingeringNotation.h"

namespace holvinde {
namespace {

using testing::CountOf;
using testing::ReportInputs;
using testing::SplitLines;

// Both are 59 characters wide: stars open each note's section and the rule separates octaves and
// the legend, so counting them counts sections.
const std::string kStars(59, '*');
const std::string kRule(59, '=');

class TextReportTest : public ::testing::Test {
 protected:
  // An empty chart but for what a test puts into note F of octave 1.
  void UseEmptyChart() {
    // Clearing alone would also drop slot 0, whose fingering line is part of the heading Body
    // expects.
    in.table.Clear();
    in.table.SetCode(0, "dc-c-c-c-c-c-c-c-c-c-o-00");
  }
  // Returns the report after the title, the stars, the note heading, a blank line and slot 0's
  // fingering; std::min keeps substr in range when a shorter report has already failed the check.
  std::string Body() {
    const std::string report = in.Report();
    const std::string head =
        "Report for Current Note\r\n" + kStars + "\r\nNote: F, octave 1\r\n\r\n0 123 4567  \r\n";
    EXPECT_EQ(report.substr(0, head.size()), head);
    return report.substr(std::min(head.size(), report.size()));
  }

  ReportInputs in;
};

TEST_F(TextReportTest, CurrentNoteOfTheBuiltInChartByteForByte) {
  const std::string expected = "Report for Current Note\r\n" + kStars +
                               "\r\n"
                               "Note: F, octave 1\r\n"
                               "\r\n"
                               "0 123 4567  \r\n"
                               "\r\n"
                               "No Alternates\r\n";
  EXPECT_EQ(in.Report(), expected);  // the hidden fingerings 10 and 20 are left out
}

TEST_F(TextReportTest, TrillReferenceWithTrillFingersShownAndHidden) {
  in.state.note = 5;  // A#/Bb: "dr110" at 10 reaches slot 310
  in.state.displayTrill = true;
  std::vector<std::string> lines = SplitLines(in.Report());
  // Eleven lines: the three heading lines, a blank line and the standard fingering, then two trill
  // entries, each a blank line, a fingering and its text.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[2], "Note: A#/Bb, octave 1");
  EXPECT_EQ(lines[4], "0 123 4-67  ");
  // Slot 310 "hc-c-c-c-c-c1c-o-o-o-o-00": hole 5 trilled, hole 6 half covered.
  EXPECT_EQ(lines[6], "0 123 45*/-    ^");
  EXPECT_EQ(lines[7], "The standard A#/Bb to G#/Ab trill");
  EXPECT_EQ(lines[9], "0 123 45*--    ^");
  EXPECT_EQ(lines[10], "The standard A#/Bb to A trill; A#/Bb is sharp");

  // Without displayTrill the trill fingers print in their up position: the starred hole 5 becomes
  // '-' and the remark is dropped, while the line count stays the same because the texts remain.
  in.state.displayTrill = false;
  lines = SplitLines(in.Report());
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[6], "0 123 4-/-  ");  // Up: the trill hole is printed open, no remark
  EXPECT_EQ(lines[9], "0 123 4---  ");

  in.state.displayTrill = true;
  in.options.trillWording = 1;
  lines = SplitLines(in.Report());
  EXPECT_EQ(lines[6], "0 123 45*/-    (note obtained with trill fingers UP)");
}

TEST_F(TextReportTest, TrillRemarksFollowDirectionAndTrillMode) {
  UseEmptyChart();
  in.state.displayTrill = true;
  in.table.SetCode(700, "hc-c-c-c1c-c-c-o-o-o-o-10");   // C of octave 1, target of a reference
  in.table.SetCode(1, "dc-c-c-c1c-c-c-o-o-o-o-00");     // direct: Down
  in.table.SetCode(2, "dc-c-c-c1c-c-c-o-o-o-o-10");     // direct, mode 1: Up
  in.table.SetCode(3, "dc-c-c-c1c-c-c-o-o-o-o-20");     // mode 2: never a remark
  in.table.SetCode(4, "dc-c-c-c-c-c-c-o-o-o-o-10");     // mode 1 without marks
  in.table.SetCode(5, "d=cn100");                       // note reference: Down, inverted to Up
  in.table.SetCode(1300, "dr210");                      // F#/Gb of octave 2 -> slot 1210
  in.table.SetCode(1210, "hc-c-c-c1c-c-c-o-o-o-o-10");  // trill reference Up, inverted: Down

  const std::vector<std::string> lines = SplitLines(Body());
  // Each pair is the blank line and the fingering line of slots 1 to 5 in order; slot 700 is note
  // C and slot 1210 belongs to the next octave, so neither prints in note F's report.
  const std::vector<std::string> expected = {"", "0 123* 45/-    v", "", "0 123* 45/-    ^",
                                             "", "0 123* 45/-  ",    "", "0 123 45/-  ",
                                             "", "0 123* 45/-    ^"};
  EXPECT_EQ(lines, expected);

  // Slots number octave * 1200 + note * 100 + position, so octave 1 and note 1 give slot 1300,
  // whose reference to slot 1210 now prints in words as DOWN.
  in.options.trillWording = 1;
  in.state.octave = 1;
  in.state.note = 1;
  const std::string report = in.Report();
  EXPECT_NE(report.find("\r\n0 123* 45/-    (note obtained with trill fingers DOWN)\r\n"),
            std::string::npos)
      << report;
}

TEST_F(TextReportTest, NotationOfEveryFieldState) {
  struct Case {
    const char* code;
    const char* line;
  };
  const Case cases[] = {
      {"dc-c-c-c-c-c-c-c-c-c-c-00", "0 123 4567 X"},
      {"do-o-c-o-o-o-o-o-o-o-o-00", "- -2- ----  "},
      {"dc-c-o-c-c-c-c-o-o-o-o-00", "0 1-3 45/-  "},
      {"dc-c-5-c-c-c-c-c-c-c-o-00", "0 1/3 4567  "},
      {"do-o-c-c1o-o-o-o-o-o-o-20", "- -23* ----  "},
      {"dc-c-c-c-c-c-c1o-o-o-o-20", "0 123 45/*-  "},
      {"dc1c-c-c-c-c-c-c-c-c-o-20", "0* 123 4567  "},
      {"dp-c-c-c-c-c-s-c-s-o-o-00", "/ 123 456-  "},
      {"dc-c-c-c-c-c-s-c1s-51o-20", "0 123 456*/*  "},
      {"dc-c-c-c-c-c-s-x-s-x-o-00", "0 123 45  "},  // a bad single hole prints nothing
      {"dx-p-c-c-c-c-o-c-c-c-x-00", "ng ng23 45ng7 ng"},
      {"dr110", nullptr},  // F of octave 1 cannot reach two semitones down
  };
  for (const Case& c : cases) {
    UseEmptyChart();
    in.table.SetCode(1, c.code);
    in.state.displayTrill = true;
    // A null line stands for the notation of an unavailable fingering, which the unreachable
    // reference prints.
    const std::string expected =
        std::string(c.line ? c.line : FingeringTextNotation(kUnavailableFingering));
    EXPECT_EQ(Body(), "\r\n" + expected + "\r\n") << c.code;
  }
  EXPECT_EQ(FingeringTextNotation(kUnavailableFingering), "ng ngngng ngngngng ng");
}

TEST_F(TextReportTest, SlotsByVisibilityAndForm) {
  UseEmptyChart();
  in.table.SetCode(1, "hc-c-c-c-c-c-c-c-c-c-o-00");  // hidden
  in.table.SetCode(2, "sc-c-c-c-c-c-c-c-c-c-o-00");  // shown in the window only
  in.table.SetCode(3, "wc-c-c-c-c-c-c-c-c-c-o-00");  // word-processor reports only
  in.table.SetCode(4, "tc-o-c-c-c-c-c-c-c-c-o-00");  // text reports only
  in.table.SetCode(5, "rlA label for %%+02");
  in.table.SetCode(6, "dbpicture.bmp,fallback text");
  in.table.SetCode(7, "dmMessage;bmp=pic.bmp");
  in.table.SetCode(8, "dm");       // empty message: nothing
  in.table.SetCode(9, "dl");       // empty label: nothing
  in.table.SetCode(10, "d+0101");  // reaches F#/Gb position 1: empty
  in.table.SetCode(100 + 1, "");
  in.table.SetShade(4, true);
  in.table.SetText(4, "Info of %%+01;bmp=x.bmp");
  in.table.SetText(6, "no info for pictures");

  // Only slots 4, 5, 7 and 10 print: hidden, window-only and word-processor slots are left out;
  // %%+01 becomes the name of the note one semitone up and %%+02 the note two up; the bmp part
  // after a semicolon is dropped; picture slot 6 prints nothing, not even its text; and slot 10
  // reaches the empty slot 101, so it prints the unavailable notation.
  const std::string expected =
      "\r\n0 -23 4567  \r\n(shade windway)\r\nInfo of F#/Gb\r\n"
      "\r\nA label for G\r\n"
      "\r\nMessage\r\n"
      "\r\n" +
      FingeringTextNotation(kUnavailableFingering) + "\r\n";
  EXPECT_EQ(Body(), expected);

  // Without text, labels, messages and slot texts go, while the fingerings and the shade remark
  // stay.
  in.options.includeText = 0;
  EXPECT_EQ(Body(), "\r\n0 -23 4567  \r\n(shade windway)\r\n\r\n" +
                        FingeringTextNotation(kUnavailableFingering) + "\r\n");
}

TEST_F(TextReportTest, WrapsAtSixtyEightRunningOnToTheNextBlank) {
  UseEmptyChart();
  std::string text;
  // Numbered words make every break point distinct, and going past 150 characters needs at least
  // three lines at 68 columns.
  for (int i = 0; text.size() < 150; ++i) text += "word" + std::to_string(i) + " ";
  text.pop_back();
  in.table.SetText(0, text);
  std::vector<std::string> lines = SplitLines(Body());
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  for (const std::string& line : lines) {
    // A break falls only at the first blank at or after column 68, so every line but the last is
    // at least 68 long, and the blank itself is dropped.
    ASSERT_GE(line.size(), line == lines.back() ? 1u : 68u) << line;
    EXPECT_LE(line.size(), 68u + 6u) << "runs on only to the end of the word: " << line;
    EXPECT_NE(line.front(), ' ');
    EXPECT_NE(line.back(), ' ');
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, text) << "exactly one blank is dropped at each break";

  const std::string a67(67, 'a');
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // Line ends already in the text stay breaks, also right after a full-length line, and a lone
  // trailing CR yields no extra line.
  const Case cases[] = {
      {std::string(68, 'x'), {std::string(68, 'x')}},
      {std::string(66, 'a') + " bb ccc", {std::string(66, 'a') + " bb", "ccc"}},
      {a67 + "b  c", {a67 + "b", " c"}},  // a second blank starts the next line
      {"abc\r\ndef\r\n", {"abc", "def"}},
      {std::string(68, 'x') + "\r\nnext", {std::string(68, 'x'), "next"}},
      {a67 + "bcd\r\nnext", {a67 + "bcd", "next"}},
      {"tail\r", {"tail"}},
  };
  for (const Case& c : cases) {
    in.table.SetText(0, c.text);
    EXPECT_EQ(SplitLines(Body()), c.lines) << c.text;
  }

  in.options.reformatLongLines = 0;
  in.table.SetText(0, std::string(66, 'a') + " bb ccc");
  EXPECT_EQ(Body(), std::string(66, 'a') + " bb ccc\r\n");
}

TEST_F(TextReportTest, WideTextAndTheMessageAfterItShareALine) {
  UseEmptyChart();
  const std::string wide(60, 'w');
  in.table.SetCode(1, "dw" + wide);
  in.table.SetCode(2, "dmaaaa bbbb cccc dddd eeee");
  in.table.SetCode(3, "dwsecond wide");
  in.table.SetCode(4, "dc-c-c-c-c-c-c-c-c-c-o-00");  // closes the wide text first
  // The message goes on in the wide text's line: 60 w's plus 'aaaa ' reach column 65 and 'bbbb'
  // ends at 69, past 68, so the break falls at the blank after it.
  EXPECT_EQ(Body(), "\r\n" + wide + "aaaa bbbb\r\ncccc dddd eeee\r\n" +
                        "\r\nsecond wide\r\n\r\n0 123 4567  \r\n");

  in.options.reformatLongLines = 0;
  EXPECT_EQ(Body(), "\r\n" + wide + "aaaa bbbb cccc dddd eeee\r\n" +
                        "\r\nsecond wide\r\n\r\n0 123 4567  \r\n");

  // An empty message ends the open wide text; one open at the very end of
  // the report stays without its line end.
  in.table.SetCode(2, "dm");
  in.table.SetCode(3, "");
  in.table.SetCode(4, "dwlast");
  EXPECT_EQ(Body(), "\r\n" + wide + "\r\n\r\nlast");
}

TEST_F(TextReportTest, CurrentOctaveHasItsHeadingAndTwelveSections) {
  in.options.scope = kCurrentOctave;
  in.state.octave = 1;
  in.state.note = 4;
  const std::string report = in.Report();
  // Octave index 1 prints as Octave 2, and the title line keeps a trailing blank.
  EXPECT_EQ(report.substr(0, 38), "Report for Current Octave \r\nOctave 2\r\n");
  // One starred section per note, and no rule within a single octave.
  EXPECT_EQ(CountOf(report, kStars + "\r\n"), 12u);
  EXPECT_EQ(CountOf(report, "====="), 0u);
  EXPECT_NE(report.find(kStars + "\r\nNote: E, octave 2\r\n"), std::string::npos);
  EXPECT_EQ(CountOf(report, ", octave 2\r\n"), 12u);
}

TEST_F(TextReportTest, AllNotesWithTitleReadMeAndLegend) {
  in.options.scope = kAllNotes;
  in.table.SetCode(4000, "dmRead me first");
  in.table.SetCode(4001, "dc-c-c-c-c-c-c-c-c-c-o-00");
  in.table.SetText(4001, "Info %%+00");
  in.state.readMeAvailable = true;
  in.state.fileCaption = "My Chart";

  // With the built-in set on view, the title is BuiltIn Fingerings and the read-me in slots 4000
  // and 4001 is left out.
  std::string report = in.Report();  // the built-in set is on view
  EXPECT_EQ(report.substr(0, 42), "BuiltIn Fingerings\r\nReport for All Notes\r\n");
  EXPECT_EQ(report.find("External Readme"), std::string::npos);
  EXPECT_EQ(CountOf(report, kRule + "\r\n"), 4u);  // three octaves and the legend
  EXPECT_EQ(CountOf(report, kStars + "\r\n"), 36u);
  const std::string legend =
      kRule +
      "\r\nExamples:\r\n"
      "0 123 4567 X = thumb and all fingers closed, foot closed with knee\r\n"
      "- -2- ----   = 2nd finger of left hand closed, all others open\r\n"
      "0 1-3 45/-   = finger 6 half-holed\r\n"
      "0 1/3 4567   = finger 2 partially closed\r\n"
      "- -23* ----  = trill with 3rd finger left hand\r\n"
      "0 123 45/*-  = trill with half-holed 3rd finger of right hand\r\n";
  ASSERT_GE(report.size(), legend.size());
  EXPECT_EQ(report.substr(report.size() - legend.size()), legend);
  for (int octave = 1; octave <= 3; ++octave)
    EXPECT_NE(report.find(kRule + "\r\nOctave " + std::to_string(octave) + "\r\n" + kStars),
              std::string::npos);

  in.state.builtInView = false;
  report = in.Report();
  EXPECT_EQ(report.substr(0, 32), "My Chart\r\nReport for All Notes\r\n");
  // The read-me prints after the last octave under its own rule and stars, with %%+00 naming F,
  // and the legend follows it.
  const std::string readMe = kRule + "\r\n" + kStars +
                             "\r\nExternal Readme\r\n\r\nRead me first\r\n\r\n0 123 4567  \r\n"
                             "Info F\r\n" +
                             legend;
  ASSERT_GE(report.size(), readMe.size());
  EXPECT_EQ(report.substr(report.size() - readMe.size()), readMe);

  // Without text the read-me, the legend, No Alternates and every trill remark go, leaving the
  // three octave rules.
  in.options.includeText = 0;
  report = in.Report();
  EXPECT_EQ(report.find("External Readme"), std::string::npos);
  EXPECT_EQ(report.find("Examples:"), std::string::npos);
  EXPECT_EQ(report.find("No Alternates"), std::string::npos);
  EXPECT_EQ(report.find("trill"), std::string::npos);
  EXPECT_EQ(CountOf(report, kRule + "\r\n"), 3u);
  EXPECT_NE(report.find("0 123 4567  "), std::string::npos);
}

TEST_F(TextReportTest, NoteTitlesUseCustomNamesOfTheReportedOctave) {
  in.naming.customNames = 1;
  for (int octave = 0; octave < 3; ++octave)
    for (int note = 0; note < 12; ++note)
      in.naming.customNoteNames[octave][note] =
          "o" + std::to_string(octave) + "n" + std::to_string(note);
  SelectNoteNames(in.naming, 0);
  in.options.scope = kCurrentOctave;
  // Octave index 2 prints as octave 3 and takes its names from row 2 of customNoteNames; no name
  // from row 0 appears.
  in.state.octave = 2;
  const std::string report = in.Report();
  EXPECT_NE(report.find("Note: o2n0, octave 3\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Note: o2n11, octave 3\r\n"), std::string::npos);
  EXPECT_EQ(report.find("o0n"), std::string::npos);
}

TEST_F(TextReportTest, SeparatorsNeverJoinAnOpenWideText) {
  UseEmptyChart();
  in.options.scope = kAllNotes;
  // Slots 3599 and 1199 are position 99 of note 11 in octave indexes 2 and 0, so each wide text is
  // still open when its octave ends, and the rule after it must start a new line.
  in.table.SetCode(3599, "dwlast of octave 3");
  in.table.SetCode(1199, "dwlast of octave 1");
  const std::string report = in.Report();
  EXPECT_NE(report.find("\r\nlast of octave 1\r\n" + kRule + "\r\nOctave 2\r\n"),
            std::string::npos);
  EXPECT_NE(report.find("\r\nlast of octave 3\r\n" + kRule + "\r\nExamples:"), std::string::npos);
}

}  // namespace
}  // namespace holvinde
