#include <gtest/gtest.h>

#include "cli/ChartOutput.h"

namespace holvinde::cli {
namespace {

// The chart and piece commands choose a chart's format, and word a refusal,
// through one function; each case is what a user types and what they read.
TEST(ChartOutputTest, ChoosesTheFormatOrSaysWhyNot) {
  struct Case {
    std::string out;
    std::optional<ChartFormat> given;
    std::string otherChoice;
    std::optional<ChartFormat> chosen;
    std::string error;
  };
  const Case cases[] = {
      {"a.pdf", {}, "", ChartFormat::Pdf, ""},
      {"a.SVG", {}, "", ChartFormat::Svg, ""},
      {"a.txt", ChartFormat::Svg, "", ChartFormat::Svg, ""},
      {"-", ChartFormat::Pdf, "", ChartFormat::Pdf,
       "charts are files, not standard output: name OUT.pdf or OUT.svg"},
      {"-",
       {},
       "--list for text",
       {},
       "charts are files, not standard output: name OUT.pdf or OUT.svg, or give --list for "
       "text"},
      {"a.txt",
       {},
       "",
       {},
       "cannot tell the format of 'a.txt': name it .pdf or .svg, or give --format"},
      {"a.txt",
       {},
       "--list for text",
       {},
       "cannot tell the format of 'a.txt': name it .pdf or .svg, give --format, or --list for "
       "text"},
  };
  for (const Case& c : cases) {
    std::optional<ChartFormat> format = c.given;
    const std::optional<std::string> error = ChooseChartFormat(c.out, format, c.otherChoice);
    EXPECT_EQ(error.value_or(""), c.error) << c.out << " " << c.otherChoice;
    EXPECT_EQ(format, c.chosen) << c.out << " " << c.otherChoice;
  }
}

}  // namespace
}  // namespace holvinde::cli
