// Word-processor reports as a reader shows them: read back with a small RTF
// decoder, since no word processor is at hand in the test run.
#include <gtest/gtest.h>

#include "ReportTestSupport.h"
#include "RtfDecoder.h"
#include "TempDir.h"
#include "core/data/RecorderTypeName.h"
#include "core/reports/Paper.h"
#include "core/reports/RtfText.h"

namespace holvinde {
namespace {

using testing::DecodeRtf;
using testing::ReportInputs;
using testing::RtfParagraph;
using testing::RtfPlainText;
using testing::TempDir;

class RtfPrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string bytes;
    // Real libraries hold picture groups; these stand-ins are tiny ones.
    for (int k = 0; k < kPictureFragmentCount; ++k) {
      std::string fragment = "{\\pict\\pngblip " + std::to_string(k) + "}";
      fragment.resize(kPictureFragmentSize, '\0');
      bytes += fragment;
    }
    testing::WriteWholeFile(dir.File("cyanred.rbl"), bytes);
    ASSERT_TRUE(pictures.LoadPictureLibrary(kCyanRed).ok);
    in.options.kind = kWordprocessorReport;
  }
  std::string Report(PaperKind paper = PaperKind::A4) {
    ReportWriter writer(in.table, in.state, in.naming, in.options, &pictures);
    writer.SetPaper(paper);
    writer.WriteReport();
    return writer.Output();
  }

  TempDir dir;
  PictureLibrary pictures{dir.Path()};
  ReportInputs in;
};

TEST_F(RtfPrintingTest, Utf8TextsReadAsWritten) {
  in.options.scope = kAllNotes;
  in.state.builtInView = false;
  in.state.fileCaption = "Bl\xc3\xa4ser-Griffe \xe2\x99\xaa";       // Bläser-Griffe ♪
  in.table.SetText(0, "Gro\xc3\x9f und \xf0\x9d\x84\x9e {leise}");  // Groß und 𝄞 {leise}
  in.table.SetCode(1, "dc-c-c-c-c-c-c-c-c-c-o-00");
  in.table.SetText(1, "caf\xe9 \x93quoted\x94");  // Windows-1252
  in.table.SetCode(2,
                   "dmHalbl\xc3\xb6"
                   "cher \xc3");  // UTF-8, cut short
  in.naming.customNames = 1;
  for (auto& octave : in.naming.customNoteNames) octave.fill("x");
  in.naming.customNoteNames[0][0] = "F\xc3\xa9";

  const std::string text = RtfPlainText(Report());
  EXPECT_NE(text.find("Bl\xc3\xa4ser-Griffe \xe2\x99\xaa\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Gro\xc3\x9f und \xf0\x9d\x84\x9e {leise}\n"), std::string::npos);
  EXPECT_NE(text.find("caf\xc3\xa9 \xe2\x80\x9cquoted\xe2\x80\x9d\n"), std::string::npos);
  EXPECT_NE(text.find("Halbl\xc3\xb6"
                      "cher \xc3\x83\n"),
            std::string::npos);
  EXPECT_NE(text.find("Note: F\xc3\xa9, octave 1\n"), std::string::npos);
}

TEST(RtfTextTest, EscapesByEncoding) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"plain {x} \\y", "plain \\{x\\} \\\\y"},
      {"\xc3\xa4", "\\u228?"},
      {"\xe2\x82\xac", "\\u8364?"},
      {"\xef\xbf\xbd", "\\u-3?"},                   // above 32767: signed
      {"\xf0\x9d\x84\x9e", "\\u-10188?\\u-8930?"},  // a surrogate pair
      // U+1F600: bit 10 of the offset from U+10000 is set, and belongs to the
      // high surrogate only.
      {"\xf0\x9f\x98\x80", "\\u-10179?\\u-8704?"},
      {"\xf4\x8f\xbf\xbf", "\\u-9217?\\u-8193?"},    // U+10FFFF, the last
      {"\xf4\x90\x80\x80", "\\'f4\\'90\\'80\\'80"},  // above U+10FFFF
      {"\xf7\xbf\xbf\xbf", "\\'f7\\'bf\\'bf\\'bf"},  // far above
      {"\xe9t\xe9", "\\'e9t\\'e9"},                  // Windows-1252
      {"\xc0\x80", "\\'c0\\'80"},                    // overlong
      {"\xed\xa0\x80", "\\'ed\\'a0\\'80"},           // a surrogate in UTF-8
      {"\xe2\x82", "\\'e2\\'82"},                    // cut short
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeRtf(c.in), c.out) << c.in;
}

