/*
 * Drives the Run*Command functions directly, with string streams in place of the terminal and with
 * real files, FIFOs, devices and symlinks made in a fresh TempFolder per test. Invoke captures the
 * exit code and both streams of one call, so each test can chain several calls and compare them.
 * Together the tests pin the exit rule: 0 done, 1 the work failed (including an output that cannot
 * be written), 2 bad arguments or an unusable input. They also pin the exact stderr wording, which
 * always starts with the command name and then names the path and the reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "TempFolder.h"
#include "cli/CheckCommand.h"
#include "cli/DumpBuiltInCommand.h"
#include "cli/ReportCommand.h"
#include "cli/ShowCommand.h"
#include "core/files/FingeringFileLoader.h"

namespace holvinde::cli {
namespace {

struct RunResult {
  int code;
  std::string out, err;
};

using Runner = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

// Fresh streams on each call keep the output of one call out of the next call in the same test.
RunResult Invoke(Runner command, std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = command(args, out, err);
  return {code, out.str(), err.str()};
}

// folder_ is initialised from folder, so it must stay declared after folder. The tests append file
// names straight onto folder_, so they rely on Path() ending in a separator.
class FileCommands : public testing::Test {
 protected:
  // Returns the path of the written file, which the tests pass on as a command argument.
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
  // ASSERT rather than EXPECT, so a failed run stops here before the long output comparison.
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "D, octave 1\n"
            "== Mine ==\n"
            "   0  0 123 456-  \n"
            "== Alternates ==\n"
            "  10  0 123 4567*    ^\n"
            "      Up from C\n");
  // A file with a bad record is still shown, with exit 0. Its errors are only counted on stderr,
  // and check is left to list them.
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
  EXPECT_EQ(r.err, "holvinde-cli show: " + folder_ +
                       "none.txt: Requested file does not exist - No such file or directory\n");
  // A trailing --file with no value is a usage error (2), and the message names the value
  // placeholder FILE.
  r = Invoke(RunShowCommand, {"F", "1", "--file"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err, "holvinde-cli show: --file needs a value (FILE)\n");
}

TEST_F(FileCommands, CheckPrintsEachLogAndTheWorstOutcome) {
  const std::string good = Write("good.txt", "Nfn1\n");
  const std::string bad = Write("bad.txt", kFile);
  RunResult r = Invoke(RunCheckCommand, {good});
  EXPECT_EQ(r.code, 0);
  // The log echoes each input line ending in CRLF, while the summary line ends in a bare newline.
  EXPECT_EQ(r.out, "Nfn1\r\n0 errors\n");
  // With several files the exit code is the worst one: a good file and a file with one error give
  // 1.
  r = Invoke(RunCheckCommand, {good, bad});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(
      r.out.find("Xbad\r\n->ERROR on line above: Invalid record code (column 1)\r\n1 errors\n"),
      std::string::npos);
  // Check keeps going after a file it cannot open: the good file's log still appears, and the code
  // is 2.
  r = Invoke(RunCheckCommand, {folder_, good});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "Nfn1\r\n0 errors\n");
  EXPECT_EQ(r.err, "holvinde-cli check: " + folder_ +
                       ": Cannot open input file (Used by another program?) - Is a directory\n");
  // No file at all is bad arguments.
  EXPECT_EQ(Invoke(RunCheckCommand, {}).code, 2);
  // The version warning goes to stderr as well as into the log.
  r = Invoke(RunCheckCommand, {Write("new.txt", "V300\n")});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("requires more recent version"), std::string::npos);
}

TEST_F(FileCommands, DumpBuiltInReportsAFileItCannotWrite) {
  // A missing parent folder is a failed write (1), not bad input.
  RunResult r = Invoke(RunDumpBuiltInCommand, {folder_ + "no/such/dir.txt"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "holvinde-cli dump-builtin: " + folder_ +
                       "no/such/dir.txt: Cannot open output file - No such file or directory\n");
  EXPECT_EQ(Invoke(RunDumpBuiltInCommand, {}).code, 2);
  r = Invoke(RunDumpBuiltInCommand, {folder_ + "b.txt"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(std::filesystem::exists(folder_ + "b.txt"));
}

// One rule for every command: 0 done, 1 the work failed, 2 bad arguments or
// an input that cannot be used; every failure names its file and the reason.
TEST_F(FileCommands, EveryCommandFollowsOneExitRuleAndNamesPathAndReason) {
  const std::string good = Write("good.txt", "Nfn1\n");
  const std::string fifo = folder_ + "pipe";
  // Opening a FIFO for reading blocks until a writer opens it, so a command that tried to read it
  // would hang this test instead of refusing it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The bytes are given with an explicit length because they hold NUL bytes, and a C string would
  // end at the first one.
  const std::string utf16 = Write("utf16.txt", std::string("\xFF\xFEN\0f\0n\0001\0", 10));
  const std::string utf32 =
      Write("utf32.txt", std::string("\xFF\xFE\0\0N\0\0\0f\0\0\0n\0\0\0001\0\0\0", 20));
  struct Case {
    const char* name;
    Runner command;
    std::vector<std::string> args;
    int code;
    // An empty piece matches any stderr, because find("") returns 0.
    std::string err;  // a piece of stderr
  };
  const std::string notRegular = " - not a regular file (a device, pipe or socket)\n";
  // The output side fails with 1 and the input side with 2: report or dump into a folder gives 1,
  // while check of a FIFO or device gives 2. /dev/zero and /dev/urandom never reach end of file,
  // so they must be refused by their kind before any read.
  const Case cases[] = {
      {"check good", RunCheckCommand, {good}, 0, ""},
      {"check refused record", RunCheckCommand, {Write("bad.txt", "Q\n")}, 1, ""},
      {"check fifo",
       RunCheckCommand,
       {fifo},
       2,
       fifo + ": Cannot open input file (Used by another program?)" + notRegular},
      {"check zero device",
       RunCheckCommand,
       {"/dev/zero"},
       2,
       "/dev/zero: Cannot open input file (Used by another program?)" + notRegular},
      {"check random device",
       RunCheckCommand,
       {"/dev/urandom"},
       2,
       "/dev/urandom: Cannot open input file (Used by another program?)" + notRegular},
      {"check utf-16",
       RunCheckCommand,
       {utf16},
       2,
       utf16 + ": " + std::string(kUtf16FileMessage) + "\n"},
      {"show fifo", RunShowCommand, {"--file", fifo, "F", "1"}, 2, notRegular},
      {"show utf-16", RunShowCommand, {"--file", utf16, "F", "1"}, 2, "UTF-16"},
      {"check utf-32",
       RunCheckCommand,
       {utf32},
       2,
       utf32 + ": " + std::string(kUtf32FileMessage) + "\n"},
      {"show bad note", RunShowCommand, {"Q", "1"}, 2, "bad note"},
      {"report from a fifo",
       static_cast<Runner>(RunReportCommand),
       {"--file", fifo, folder_ + "r.txt"},
       2,
       notRegular},
      {"report into a folder",
       static_cast<Runner>(RunReportCommand),
       {folder_},
       1,
       ": Cannot open report file - Is a directory\n"},
      {"dump into a folder",
       RunDumpBuiltInCommand,
       {folder_},
       1,
       folder_ + ": Cannot open output file - Is a directory\n"},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE puts the case name on every failure from this loop.
    SCOPED_TRACE(c.name);
    const RunResult r = Invoke(c.command, c.args);
    EXPECT_EQ(r.code, c.code);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  }
}

TEST_F(FileCommands, DumpBuiltInFollowsALinkWritesAFifoAndKeepsTheMode) {
  const std::string real = Write("real.txt", "old");
  // A mode other than the default shows whether the rewrite keeps the file's mode.
  ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
  const std::string link = folder_ + "link.txt";
  std::filesystem::create_symlink(real, link);
  RunResult r = Invoke(RunDumpBuiltInCommand, {link});
  ASSERT_EQ(r.code, 0) << r.err;
  // The link is still a link, so the dump wrote through it to real.txt instead of replacing the
  // link with a new file.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  struct stat info {};
  ASSERT_EQ(::stat(real.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  const std::string dump = folder.Read("real.txt");
  // A fixed line count pins the whole built-in dump; the same text is compared against the FIFO
  // copy below.
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 427);

  const std::string fifo = folder_ + "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // The reader must run before the dump starts, because opening a FIFO for writing blocks until a
  // reader opens it. join() runs before `received` is checked.
  std::thread reader([&] { received = test::ReadBytes(fifo); });
  r = Invoke(RunDumpBuiltInCommand, {fifo});
  reader.join();
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(received, dump);
}

TEST_F(FileCommands, CheckStreamsTheLogOfAUtf8FileWithAByteOrderMark) {
  const RunResult r = Invoke(RunCheckCommand, {Write("bom.txt", "\xEF\xBB\xBFNfn1\r\nFO1dmX\r\n")});
  EXPECT_EQ(r.code, 1);
  // The log starts at "Nfn1", so the UTF-8 byte order mark is dropped, not echoed or counted as
  // part of the first record.
  EXPECT_EQ(r.out,
            "Nfn1\r\nFO1dmX\r\n->ERROR on line above: F record - invalid position (columns "
            "2-3)\r\n1 errors\n");
}

}  // namespace
}  // namespace holvinde::cli
