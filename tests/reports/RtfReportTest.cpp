/*
 * Checks word-processor reports byte for byte. The fixture writes a picture library whose fragment
 * k begins with the text <k>, so pictures in the output read as runs of numbered tags that the
 * tests can match directly. One test compares a whole current-note report with kPrologue plus
 * fixed paragraphs. The others search for pieces covering the trill remark, all-notes page breaks
 * and headings, the octave scope, visibility letters, and the escaping of texts from the table and
 * the note names.
 */
#include <gtest/gtest.h>

#include "ReportTestSupport.h"
#include "TempDir.h"
#include "core/reports/RtfText.h"

namespace holvinde {
namespace {

using testing::CountOf;
using testing::ReportInputs;
using testing::TempDir;

// The fixed start expected of each report on default paper: fonts, language, page size and
// margins, then a header holding the page number, before the body's \pard.
const std::string kPrologue =
    "{\\rtf1\\ansi\\deff0{\\fonttbl\r\n"
    "{\\f0 Arial;}\r\n"
    "{\\f1 Times New Roman;}}\r\n"
    "\\deflang1033\\widowctrl\r\n"
    "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\r\n"
    "{\\header\\pard\\qr\\plain\\f0\\chpgn\\par}\r\n"
    "\\pard\r\n";

// Word-processor reports drawn with a library whose fragment k is "<k>".
class RtfReportTest : public ::testing::Test {
 protected:
  // Fragments are padded to kPictureFragmentSize so the file holds kPictureFragmentCount equal
  // slots. The ASSERT ends the test if the library rejects the file.
  void SetUp() override {
    std::string bytes;
    for (int k = 0; k < kPictureFragmentCount; ++k) {
      std::string fragment = "<" + std::to_string(k) + ">";
      fragment.resize(kPictureFragmentSize, '\0');
      bytes += fragment;
    }
    testing::WriteWholeFile(dir.File("cyanred.rbl"), bytes);
    ASSERT_TRUE(pictures.LoadPictureLibrary(kCyanRed).ok);
    // Only the kind differs from the dialog's start values.
    in.options.kind = kWordprocessorReport;
  }
  std::string Report() { return in.Report(&pictures); }