// Every heading is kept on the page of the first entry below it, and every
// picture row on the page of its own texts; no keep runs on past them.
void ExpectHeadingsKeptWithTheirEntries(const std::vector<RtfParagraph>& paragraphs) {
  auto isHeading = [](const RtfParagraph& p) {
    return p.text.rfind("Note: ", 0) == 0 || p.text.rfind("Octave ", 0) == 0 ||
           p.text == "External Readme";
  };
  int headings = 0;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (!isHeading(paragraphs[i])) continue;
    ++headings;
    std::size_t j = i;
    while (j < paragraphs.size() && (paragraphs[j].text.empty() || isHeading(paragraphs[j])) &&
           !paragraphs[j].picture) {
      EXPECT_TRUE(paragraphs[j].keepNext) << "paragraph " << j << " after " << paragraphs[i].text;
      ++j;
    }
  }
  EXPECT_GT(headings, 36);
  // Keeps end with each note's first entry: a run of kept paragraphs spans
  // only headings of notes without entries.
  std::size_t run = 0;
  for (const RtfParagraph& p : paragraphs) {
    run = p.keepNext ? run + 1 : 0;
    if (run > 6) {
      EXPECT_TRUE(p.text.empty() || isHeading(p)) << p.text;
    }
  }
}

TEST_F(RtfPrintingTest, HeadingsStayWithTheirFirstEntry) {
  in.options.scope = kAllNotes;
  in.state.displayTrill = true;
  for (int includeText : {1, 0}) {
    in.options.includeText = includeText;
    ExpectHeadingsKeptWithTheirEntries(DecodeRtf(Report()));
  }
  // A note that opens with a message, and one whose fingering has a shade
  // line and an info text.
  in.table.SetCode(0, "dmFirst a word");
  in.table.SetCode(1, "dc-c-c-c-c-c-c-c-c-c-o-00");
  in.table.SetShade(1, true);
  in.table.SetText(1, "Then its text");
  const std::vector<RtfParagraph> paragraphs = DecodeRtf(Report());
  ExpectHeadingsKeptWithTheirEntries(paragraphs);
  for (std::size_t i = 0; i + 2 < paragraphs.size(); ++i) {
    if (paragraphs[i + 2].text != "Then its text") continue;
    EXPECT_TRUE(paragraphs[i].picture);
    EXPECT_TRUE(paragraphs[i].keepNext);
    EXPECT_EQ(paragraphs[i + 1].text, "(shade windway)");
    EXPECT_TRUE(paragraphs[i + 1].keepNext);
    EXPECT_FALSE(paragraphs[i + 2].keepNext);
  }
}

TEST_F(RtfPrintingTest, PaperSizeAndMargins) {
  EXPECT_NE(Report(PaperKind::A4).find("\\paperw11906\\paperh16838\\margl1134"), std::string::npos);
  EXPECT_NE(Report(PaperKind::Letter).find("\\paperw12240\\paperh15840\\margl1080"),
            std::string::npos);
}

TEST(PaperTest, LetterOnlyWhenTheLocaleSaysSo) {
  EXPECT_EQ(PaperKindFromMillimetres(216, 279), PaperKind::Letter);
  EXPECT_EQ(PaperKindFromMillimetres(210, 297), PaperKind::A4);
  EXPECT_EQ(PaperKindFromMillimetres(0, 0), PaperKind::A4);
  EXPECT_EQ(PaperKindFromMillimetres(216, 356), PaperKind::A4);  // Legal
}

TEST_F(RtfPrintingTest, FirstHeadingNamesTheInstrument) {
  struct Case {
    int type;
    const char* name;
  };
  for (const Case& c :
       {Case{kAlto, "Alto recorder in F"}, Case{kSoprano, "Soprano/Tenor recorder in C"},
        Case{kBass, "Bass recorder in F"}}) {
    in.naming.recorderType = c.type;
    EXPECT_EQ(RecorderTypeName(c.type), c.name);
    const std::vector<RtfParagraph> paragraphs = DecodeRtf(Report());
    ASSERT_GE(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0].text, "Report for Current Note");
    EXPECT_EQ(paragraphs[1].text, c.name);
  }
  in.options.kind = kTextReport;
  EXPECT_EQ(in.Report().find("recorder in"), std::string::npos) << "text reports are unchanged";
}

}  // namespace
}  // namespace holvinde
