/*
 * Runs the report command against a temporary folder and checks the files it writes, byte for byte
 * where the layout matters. The fixture's Run stores the exit status, standard output and error
 * text in members, so each test can read them after the call. By default it points the command at
 * the source tree's dist folder, where the picture libraries are read from. Passing the empty
 * temporary folder as program directory instead makes every library lookup fail. Status 0 means
 * written, 1 means the work failed, and 2 means the arguments or input could not be used.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "cli/ReportCommand.h"

namespace holvinde::cli {
namespace {

// HOLVINDE_SOURCE_DIR comes from the build; the trailing slash lets library names be appended
// directly, as with grayred.rbl below.
const std::string kDist = std::string(HOLVINDE_SOURCE_DIR) + "/dist/";
// The fifty-nine asterisks that follow the title line in plain-text reports.
const std::string kStars(59, '*');

// Reads the whole file in binary mode, so the CRLF line ends the reports write arrive unchanged; a
// file that cannot be opened yields an empty string rather than an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class ReportCommand : public testing::Test {
 protected:
  // Fresh streams on each call, so out_ and err_ only ever hold the latest run's text.
  int Run(std::vector<std::string> args, const std::string& programDirectory = kDist) {
    std::ostringstream out, err;
    const int code = RunReportCommand(args, programDirectory, out, err);
    out_ = out.str();
    err_ = err.str();
    return code;
  }
  // The plain concatenation needs folder.Path() to end with a separator; names may include
  // subfolders such as none/ that do not exist.
  std::string Path(const std::string& name) const { return folder_ + name; }

  test::TempFolder folder;
  // Members initialise in declaration order, so folder is built before its path is read here;
  // swapping the two would read an unconstructed TempFolder.
  const std::string folder_ = folder.Path();
  std::string out_, err_;
};

TEST_F(ReportCommand, DefaultsAreTheDialogsStartValuesForFOfOctaveOne) {
  // With only the output path given, the plain-text default is a single-note report of F in octave
  // one, with the title underlined by kStars and every line ended by CRLF.
  ASSERT_EQ(Run({Path("r.txt")}), 0) << err_;
  EXPECT_EQ(ReadFile(Path("r.txt")), "Report for Current Note\r\n" + kStars +
                                         "\r\nNote: F, octave 1\r\n\r\n0 123 4567  \r\n\r\n"
                                         "No Alternates\r\n");
  // The confirmation goes to standard output with a plain newline, unlike the report's CRLF.
  EXPECT_EQ(out_, "Report written to " + Path("r.txt") + "\n");
}

TEST_F(ReportCommand, FlagsReachTheReport) {
  ASSERT_EQ(Run({"--scope", "octave", "--octave", "1", "--note", "Bb", "--names", "flat",
                 "--trill-wording", Path("r.txt")}),
            0)
      << err_;
  std::string report = ReadFile(Path("r.txt"));
  // 38 is the exact length of the two lines: 28 bytes for the title with its trailing space and
  // CRLF, and 10 for the octave line.
  EXPECT_EQ(report.substr(0, 38), "Report for Current Octave \r\nOctave 1\r\n");
  // With flat names the trill text reads Bb to Ab, and with --trill-wording the direction is
  // written out in words where the show command prints ^.
  EXPECT_NE(report.find("0 123 45*/-    (note obtained with trill fingers UP)\r\n"
                        "The standard Bb to Ab trill\r\n"),
            std::string::npos)
      << report;

  // This run overwrites r.txt; --type soprano maps Bb to the chart note labelled A#/Bb, and
  // between them --hide-trills and --no-text leave no trill wording and no ^ marker.
  ASSERT_EQ(Run({"--type", "soprano", "--note", "Bb", "--hide-trills", "--no-text", Path("r.txt")}),
            0);
  report = ReadFile(Path("r.txt"));
  EXPECT_NE(report.find("Note: A#/Bb, octave 1\r\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("trill"), std::string::npos);
  EXPECT_EQ(report.find("^"), std::string::npos);

  ASSERT_EQ(Run({"--scope", "all", "--no-wrap", Path("all.txt")}), 0);
  report = ReadFile(Path("all.txt"));
  // Scope all starts with the chart's title line, here the built-in one, before the report title:
  // 20 plus 22 bytes.
  EXPECT_EQ(report.substr(0, 42), "BuiltIn Fingerings\r\nReport for All Notes\r\n");
  EXPECT_NE(report.find("Examples:"), std::string::npos);
}

TEST_F(ReportCommand, RtfReportUsesTheChosenLibrary) {
  // gray-red selects grayred.rbl in the dist folder, and the RTF must embed bytes taken from that
  // library.
  ASSERT_EQ(Run({"--format", "rtf", "--colors", "gray-red", Path("r.rtf")}), 0) << err_;
  const std::string report = ReadFile(Path("r.rtf"));
  const std::string library = ReadFile(kDist + "grayred.rbl");
  // Building a std::string from c_str keeps only the bytes of this slice before its first NUL, so
  // the search looks for that leading part right after a \pard line.
  const std::string closedThumb = library.substr(876, 876).c_str();  // fragment 1
  EXPECT_NE(report.find("\\pard\r\n" + closedThumb), std::string::npos);
  // An RTF document is one group: it opens with {\rtf and its last byte closes the brace.
  EXPECT_EQ(report.substr(0, 5), "{\\rtf");
  EXPECT_EQ(report.back(), '}');
}

TEST_F(ReportCommand, MissingLibraryLeavesTheOldReportAndExitsWithOne) {
  // Existing content that a failed run must leave untouched.
  std::ofstream(Path("r.rtf"), std::ios::binary) << "old report";
  // The program directory is the empty temporary folder, so the default colours' library
  // cyanred.rbl is missing and the run ends with status 1.
  EXPECT_EQ(Run({"--format", "rtf", Path("r.rtf")}, folder_), 1);
  // Two lines: the library error with the system's reason after " - ", then the RTF failure naming
  // the report path.
  EXPECT_EQ(err_, "holvinde-cli report: " + folder_ +
                      "cyanred.rbl: Missing RBL file for selected recorder color. Cannot produce "
                      "report. - No such file or directory\n"
                      "holvinde-cli report: " +
                      Path("r.rtf") +
                      ": Cannot load recorder picture lib. Cannot create rtf report.\n");
  EXPECT_EQ(ReadFile(Path("r.rtf")), "old report");
  // No partial or temporary file is left beside the old report.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"r.rtf"});
  // A report path inside a folder that does not exist also fails with status 1, with one line
  // naming that path.
  EXPECT_EQ(Run({Path("none/r.txt")}), 1);
  EXPECT_EQ(err_, "holvinde-cli report: " + Path("none/r.txt") +
                      ": Cannot open report file - No such file or directory\n");
}

// --sharp-pictures draws the pictures, so the folder without libraries that
// fails the report above serves it; the report ends with the key.
TEST_F(ReportCommand, SharpPicturesNeedNoLibraryAndEndWithTheKey) {
  // This uses the same library-less program directory as the failing test above, yet it returns
  // status 0 because the pictures are embedded as PNG images.
  ASSERT_EQ(Run({"--sharp-pictures", Path("r.rtf")}, folder_), 0) << err_;
  const std::string report = ReadFile(Path("r.rtf"));
  EXPECT_NE(report.find("{\\pict\\pngblip\\picw1188"), std::string::npos);
  EXPECT_NE(report.find("Key to the symbols"), std::string::npos);
  // Without --sharp-pictures, and with dist's libraries, the key is absent.
  ASSERT_EQ(Run({Path("plain.rtf")}), 0) << err_;
  EXPECT_EQ(ReadFile(Path("plain.rtf")).find("Key to the symbols"), std::string::npos);
}

TEST_F(ReportCommand, FileIsReportedInPlaceOfTheBuiltInChart) {
  // The chart text puts a literal 0xE9 byte in an entry's text, braces in the title and a readme
  // entry, to check how each format passes them through.
  const std::string chart = Path("chart.txt");
  std::ofstream(chart, std::ios::binary)
      << "CMy {Chart}\nNfn1\nF00dc-c-c-c-c-c-c-c-c-c-o-00\nF01dmCaf\xe9\nNrm0\nF00dmRead me\n";
  ASSERT_EQ(Run({"--file", chart, "--scope", "all", Path("r.txt")}), 0) << err_;
  std::string report = ReadFile(Path("r.txt"));
  // The file's title replaces BuiltIn Fingerings at the top; 12 plus 22 bytes.
  EXPECT_EQ(report.substr(0, 34), "My {Chart}\r\nReport for All Notes\r\n");
  EXPECT_NE(report.find("\r\nExternal Readme\r\n\r\nRead me\r\n"), std::string::npos) << report;
  // The text report copies the 0xE9 byte unchanged.
  EXPECT_NE(report.find("\r\n0 123 4567  \r\n\r\nCaf\xe9\r\n"), std::string::npos);

  ASSERT_EQ(Run({"--file", chart, "--scope", "all", "--format", "rtf", Path("r.rtf")}), 0);
  report = ReadFile(Path("r.rtf"));
  // RTF escapes braces with a backslash and writes the byte as the hex escape \'e9.
  EXPECT_NE(report.find("My \\{Chart\\}\\par\r\n"), std::string::npos);
  EXPECT_NE(report.find("Caf\\'e9\\par\r\n"), std::string::npos);
  EXPECT_NE(report.find("\\page\\par\r\n\\pard\\keepn\r\n\\b\\par\r\nExternal Readme"),
            std::string::npos);

  // A missing input file is unusable input, so the status is 2 and the report must not be created.
  EXPECT_EQ(Run({"--file", Path("none.txt"), Path("x.txt")}), 2) << "unusable input";
  EXPECT_NE(err_.find("none.txt: Requested file does not exist"), std::string::npos) << err_;
  EXPECT_FALSE(std::filesystem::exists(Path("x.txt")));
}

TEST_F(ReportCommand, BadArgumentsExitWithTwoAndOneLine) {
  // Covers no path, two paths, an unknown value for each option, an unknown option, and an option
  // left without its value at the end.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"a.txt", "b.txt"},
      {"--scope", "page", "r.txt"},
      {"--format", "pdf", "r.txt"},
      {"--colors", "blue", "r.txt"},
      {"--octave", "4", "r.txt"},
      {"--note", "Q", "r.txt"},
      {"--type", "tenor", "r.txt"},
      {"--names", "odd", "r.txt"},
      {"--shout", "r.txt"},
      {"r.txt", "--scope"},
  };
  for (const auto& args : bad) {
    // The first argument labels a failing case.
    EXPECT_EQ(Run(args), 2) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
    // rfind at position 0 checks that the text starts with the prefix.
    EXPECT_EQ(err_.rfind("holvinde-cli report: ", 0), 0u) << err_;
  }
  // These paths are relative to the working directory, and none of the runs may have written r.txt
  // there.
  EXPECT_FALSE(std::filesystem::exists("r.txt"));
}

}  // namespace
}  // namespace holvinde::cli