  TempDir dir;
  PictureLibrary pictures{dir.Path()};
  ReportInputs in;
};

// The note heading is kept with what follows it through \keepn. Bold is switched on before an
// empty paragraph and off after the note line.
TEST_F(RtfReportTest, CurrentNoteByteForByte) {
  const std::string expected = kPrologue +
                               "Report for Current Note\\par\r\n"
                               "Alto recorder in F\\par\r\n"
                               "\\pard\\keepn\r\n"
                               "\\b\\par\r\n"
                               "Note: F, octave 1\\par\r\n"
                               "\\b0\r\n"
                               "\\par\r\n"
                               "\\pard\r\n"
                               "<1><5><5><5><10><5><15><21><26>\\par\r\n"
                               "\\par\r\n"
                               "No Alternates\\par\r\n"
                               "}";
  EXPECT_EQ(Report(), expected);
}

// Note 5 with the trill shown gets the "  ^" mark on its picture row, and that row is kept with
// the trill description. trillWording 1 swaps the mark for a sentence. Without the trill, the
// sixth fragment becomes <4>.
TEST_F(RtfReportTest, PictureRowsCarryTheSameRemarksAsTheText) {
  in.state.note = 5;
  in.state.displayTrill = true;
  std::string report = Report();
  EXPECT_NE(report.find("\\pard\\keepn\r\n<1><5><5><5><10><6><17><20><26>  ^\\par\r\n\\pard\r\n"
                        "The standard A#/Bb to G#/Ab trill\\par\r\n"),
            std::string::npos)
      << report;
  in.options.trillWording = 1;
  report = Report();
  EXPECT_NE(report.find("<6><17><20><26>  (note obtained with trill fingers UP)\\par\r\n"),
            std::string::npos);
  in.state.displayTrill = false;
  report = Report();
  EXPECT_NE(report.find("\r\n<1><5><5><5><10><4><17><20><26>\\par\r\n"), std::string::npos);
}

// A user file with a ReadMe in code slot 4000. Octaves 2 and 3 and the ReadMe each start with
// \page, which gives exactly three.
TEST_F(RtfReportTest, AllNotesStructure) {
  in.options.scope = kAllNotes;
  in.state.builtInView = false;
  in.state.fileCaption = "Chart {x}";
  in.state.readMeAvailable = true;
  in.table.SetCode(4000, "dmRead me");
  const std::string report = Report();

  EXPECT_EQ(report.substr(0, kPrologue.size()), kPrologue);
  const std::string head =
      "Chart \\{x\\}\\par\r\nAlto recorder in F\\par\r\nReport for All Notes\\par\r\n\\par\r\n"
      "\\pard\\keepn\r\n\\b\r\nOctave 1\\par\r\n";
  EXPECT_EQ(report.substr(kPrologue.size(), head.size()), head);
  for (const char* octave : {"2", "3"})
    EXPECT_NE(report.find(std::string("\\page\\par\r\n\\pard\\keepn\r\n\\b\r\nOctave ") + octave +
                          "\\par\r\n\\b0\r\n\\b\\par\r\nNote: F, octave " + octave + "\\par\r\n"),
              std::string::npos);
  EXPECT_NE(report.find("\\page\\par\r\n\\pard\\keepn\r\n\\b\\par\r\nExternal "
                        "Readme\\par\r\n\\b0\r\n\\par\r\n\\pard\r\nRead me\\par\r\n}"),
            std::string::npos);
  EXPECT_EQ(CountOf(report, "\\page"), 3u);
  EXPECT_EQ(CountOf(report, "\\b\\par\r\n"), 37u);  // 36 notes and the ReadMe
  // Lines of 59 '=' or '*' and an "Examples:" block must not appear in this kind.
  EXPECT_EQ(report.find(std::string(59, '=')), std::string::npos);
  EXPECT_EQ(report.find(std::string(59, '*')), std::string::npos);
  EXPECT_EQ(report.find("Examples:"), std::string::npos);
  EXPECT_EQ(report.back(), '}');
  // Exactly one line end is followed by '}', the one that closes the document.
  EXPECT_EQ(CountOf(report, "\r\n}"), 1u);

  // Every picture row holds nine fragments and ends its paragraph.
  std::size_t rows = 0;
  // Picture rows are found as lines starting with '<', and each row's tags are counted up to its
  // \par.
  for (std::size_t at = report.find("\r\n<"); at != std::string::npos;
       at = report.find("\r\n<", at + 1)) {
    const std::size_t start = at + 2;
    const std::size_t end = report.find("\\par", start);
    const std::string row = report.substr(start, end - start);
    EXPECT_EQ(CountOf(row, "<"), 9u) << row;
    ++rows;
  }
  EXPECT_GT(rows, 36u);
}

// The 121-character text must appear whole before its \par, with no line break put into it.
TEST_F(RtfReportTest, OctaveHeadingIsBoldAndTextsAreNeverWrapped) {
  in.options.scope = kCurrentOctave;
  const std::string longText = std::string(100, 'a') + " " + std::string(20, 'b');
  in.table.SetText(0, longText);
  const std::string report = Report();
  EXPECT_NE(report.find(kPrologue + "Report for Current Octave \\par\r\nAlto recorder in F\\par\r\n"
                                    "\\pard\\keepn\r\n\\b\r\nOctave 1\\par\r\n"
                                    "\\b0\r\n\\b\\par\r\nNote: F, octave 1\\par\r\n\\b0\r\n"),
            std::string::npos);
  EXPECT_NE(report.find(longText + "\\par\r\n"), std::string::npos);
}

// The d entry draws a row of tags. The t entry adds no <27>. The dr code, which cannot be followed
// from F of octave 1, becomes a last row of nine <28> before the closing brace.
TEST_F(RtfReportTest, VisibilityLettersOfWordProcessorReports) {
  in.table.Clear();
  in.table.SetCode(0, "dc-c-c-c-c-c-c-c-c-c-o-00");
  in.table.SetCode(1, "wo-o-o-o-o-o-o-o-o-o-o-00");
  in.table.SetCode(2, "tc-c-c-c-c-c-c-c-c-c-c-00");
  in.table.SetCode(3, "dr110");  // unfollowable from F of octave 1
  const std::string report = Report();
  EXPECT_NE(report.find("\r\n<0><4><4><4><9><4><14><20><26>\\par\r\n"), std::string::npos);
  EXPECT_EQ(report.find("<27>"), std::string::npos) << "'t' is for text reports only";
  EXPECT_NE(report.find("\r\n<28><28><28><28><28><28><28><28><28>\\par\r\n}"), std::string::npos);
}

// Braces and backslashes from a code, a text and a custom note name come out escaped. The
// Windows-1252 byte 0xE9 becomes \'e9, so no raw 0xE9 byte is left.
TEST_F(RtfReportTest, TextsFromFilesCannotBreakTheDocument) {
  in.table.Clear();
  in.table.SetCode(0, "dm}{\\rtf1 evil\\par}");
  in.table.SetCode(1, "dc-c-c-c-c-c-c-c-c-c-o-00");
  in.table.SetText(1, "caf\xe9 {b}");
  in.naming.customNames = 1;
  in.naming.customNoteNames[0][0] = "F\\b";
  const std::string report = Report();
  EXPECT_NE(report.find("\\}\\{\\\\rtf1 evil\\\\par\\}\\par\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("caf\\'e9 \\{b\\}\\par\r\n"), std::string::npos);
  EXPECT_NE(report.find("Note: F\\\\b, octave 1\\par\r\n"), std::string::npos);
  EXPECT_EQ(report.find("\xe9"), std::string::npos);

  EXPECT_EQ(EscapeRtf("a\\b{c}d\x80\xff"), "a\\\\b\\{c\\}d\\'80\\'ff");
  EXPECT_EQ(EscapeRtf("Bl\xc3\xa4ser"), "Bl\\u228?ser");
  EXPECT_EQ(EscapeRtf("plain text 123"), "plain text 123");
}

}  // namespace
}  // namespace holvinde
