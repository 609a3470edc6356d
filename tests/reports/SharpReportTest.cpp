// Word-processor reports with sharp pictures: each fingering one picture
// drawn from the recorder's description, page breaks placed by the writer so
// that a note longer than a page goes on under "(continued)", and a key to
// the symbols at the end. Reports without the option are not touched.

#include <gtest/gtest.h>

#include <string>

#include "ReportTestSupport.h"
#include "RtfDecoder.h"
#include "TempDir.h"
#include "core/reports/CreateReport.h"
#include "core/reports/SharpPictures.h"

namespace holvinde {
namespace {

using testing::CountOf;
using testing::DecodeRtf;
using testing::ReportInputs;
using testing::RtfParagraph;

constexpr std::string_view kSharpPicture = "{\\pict\\pngblip\\picw1188\\pich180\\picwgoal4455";

ReportInputs SharpInputs(int scope) {
  ReportInputs in;
  in.options.kind = kWordprocessorReport;
  in.options.sharpPictures = true;
  in.options.scope = scope;
  return in;
}

// A note of `count` alternates, each with a text of three printed lines.
void FillLongNote(FingeringTable& table, int base, int count) {
  for (int position = 0; position < count; ++position) {
    table.SetCode(base + position, "dc-c-c-c-c-c-c-c-c-c-o-00");
    table.SetText(base + position,
                  "Alternate " + std::to_string(position) +
                      " with a text long enough to need three printed lines in the report: "
                      "cover every hole gently, blow softly and listen to the pitch while you "
                      "play it, then compare it with the standard fingering of the note.");
  }
}

TEST(SharpReport, EveryFingeringIsOneSharpPictureAndNoLibraryIsNeeded) {
  ReportInputs in = SharpInputs(kCurrentNote);
  in.state.note = 8;     // C# of octave 1: nine entries, trills among them
  testing::TempDir dir;  // no picture library in it
  PictureLibrary pictures(dir.Path());
  const std::string path = dir.File("octave.rtf");
  ASSERT_TRUE(CreateReport(path, in.table, in.state, in.naming, in.options, pictures).ok);
  EXPECT_FALSE(pictures.LoadedColor().has_value());
  const std::string report = in.Report(nullptr);
  int pictureParagraphs = 0;
  for (const RtfParagraph& paragraph : DecodeRtf(report))
    if (paragraph.picture) ++pictureParagraphs;
  EXPECT_GE(pictureParagraphs, 9);
  // One picture per fingering row, and the example of the key.
  EXPECT_EQ(CountOf(report, "{\\pict"), static_cast<std::size_t>(pictureParagraphs));
  EXPECT_EQ(CountOf(report, kSharpPicture), static_cast<std::size_t>(pictureParagraphs));
}

TEST(SharpReport, EndsWithTheKeyToTheSymbolsWhichOtherReportsLeaveOut) {
  for (bool sharp : {false, true}) {
    ReportInputs in = SharpInputs(kCurrentNote);
    in.options.sharpPictures = sharp;
    const std::string text = testing::RtfPlainText(in.Report(nullptr));
    const std::size_t key = text.find("Key to the symbols");
    EXPECT_EQ(key != std::string::npos, sharp);
    if (!sharp) continue;
    EXPECT_GT(key, text.find("Note: F, octave 1"));
    for (std::string_view part : {"Black hole: closed. White hole: open.", "^ after a picture",
                                  "(shade windway)", "(continued) after a note's name"})
      EXPECT_NE(text.find(part, key), std::string::npos) << part;
  }
  // With the trill remark in words, the key explains the words.
  ReportInputs words = SharpInputs(kCurrentNote);
  words.options.trillWording = true;
  EXPECT_NE(
      testing::RtfPlainText(words.Report(nullptr)).find("(note obtained with trill fingers UP)"),
      std::string::npos);
}

// Each page the writer starts begins with a heading: a note's title, its
// title with "(continued)", an octave or the key - never a bare picture or
// text. Empty paragraphs before the heading are spacing.
void ExpectPagesStartWithHeadings(const std::vector<RtfParagraph>& paragraphs) {
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (!paragraphs[i].pageBefore) continue;
    std::size_t first = i;
    while (first < paragraphs.size() && paragraphs[first].text.empty() &&
           !paragraphs[first].picture)
      ++first;
    ASSERT_LT(first, paragraphs.size());
    const RtfParagraph& top = paragraphs[first];
    EXPECT_TRUE(!top.picture &&
                (top.text.starts_with("Note: ") || top.text.starts_with("Octave ") ||
                 top.text == "Key to the symbols"))
        << "page at paragraph " << i << " starts with "
        << (top.picture ? std::string("a picture") : "\"" + top.text + "\"");
  }
}

TEST(SharpReport, ANoteLongerThanAPageGoesOnUnderContinuedHeadings) {
  struct Case {
    PaperKind paper;
    int alternates;
  };
  for (const Case& c :
       {Case{PaperKind::A4, 40}, Case{PaperKind::Letter, 40}, Case{PaperKind::A4, 4}}) {
    ReportInputs in = SharpInputs(kCurrentNote);
    FillLongNote(in.table, 0, c.alternates);
    ReportWriter writer(in.table, in.state, in.naming, in.options, nullptr);
    writer.SetPaper(c.paper);
    writer.WriteReport();
    const std::vector<RtfParagraph> paragraphs = DecodeRtf(writer.Output());
    ExpectPagesStartWithHeadings(paragraphs);
    int continued = 0;
    int pages = 1;
    for (const RtfParagraph& paragraph : paragraphs) {
      if (paragraph.text == "Note: F, octave 1 (continued)") ++continued;
      if (paragraph.pageBefore) ++pages;
    }
    // Every text once, in order.
    std::size_t at = 0;
    const std::string text = testing::RtfPlainText(writer.Output());
    for (int position = 0; position < c.alternates; ++position) {
      const std::size_t found = text.find("Alternate " + std::to_string(position) + " ", at);
      ASSERT_NE(found, std::string::npos) << position;
      at = found;
    }
    if (c.alternates <= 4) {
      EXPECT_EQ(continued, 0) << "a short note is not split";
    } else {
      // 40 entries of five lines each fill several pages; every page
      // after the first goes on with the note (the key may need one more).
      EXPECT_GE(continued, 3);
      EXPECT_GE(pages - 1, continued);
      EXPECT_LE(pages - 1, continued + 1);
    }
  }
}

TEST(SharpReport, AnOctaveStartsEveryPageWithAHeading) {
  for (PaperKind paper : {PaperKind::Letter}) {
    ReportInputs in = SharpInputs(kCurrentOctave);
    FillLongNote(in.table, 500, 30);  // a note in the middle of the octave that runs over
    ReportWriter writer(in.table, in.state, in.naming, in.options, nullptr);
    writer.SetPaper(paper);
    writer.WriteReport();
    const std::vector<RtfParagraph> paragraphs = DecodeRtf(writer.Output());
    ExpectPagesStartWithHeadings(paragraphs);
    EXPECT_GE(CountOf(writer.Output(), "(continued)\\par"), 2u);
  }
}

}  // namespace
}  // namespace holvinde
