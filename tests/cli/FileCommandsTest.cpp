#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "cli/CheckCommand.h"
#include "cli/DumpBuiltInCommand.h"
#include "cli/ShowCommand.h"

namespace holvinde::cli {
namespace {

struct RunResult {
  int code;
  std::string out, err;
};

using Runner = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

RunResult Invoke(Runner command, std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = command(args, out, err);
  return {code, out.str(), err.str()};
}

class FileCommands : public testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    return folder.Write(name, bytes);
  }

  test::TempFolder folder;
  const std::string folder_ = folder.Path();
};

// A file on the C instrument with one note, a trill reference into it and a
// bad record.
constexpr const char* kFile =
    "Rs\nH0Mine\nNfn1\nF10dc-c-c-c-c-c-c-c-c1c1o-00\nNgn1\nF00dc-c-c-c-c-c-c-c-o-o-o-00\n"
    "F10dr110\nIUp from %%-02\nXbad\n";

TEST_F(FileCommands, ShowFileUsesItsSetAndType) {
  const std::string path = Write("mine.txt", kFile);
  // Note 2 of the C instrument is D; the file's R record chose the type.
  RunResult r = Invoke(RunShowCommand, {"--file", path, "D", "1"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "D, octave 1\n"
            "== Mine ==\n"
            "   0  0 123 456-  \n"
            "== Alternates ==\n"
            "  10  0 123 4567*    ^\n"
            "      Up from C\n");
  EXPECT_EQ(r.err, "holvinde-cli show: " + path + ": 1 errors (holvinde-cli check lists them)\n");
  // --type wins over the R record.
  r = Invoke(RunShowCommand, {"--type", "alto", "--file", path, "G", "1"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "G, octave 1");
  EXPECT_NE(r.out.find("Up from F\n"), std::string::npos) << r.out;
}

TEST_F(FileCommands, ShowFileThatLocksTheTrillDisplayKeepsItOn) {
  const std::string path = Write("locked.txt", "Nfn1\nF00dc-c-c-c-c-c-c-c-c1c1o-20\n");
  const RunResult r = Invoke(RunShowCommand, {"--hide-trills", "--file", path, "F", "1"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("   0  0 123 4567*  \n"), std::string::npos) << r.out;
}

TEST_F(FileCommands, ShowFileThatCannotBeReadExitsWithTwo) {
  RunResult r = Invoke(RunShowCommand, {"--file", folder_ + "none.txt", "F", "1"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "holvinde-cli show: " + folder_ + "none.txt: Requested file does not exist\n");
  r = Invoke(RunShowCommand, {"F", "1", "--file"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err, "holvinde-cli show: --file needs a value\n");
}

TEST_F(FileCommands, CheckPrintsEachLogAndTheWorstOutcome) {
  const std::string good = Write("good.txt", "Nfn1\n");
  const std::string bad = Write("bad.txt", kFile);
  RunResult r = Invoke(RunCheckCommand, {good});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "Nfn1\r\n0 errors\n");
  r = Invoke(RunCheckCommand, {good, bad});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(
      r.out.find("Xbad\r\n->ERROR on line above: Invalid record code (column 1)\r\n1 errors\n"),
      std::string::npos);
  r = Invoke(RunCheckCommand, {folder_, good});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "Nfn1\r\n0 errors\n");
  EXPECT_EQ(r.err, "holvinde-cli check: " + folder_ +
                       ": Cannot open input file (Used by another program?)\n");
  EXPECT_EQ(Invoke(RunCheckCommand, {}).code, 2);
  // The version warning goes to stderr as well as into the log.
  r = Invoke(RunCheckCommand, {Write("new.txt", "V300\n")});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("requires more recent version"), std::string::npos);
}

TEST_F(FileCommands, DumpBuiltInReportsAFileItCannotWrite) {
  RunResult r = Invoke(RunDumpBuiltInCommand, {folder_ + "no/such/dir.txt"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err,
            "holvinde-cli dump-builtin: " + folder_ + "no/such/dir.txt: Cannot open output file\n");
  EXPECT_EQ(Invoke(RunDumpBuiltInCommand, {}).code, 2);
  r = Invoke(RunDumpBuiltInCommand, {folder_ + "b.txt"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(std::filesystem::exists(folder_ + "b.txt"));
}

}  // namespace
}  // namespace holvinde::cli
