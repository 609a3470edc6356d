/*
 * Tests of `CreateReport`, which writes a text or word-processor report to a chosen path from the
 * inputs of `ReportInputs`. Word-processor reports draw on a `PictureLibrary` loaded from the
 * program folder. The fixture keeps one library across calls so its caching can be observed. The
 * tests check that an old report is replaced whole with no temporary file left behind. They also
 * check that each way of failing (unopenable path, bad library, write refused by the file-size
 * limit) yields the listed messages, the failing path and a reason, and leaves the old report
 * untouched or no file at all. A last test checks the save-dialog strings for each report kind.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "ReportTestSupport.h"
#include "TempDir.h"
#include "core/reports/CreateReport.h"

namespace holvinde {
namespace {

using testing::ReadWholeFile;
using testing::ReportInputs;
using testing::TempDir;
using testing::WriteWholeFile;

// Builds a library whose fragment k starts with the tag, k and ";", padded with NULs to the
// fragment size. The ";" makes a search such as "R1;R5;" match exactly fragments 1 and 5, not 10
// or 15.
std::string Library(char tag) {
  std::string bytes;
  for (int k = 0; k < kPictureFragmentCount; ++k) {
    std::string fragment = std::string(1, tag) + std::to_string(k) + ";";
    fragment.resize(kPictureFragmentSize, '\0');
    bytes += fragment;
  }
  return bytes;
}

class CreateReportTest : public ::testing::Test {
 protected:
  // Every test goes through this helper, so all calls share the same inputs and the same
  // `pictures` object.
  Outcome Create(const std::string& path) {
    return CreateReport(path, in.table, in.state, in.naming, in.options, pictures);
  }
  // Counts the entries in the report folder, to detect a leftover temporary file or a file created
  // by a failed call.
  std::size_t FilesInDir() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir.Path()),
                                                  std::filesystem::directory_iterator()));
  }

  TempDir dir;
  TempDir programDir;
  // Lives as long as the fixture, so a library loaded by one `Create` call stays available to the
  // next.
  PictureLibrary pictures{programDir.Path()};
  ReportInputs in;
};

TEST_F(CreateReportTest, WritesTheWholeReportAndReplacesAnOldFile) {
  const std::string path = dir.File("report.txt");
  // The old file is long. If the new report were written over its start instead of replacing it,
  // leftover "o" bytes would make the comparison fail.
  WriteWholeFile(path, std::string(100000, 'o'));
  const Outcome outcome = Create(path);
  EXPECT_TRUE(outcome.ok);
  EXPECT_TRUE(ReportFailureMessages(outcome).empty());
  EXPECT_EQ(ReadWholeFile(path), in.Report());
  EXPECT_EQ(FilesInDir(), 1u) << "no temporary file is left";
  // With no picture library in the folder, a text report that tried to load one would fail.
  // `LoadedColor` being empty shows it never tried.
  EXPECT_FALSE(pictures.LoadedColor()) << "text reports do not load pictures";
}

TEST_F(CreateReportTest, CannotOpenCreatesNothing) {
  // A path in a missing folder, a folder itself and an empty path. Each must fail with the single
  // open message and the path as given.
  for (const std::string& path :
       {dir.File("no/such/folder/report.txt"), dir.Path(), std::string()}) {
    const Outcome outcome = Create(path);
    EXPECT_FALSE(outcome.ok) << path;
    EXPECT_EQ(outcome.path, path);
    EXPECT_TRUE(outcome.reason) << path;
    EXPECT_EQ(ReportFailureMessages(outcome), std::vector<std::string>{"Cannot open report file"});
  }
  EXPECT_EQ(FilesInDir(), 0u);
}

// A report whose picture library fails leaves the user's old report exactly
// as it was (or no file at all) and no temporary file.
TEST_F(CreateReportTest, FailedLibraryLeavesTheOldReportAsItWas) {
  in.options.kind = kWordprocessorReport;
  in.options.recorderColor = kGrayMaroon;
  const std::string missing =
      "Missing RBL file for selected recorder color. Cannot produce report.";
  const std::string cannotOpen = "Cannot open RBL file (Used by another program?)";
  const std::string short_ = "Error reading RBL file";
  const std::string cannotLoad = "Cannot load recorder picture lib. Cannot create rtf report.";
  // Gray/Maroon's library name; each case below puts a different thing at this path.
  const std::string library = programDir.File("graymar.rbl");
  struct Case {
    const char* name;
    std::function<void()> layOut;  // puts the library in its state
    std::string message;
    std::string reason;
  };
  // Each case pairs a library state with the first message and the exact reason text. The second
  // message, `cannotLoad`, is common to all cases.
  const Case cases[] = {
      {"missing", [] {}, missing, "No such file or directory"},
      {"short", [&] { WriteWholeFile(library, Library('G').substr(1)); }, short_,
       "the file has 29783 bytes, 29784 are needed"},
      {"empty", [&] { WriteWholeFile(library, ""); }, short_,
       "the file has 0 bytes, 29784 are needed"},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(library.c_str(), 0600), 0); }, cannotOpen,
       "not a regular file (a device, pipe or socket)"},
      {"folder", [&] { std::filesystem::create_directory(library); }, cannotOpen, "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left at the library path, a file, FIFO or empty folder, before
    // laying out the next one.
    std::filesystem::remove(library);
    c.layOut();
    // Each library state runs once with an old report present and once without.
    for (const bool oldReport : {true, false}) {
      const std::string path = dir.File("report.rtf");
      if (oldReport) WriteWholeFile(path, "old contents");
      const Outcome outcome = Create(path);
      EXPECT_FALSE(outcome.ok);
      EXPECT_EQ(ReportFailureMessages(outcome), (std::vector<std::string>{c.message, cannotLoad}));
      EXPECT_EQ(outcome.path, library);
      // The "empty" case has no system error behind it, yet its reason must still be set so
      // callers can show it.
      EXPECT_TRUE(outcome.reason) << "an empty file has a reason too";
      EXPECT_EQ(outcome.reason.message(), c.reason);
      EXPECT_EQ(std::filesystem::exists(path), oldReport);
      EXPECT_EQ(ReadWholeFile(path), oldReport ? "old contents" : "");
      EXPECT_EQ(FilesInDir(), oldReport ? 1u : 0u);
      // Removes the report so the next run starts without an old file.
      std::filesystem::remove(path);
    }
  }
}

TEST_F(CreateReportTest, LibraryStaysLoadedAcrossReports) {
  WriteWholeFile(programDir.File("cyanred.rbl"), Library('R'));
  WriteWholeFile(programDir.File("blkwht.rbl"), Library('B'));
  in.options.kind = kWordprocessorReport;
  const std::string path = dir.File("report.rtf");
  ASSERT_TRUE(Create(path).ok);
  EXPECT_NE(ReadWholeFile(path).find("R1;R5;"), std::string::npos);

  // The same scheme again, with a text report between: the file is not read.
  std::filesystem::remove(programDir.File("cyanred.rbl"));
  in.options.kind = kTextReport;
  ASSERT_TRUE(Create(dir.File("between.txt")).ok);
  in.options.kind = kWordprocessorReport;
  ASSERT_TRUE(Create(path).ok);
  EXPECT_EQ(pictures.LoadedColor(), kCyanRed);

  in.options.recorderColor = kBlackWhite;
  ASSERT_TRUE(Create(path).ok);
  EXPECT_NE(ReadWholeFile(path).find("B1;B5;"), std::string::npos);

  // Back to the first scheme: its file is read again, and it is gone.
  in.options.recorderColor = kCyanRed;
  // Switching away to Black/White dropped the cached Cyan/Red pictures, so this call must read the
  // removed file again and fails.
  const Outcome outcome = Create(path);
  EXPECT_EQ(ReportFailureMessages(outcome),
            (std::vector<std::string>{
                "Missing RBL file for selected recorder color. Cannot produce report.",
                "Cannot load recorder picture lib. Cannot create rtf report."}));
  EXPECT_EQ(outcome.path, programDir.File("cyanred.rbl"));
  // After the failed load no library is held.
  EXPECT_FALSE(pictures.LoadedColor());
}

TEST_F(CreateReportTest, WriteFailureIsReportedAndLeavesNoFile) {
  // `kAllNotes` makes the report large enough to cross the limit set below; the `ASSERT` guards
  // that.
  in.options.scope = kAllNotes;
  const std::string path = dir.File("report.txt");
  ASSERT_GT(in.Report().size(), 4096u);

  // Let the system refuse writes past 4 KiB, as a full disk would.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Ignoring `SIGXFSZ` makes a write past the limit fail with `EFBIG` instead of killing the test
  // process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const Outcome outcome = Create(path);
  // The limit and the handler are restored right after the call, before any check, so later tests
  // and the framework's own output are not cut off.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(ReportFailureMessages(outcome), std::vector<std::string>{"Cannot write report file"});
  EXPECT_EQ(outcome.path, path);
  // The write error must reach the caller as `file_too_large`, with the partial file removed.
  EXPECT_EQ(outcome.reason, std::make_error_code(std::errc::file_too_large));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(FilesInDir(), 0u);
}

TEST(ReportSaveDialog, ExtensionNameAndFilterByKind) {
  const ReportSaveDialog text = ReportSaveDialogFor(kTextReport);
  EXPECT_EQ(text.defaultExtension, "txt");
  EXPECT_EQ(text.proposedName, "*.txt");
  // Each filter is description and pattern pairs separated by "|", ending in "||".
  EXPECT_EQ(text.filter, "Text files (*.txt)|*.txt|All files (*.*)|*.*||");
  const ReportSaveDialog rtf = ReportSaveDialogFor(kWordprocessorReport);
  EXPECT_EQ(rtf.defaultExtension, "rtf");
  EXPECT_EQ(rtf.proposedName, "*.rtf");
  EXPECT_EQ(rtf.filter, "RTF files (*.rtf)|*.rtf|All files (*.*)|*.*||");
}

}  // namespace
}  // namespace holvinde
