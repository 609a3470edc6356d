#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "TempFolder.h"
#include "core/charts/ChartContent.h"
#include "core/data/BuiltInFingerings.h"
#include "qt/ChartWriter.h"

namespace holvinde {
namespace {

using test::TempFolder;

class ChartWriterTest : public ::testing::Test {
 protected:
  ChartWriterTest() {
    FillBuiltIn(table);
    SelectNoteNames(naming, 0);
    options.scope = kChartOverview;
  }
  ChartWriteResult Write(const std::string& path, ChartFormat format = ChartFormat::Pdf) const {
    const std::vector<ChartNote> notes = BuildChartContent(table, naming, true, options);
    return WriteChart(path, format, notes, {"BuiltIn Fingerings", "Alto recorder in F"}, options);
  }

  TempFolder folder;
  FingeringTable table;
  NoteNaming naming;
  ChartOptions options;
};

TEST_F(ChartWriterTest, WritesEachFormatAndCountsThePages) {
  const ChartWriteResult pdf = Write(folder.PathOf("c.pdf"));
  EXPECT_TRUE(pdf.outcome.ok);
  EXPECT_EQ(pdf.pages, 1);
  EXPECT_EQ(folder.Read("c.pdf").substr(0, 5), "%PDF-");
  const ChartWriteResult svg = Write(folder.PathOf("c.svg"), ChartFormat::Svg);
  EXPECT_TRUE(svg.outcome.ok);
  EXPECT_NE(folder.Read("c.svg").find("<svg"), std::string::npos);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"c.pdf", "c.svg"}));
}

// Every hard link of the file sees the new chart, and the file keeps its
// mode, as reports do.
TEST_F(ChartWriterTest, WritesThroughEveryHardLinkAndKeepsTheMode) {
  const std::string path = folder.Write("linked.pdf", "old");
  ASSERT_EQ(::link(path.c_str(), folder.PathOf("second.pdf").c_str()), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(Write(path).outcome.ok);
  EXPECT_EQ(folder.Read("second.pdf").substr(0, 5), "%PDF-");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(info.st_nlink, 2u);
}

TEST_F(ChartWriterTest, AFailureNamesTheFileAndTheSystemsReason) {
  struct Case {
    const char* name;
    std::string path;
    std::errc reason;
  };
  const Case cases[] = {
      {"missing folder", folder.PathOf("none/c.pdf"), std::errc::no_such_file_or_directory},
      {"a folder", folder.Path(), std::errc::is_a_directory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartWriteResult result = Write(c.path);
    EXPECT_FALSE(result.outcome.ok);
    EXPECT_EQ(result.outcome.message, "Cannot write chart file");
    EXPECT_EQ(result.outcome.path, c.path);
    EXPECT_EQ(result.outcome.reason, std::make_error_code(c.reason));
    EXPECT_EQ(result.pages, 0);
  }
  EXPECT_TRUE(folder.Entries().empty()) << "nothing is left behind";
}

}  // namespace
}  // namespace holvinde
