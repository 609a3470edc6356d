/*
 * Tests AtomicFileWriter on many kinds of target: new and existing files, symlinks, hard links,
 * folders, read-only folders, FIFOs, pipes, devices and full or size-limited file systems. Most
 * cases run through one parameterised table. Each WriterCase lays out a TempFolder, then
 * WriteWhole or its unprivileged child-process variant runs Open, Write and Commit, and the case's
 * check inspects the outcome and the folder; afterwards no ".hvd-" name may remain. A size limit
 * comes from RLIMIT_FSIZE through FileSizeLimit, and a full disk from a small tmpfs or /dev/full;
 * cases that need root or a device skip themselves without one. Separate tests cover FIFOs and
 * pipes, concurrent in-place writers, relative dangling links, Discard and empty commits.
 */
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "TempFolder.h"
#include "core/io/AtomicFileWriter.h"

namespace holvinde {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// The CR LF ending means the byte-for-byte comparisons also catch any change to line endings; the
// string is 13 bytes long.
constexpr std::string_view kNewContent = "new content\r\n";
// A user and group id other than root, used both to drop privileges and as a foreign owner for a
// file.
constexpr uid_t kNobody = 65534;

// What one whole write came to: whether the full sequence succeeded, and the writer's error code,
// which must be empty on success.
struct Outcome {
  bool written = false;
  std::error_code error;
};

// The && stops at the first step that fails, so Error() then tells why that step failed; it is
// read on success too, where the checks expect it empty.
Outcome WriteWhole(const std::string& path, std::string_view bytes) {
  AtomicFileWriter writer(path);
  const bool written = writer.Open() && writer.Write(bytes) && writer.Commit();
  return {written, writer.Error()};
}

// The same write by a user without privileges: root may create files in any
// folder, so the folder and file modes would not count. Run in a child
// process that gives up root; its exit code carries the outcome.
Outcome WriteWholeUnprivileged(const std::string& path, std::string_view bytes) {
  // Without root there is nothing to give up, so the write runs in this process and the folder
  // modes already apply.
  if (::geteuid() != 0) return WriteWhole(path, bytes);
  // The child runs the write and reports back only through its exit code; the parent waits for it
  // below.
  const pid_t child = ::fork();
  if (child == 0) {
    // Groups go first, then the gid, then the uid, because once setuid gives up root the other two
    // calls would be refused; exit code 255 marks a failed drop.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
      ::_exit(255);
    // The exit code encodes the outcome: 0 when written, otherwise the errno plus one, capped at
    // 251 so it never collides with 255; for example EACCES (13) exits as 14. _exit skips exit
    // handlers and stream flushes the child copied from the test process.
    const Outcome outcome = WriteWhole(path, bytes);
    ::_exit(outcome.written ? 0 : std::min(outcome.error.value(), 250) + 1);
  }
  // Waiting here also reaps the child, so each case leaves no zombie process behind.
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by a signal, or one that could not drop root, gives no outcome; the case fails
  // and an empty Outcome is returned.
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) {
    ADD_FAILURE() << "the unprivileged writer did not run";
    return {};
  }
  // This reverses the child's encoding: code 14 becomes EACCES (13) in the generic category, the
  // category ExpectRefused compares against.
  const int code = WEXITSTATUS(status);
  if (code == 0) return {true, {}};
  return {false, {code - 1, std::generic_category()}};
}

// The result of lstat together with whether the call succeeded; info stays zeroed when the path is
// missing.
struct Stat {
  struct stat info {};
  bool exists = false;
};

// lstat rather than stat, so a symlink is reported as itself; the link cases rely on this to see
// that the link was not replaced.
Stat LStat(const std::string& path) {
  Stat s;
  s.exists = ::lstat(path.c_str(), &s.info) == 0;
  return s;
}

// Names in the folder that a writer might have left behind.
std::vector<std::string> Leftovers(const TempFolder& folder, const std::string& sub = "") {
  // Only the top level of the given subfolder is listed, and the empty default lists the temp
  // folder itself. Cases that write into a subfolder therefore check it on their own.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.PathOf(sub)))
    if (entry.path().filename().string().starts_with(".hvd-"))
      left.push_back(entry.path().filename().string());
  return left;
}

// One row of the writer table; its name also names the generated test and is what PrintTo shows.
struct WriterCase {
  const char* name;
  // Lays out the folder; returns the path to write to, or "" to skip the
  // case on this machine (with the reason in `skip`).
  std::function<std::string(TempFolder& folder, std::string& skip)> setUp;
  // When true, the write runs as the unprivileged user through WriteWholeUnprivileged, so the
  // folder and file modes take effect.
  bool unprivileged = false;
  // Checks the outcome and what the folder holds afterwards.
  std::function<void(TempFolder& folder, const Outcome& outcome)> check;
  // When not 0, no file may grow beyond this many bytes during the write
  // (RLIMIT_FSIZE): the kernel then refuses the bytes as a full disk would,
  // with EFBIG, and no root or small file system is needed.
  rlim_t sizeLimit = 0;
};

// Limits the size a file of this process may grow to, for as long as the
// object lives. A write beyond it fails with EFBIG rather than raising
// SIGXFSZ, which is ignored meanwhile.
class FileSizeLimit {
 public:
  // A limit of 0 changes nothing and stays inactive, so the destructor restores nothing either.
  explicit FileSizeLimit(rlim_t bytes) {
    if (bytes == 0) return;
    // The current limits are saved first, so that only rlim_cur changes and the destructor can put
    // back exactly what was there.
    active_ = ::getrlimit(RLIMIT_FSIZE, &old_) == 0;
    if (!active_) return;
    // SIGXFSZ is ignored before the limit is lowered; its default action would otherwise end the
    // whole test process at the first oversized write.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    // Only the soft limit is lowered, below the saved hard limit, so raising it back later needs
    // no privilege. A forked unprivileged writer inherits the lowered limit.
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  }
  // The limit is restored before the signal handler, so no oversized write can meet SIGXFSZ at its
  // default action in between.
  ~FileSizeLimit() {
    if (!active_) return;
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  // Copying is deleted because a copy would restore the saved limit and handler a second time.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  // Set only when a non-zero limit was asked for and getrlimit succeeded; it guards the
  // destructor.
  bool active_ = false;
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

// gtest calls this to print a parameter, so a case shows as its name instead of its raw bytes.
void PrintTo(const WriterCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixture pins the umask for each case and restores the previous one afterwards.
class AtomicFileWriterTable : public testing::TestWithParam<WriterCase> {
 protected:
  // A umask of 022 makes new-file modes predictable: 0666 & ~022 gives the 0644 that NewFile
  // expects.
  void SetUp() override { oldMask = ::umask(022); }
  void TearDown() override { ::umask(oldMask); }
  mode_t oldMask = 0;
};

TEST_P(AtomicFileWriterTable, WritesOrFailsCleanly) {
  const WriterCase& c = GetParam();
  TempFolder folder;
  std::string skip;
  const std::string path = c.setUp(folder, skip);
  // An empty path means the case cannot run on this machine, for example without root or without
  // /dev/full.
  if (path.empty()) GTEST_SKIP() << skip;
  Outcome outcome;
  {
    // The size limit covers only the write, so setUp's files, the checks' reads and TempFolder's
    // cleanup all run without it.
    FileSizeLimit limit(c.sizeLimit);
    outcome =
        c.unprivileged ? WriteWholeUnprivileged(path, kNewContent) : WriteWhole(path, kNewContent);
  }
  // Each case's check runs first; then every case, whether written or refused, must leave no
  // temporary in the top folder.
  c.check(folder, outcome);
  EXPECT_EQ(Leftovers(folder), std::vector<std::string>{}) << "a temporary file was left";
}

// The error message is printed on failure, so a refused write shows why it was refused.
void ExpectWritten(const Outcome& outcome) {
  EXPECT_TRUE(outcome.written) << outcome.error.message();
  EXPECT_FALSE(outcome.error);
}

// Compares against the generic category, the same one WriteWholeUnprivileged rebuilds its codes
// in, so codes from either path compare equal.
void ExpectRefused(const Outcome& outcome, std::errc reason) {
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(outcome.error, std::make_error_code(reason)) << outcome.error.message();
}

// A tmpfs of 64 KiB mounted over a folder, gone with the object; needs root.
class SmallFileSystem {
 public:
  // Mounting fails without the right to mount, which leaves Mounted() false so the test can skip
  // instead of failing.
  explicit SmallFileSystem(std::string folder) : folder_(std::move(folder)) {
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallFileSystem() {
    // MNT_DETACH lets the unmount go through even while something still uses the mount, so the
    // TempFolder below it can be removed.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

// Each generated test is named by its case's name field through the lambda in the last argument.
INSTANTIATE_TEST_SUITE_P(
    Targets, AtomicFileWriterTable,
    testing::Values(
        WriterCase{"NewFile",
                   [](TempFolder& folder, std::string&) { return folder.PathOf("new.txt"); }, false,
                   [](TempFolder& folder, const Outcome& outcome) {
                     ExpectWritten(outcome);
                     EXPECT_EQ(folder.Read("new.txt"), kNewContent);
                     // As any program creates a file: 0666 less the umask.
                     EXPECT_EQ(LStat(folder.PathOf("new.txt")).info.st_mode & 07777, 0644u);
                   }},
        WriterCase{"PrivateFileKeepsMode0600",
                   [](TempFolder& folder, std::string&) {
                     // The 0600 mode is set on an existing file after it is written, so the
                     // committed file can only keep it if the writer carries the old mode over
                     // instead of applying the umask default.
                     const std::string path = folder.Write("private.txt", "old");
                     ::chmod(path.c_str(), 0600);
                     return path;
                   },
                   false,
                   [](TempFolder& folder, const Outcome& outcome) {
                     ExpectWritten(outcome);
                     EXPECT_EQ(folder.Read("private.txt"), kNewContent);
                     EXPECT_EQ(LStat(folder.PathOf("private.txt")).info.st_mode & 07777, 0600u);
                   }},
        WriterCase{"SymlinkUpdatesTheRealFile",
                   [](TempFolder& folder, std::string&) {
                     folder.Write("real/chart.txt", "old");
                     // The link holds a relative path, which is resolved from the link's own
                     // folder.
                     std::filesystem::create_symlink("real/chart.txt", folder.PathOf("link.txt"));
                     return folder.PathOf("link.txt");
                   },
                   false,
                   [](TempFolder& folder, const Outcome& outcome) {
                     ExpectWritten(outcome);
                     // lstat still sees a link, so the writer replaced the content of the target
                     // and left the link itself alone.
                     EXPECT_TRUE(S_ISLNK(LStat(folder.PathOf("link.txt")).info.st_mode));
                     EXPECT_EQ(folder.Read("real/chart.txt"), kNewContent);
                     // A temporary made beside the real file would lie in real/, and the table's
                     // own leftover check does not look there.
                     EXPECT_EQ(Leftovers(folder, "real"), std::vector<std::string>{});
                   }},
        WriterCase{"DanglingSymlinkCreatesItsTarget",
                   [](TempFolder& folder, std::string&) {
                     // The link holds an absolute path that does not exist yet, so the writer must
                     // create the file the link names.
                     std::filesystem::create_symlink(folder.PathOf("target.txt"),
                                                     folder.PathOf("link.txt"));
                     return folder.PathOf("link.txt");
                   },
                   false,
                   [](TempFolder& folder, const Outcome& outcome) {
                     ExpectWritten(outcome);
                     EXPECT_TRUE(S_ISLNK(LStat(folder.PathOf("link.txt")).info.st_mode));
                     EXPECT_EQ(folder.Read("target.txt"), kNewContent);
                   }},
        WriterCase{"HardLinkStaysOneFile",
                   [](TempFolder& folder, std::string&) {
                     // The old content is longer than the new, so a direct write that did not
                     // shorten the file would leave a tail visible through both names.
                     folder.Write("a.txt", "old content that is longer than the new one");
                     std::filesystem::create_hard_link(folder.PathOf("a.txt"),
                                                       folder.PathOf("b.txt"));
                     return folder.PathOf("a.txt");
                   },
                   false,
                   [](TempFolder& folder, const Outcome& outcome) {
                     ExpectWritten(outcome);
                     EXPECT_EQ(folder.Read("a.txt"), kNewContent);
                     EXPECT_EQ(folder.Read("b.txt"), kNewContent);
                     // The same inode shows the file was written in place; replacing it by
                     // renaming would have given a.txt a new inode apart from b.txt.
                     EXPECT_EQ(LStat(folder.PathOf("a.txt")).info.st_ino,
                               LStat(folder.PathOf("b.txt")).info.st_ino);
                   }},
        WriterCase{"FolderAtThePath",
                   [](TempFolder& folder, std::string&) {
                     // The target is a folder, which must be refused with EISDIR; the folder stays
                     // empty, so no temporary was made inside it.
                     std::filesystem::create_directory(folder.PathOf("dir"));
                     return folder.PathOf("dir");
                   },
                   false,
                   [](TempFolder& folder, const Outcome& outcome) {
                     ExpectRefused(outcome, std::errc::is_a_directory);
                     EXPECT_TRUE(std::filesystem::is_empty(folder.PathOf("dir")));
                   }},
        WriterCase{"MissingFolder",
                   [](TempFolder& folder, std::string&) { return folder.PathOf("none/x.txt"); },
                   false,
                   [](TempFolder&, const Outcome& outcome) {
                     // The parent folder does not exist, so the write fails with ENOENT before
                     // anything can be created.
                     ExpectRefused(outcome, std::errc::no_such_file_or_directory);
                   }},
        WriterCase{"NewFileInReadOnlyFolder",
                   [](TempFolder& folder, std::string&) {
                     ::chmod(folder.Path().c_str(), 0777);
                     // The temp folder was just opened to everyone so the unprivileged writer can
                     // pass through it; ro then gets 0555, so only root could add an entry there.
                     std::filesystem::create_directory(folder.PathOf("ro"));
                     ::chmod(folder.PathOf("ro").c_str(), 0555);
                     return folder.PathOf("ro/new.txt");
                   },
                   true,
                   [](TempFolder& folder, const Outcome& outcome) {
                     // A new file needs a new directory entry, so the write is refused with EACCES
                     // and ro stays empty.
                     ExpectRefused(outcome, std::errc::permission_denied);
                     EXPECT_TRUE(std::filesystem::is_empty(folder.PathOf("ro")));
                   }},
        WriterCase{"WritableFileInReadOnlyFolder",
                   [](TempFolder& folder, std::string&) {
                     ::chmod(folder.Path().c_str(), 0777);
                     // The file is writable by everyone while ro is not, so the writer can only
                     // succeed by writing the file in place. The old text is longer than the new
                     // one.
                     const std::string path =
                         folder.Write("ro/open.txt", "old content, longer than the new");
                     ::chmod(path.c_str(), 0666);
                     ::chmod(folder.PathOf("ro").c_str(), 0555);
                     return path;
                   },
                   true,
                   [](TempFolder& folder, const Outcome& outcome) {
                     ExpectWritten(outcome);
                     EXPECT_EQ(folder.Read("ro/open.txt"), kNewContent);
                     // Only ro is at the top level, so nothing was created beside it either.
                     EXPECT_EQ(folder.Entries(), std::vector<std::string>{"ro"});
                     EXPECT_EQ(Leftovers(folder, "ro"), std::vector<std::string>{});
                   }},
        WriterCase{"NameOf255Bytes",
                   [](TempFolder& folder, std::string&) {
                     // 251 bytes plus ".txt" make 255, the usual NAME_MAX, so the write can only
                     // succeed if the writer never needs a longer name derived from this one.
                     return folder.Write(std::string(251, 'n') + ".txt", "old");
                   },
                   false,
                   [](TempFolder& folder, const Outcome& outcome) {
                     ExpectWritten(outcome);
                     EXPECT_EQ(folder.Read(std::string(251, 'n') + ".txt"), kNewContent);
                   }},
        WriterCase{"OwnerAndGroupKeptAsRoot",
                   [](TempFolder& folder, std::string& skip) {
                     // Only root can give a file to another user, so without root this case is
                     // skipped.
                     if (::geteuid() != 0) {
                       skip = "only root can give a file to another user";
                       return std::string();
                     }
                     const std::string path = folder.Write("theirs.txt", "old");
                     // The file goes to a foreign owner with mode 0640; the writer, running as
                     // root, must keep the owner, the group and the mode on the committed file.
                     EXPECT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
                     ::chmod(path.c_str(), 0640);
                     return path;
                   },
                   false,
                   [](TempFolder& folder, const Outcome& outcome) {
                     ExpectWritten(outcome);
                     const Stat after = LStat(folder.PathOf("theirs.txt"));
                     EXPECT_EQ(after.info.st_uid, kNobody);
                     EXPECT_EQ(after.info.st_gid, kNobody);
                     EXPECT_EQ(after.info.st_mode & 07777, 0640u);
                     EXPECT_EQ(folder.Read("theirs.txt"), kNewContent);
                   }},
        WriterCase{"HardLinkGrowsToTheNewContent",
                   [](TempFolder& folder, std::string&) {
                     folder.Write("a.txt", "old");
                     std::filesystem::create_hard_link(folder.PathOf("a.txt"),
                                                       folder.PathOf("b.txt"));
                     // The write goes through b.txt and is checked through a.txt. "old" is shorter
                     // than the new content, so the one file must grow in place.
                     return folder.PathOf("b.txt");
                   },
                   false,
                   [](TempFolder& folder, const Outcome& outcome) {
                     ExpectWritten(outcome);
                     EXPECT_EQ(folder.Read("a.txt"), kNewContent);
                   }},
        // Past the size limit the disk is as good as full: every way of
        // writing fails with the reason and leaves the old bytes.
        WriterCase{"PlainFileBeyondTheSizeLimitStaysAsItWas",
                   [](TempFolder& folder, std::string&) { return folder.Write("a.txt", "old"); },
                   false,
                   [](TempFolder& folder, const Outcome& outcome) {
                     // The 13 bytes of kNewContent exceed the 8-byte limit, so the writer gets
                     // EFBIG. The old bytes and the single entry show that nothing was replaced
                     // and nothing was left behind.
                     ExpectRefused(outcome, std::errc::file_too_large);
                     EXPECT_EQ(folder.Read("a.txt"), "old");
                     EXPECT_EQ(folder.Entries(), std::vector<std::string>{"a.txt"});
                   },
                   8},
        WriterCase{"HardLinkBeyondTheSizeLimitStaysAsItWas",
                   [](TempFolder& folder, std::string&) {
                     folder.Write("a.txt", "old");
                     std::filesystem::create_hard_link(folder.PathOf("a.txt"),
                                                       folder.PathOf("b.txt"));
                     return folder.PathOf("a.txt");
                   },
                   false,
                   [](TempFolder& folder, const Outcome& outcome) {
                     // Both names still read "old", so the in-place path for a hard-linked file
                     // must also fail before any old byte changes.
                     ExpectRefused(outcome, std::errc::file_too_large);
                     EXPECT_EQ(folder.Read("a.txt"), "old");
                     EXPECT_EQ(folder.Read("b.txt"), "old");
                   },
                   8},
        WriterCase{"FileInReadOnlyFolderBeyondTheSizeLimitStaysAsItWas",
                   [](TempFolder& folder, std::string&) {
                     ::chmod(folder.Path().c_str(), 0777);
                     const std::string path = folder.Write("ro/open.txt", "old");
                     ::chmod(path.c_str(), 0666);
                     ::chmod(folder.PathOf("ro").c_str(), 0555);
                     return path;
                   },
                   true,
                   [](TempFolder& folder, const Outcome& outcome) {
                     // The read-only folder forces an in-place write; under the limit it must fail
                     // with EFBIG and leave "old" and no temporary in ro.
                     ExpectRefused(outcome, std::errc::file_too_large);
                     EXPECT_EQ(folder.Read("ro/open.txt"), "old");
                     EXPECT_EQ(Leftovers(folder, "ro"), std::vector<std::string>{});
                   },
                   8},
        WriterCase{"FullDevice",
                   [](TempFolder& folder, std::string& skip) {
                     // Without /dev/full, where every write fails with ENOSPC, the case is
                     // skipped.
                     if (!std::filesystem::exists("/dev/full")) {
                       skip = "no /dev/full";
                       return std::string();
                     }
                     // Writing through this link reaches /dev/full, so every write reports ENOSPC.
                     std::filesystem::create_symlink("/dev/full", folder.PathOf("full"));
                     return folder.PathOf("full");
                   },
                   false,
                   [](TempFolder& folder, const Outcome& outcome) {
                     ExpectRefused(outcome, std::errc::no_space_on_device);
                     // The device stays a character device and the link stays a link, so nothing
                     // was renamed over either one.
                     EXPECT_TRUE(S_ISCHR(LStat("/dev/full").info.st_mode));
                     EXPECT_TRUE(S_ISLNK(LStat(folder.PathOf("full")).info.st_mode));
                   }}),
    [](const auto& info) { return info.param.name; });

TEST(AtomicFileWriter, FifoWithAReaderGetsEveryByteAndStaysAFifo) {
  TempFolder folder;
  const std::string fifo = folder.PathOf("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // More than a pipe holds at once, so the writer must wait for the reader.
  std::string bytes;
  // The lines come to 228,890 bytes, far more than a 64 KiB pipe buffer, so the writer blocks
  // until the reader drains it.
  for (int i = 0; i < 20000; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  std::string received;
  // The reader runs on its own thread because opening a FIFO to write blocks until a reader opens
  // it, so a single thread could never finish the write.
  std::thread reader([&] { received = ReadBytes(fifo); });
  const Outcome outcome = WriteWhole(fifo, bytes);
  reader.join();
  ExpectWritten(outcome);
  EXPECT_EQ(received, bytes);
  // The path is still a FIFO and the only entry, so the writer did not replace it with a regular
  // file.
  EXPECT_TRUE(S_ISFIFO(LStat(fifo).info.st_mode));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"pipe"});
}

// /dev/stdout is such a link: to a pipe it names no file that could be
// replaced, and the bytes must go into the pipe.
TEST(AtomicFileWriter, LinkToAnOpenPipeWritesIntoThePipe) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // /proc/self/fd/N is a link to the pipe's write end. The writer must open it and write the bytes
  // into the pipe.
  const Outcome outcome = WriteWhole("/proc/self/fd/" + std::to_string(ends[1]), kNewContent);
  ::close(ends[1]);
  ExpectWritten(outcome);
  // One read is enough here: the 13 bytes fit in the 64-byte buffer and are already in the pipe.
  char buffer[64] = {};
  const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
  ::close(ends[0]);
  // got is clamped at 0, so a failed read compares as an empty view instead of a view of negative
  // length.
  EXPECT_EQ(std::string_view(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0))),
            kNewContent);
}

TEST(AtomicFileWriter, FullFileSystemKeepsTheOldFile) {
  TempFolder folder;
  const std::string mountPoint = folder.PathOf("small");
  std::filesystem::create_directory(mountPoint);
  SmallFileSystem small(mountPoint);
  if (!small.Mounted()) GTEST_SKIP() << "cannot mount a small file system here";
  // With 32 KiB already stored, writing 48 KiB beside it needs 80 KiB, more than the 64 KiB mount
  // holds, although the new bytes alone would fit in place.
  const std::string old(32 * 1024, 'o');
  WriteBytes(mountPoint + "/chart.txt", old);
  const Outcome outcome = WriteWhole(mountPoint + "/chart.txt", std::string(48 * 1024, 'n'));
  ExpectRefused(outcome, std::errc::no_space_on_device);
  EXPECT_EQ(ReadBytes(mountPoint + "/chart.txt"), old);
  // The failed write must also remove any temporary it made inside the mount.
  EXPECT_EQ(Leftovers(folder, "small"), std::vector<std::string>{});
}

// A hard-linked file is written in place; on a full disk it must fail
// before its old bytes change.
TEST(AtomicFileWriter, FullFileSystemKeepsAHardLinkedFile) {
  TempFolder folder;
  const std::string mountPoint = folder.PathOf("small");
  std::filesystem::create_directory(mountPoint);
  SmallFileSystem small(mountPoint);
  if (!small.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  std::string old;
  // At least 24 KiB of numbered lines are built, so even a partial overwrite shows as changed
  // content.
  for (int i = 0; old.size() < 24 * 1024; ++i) old += "old line " + std::to_string(i) + "\n";
  WriteBytes(mountPoint + "/chart.txt", old);
  ASSERT_EQ(::link((mountPoint + "/chart.txt").c_str(), (mountPoint + "/other.txt").c_str()), 0);
  // More than the whole file system holds.
  const Outcome outcome = WriteWhole(mountPoint + "/chart.txt", std::string(80 * 1024, 'n'));
  ExpectRefused(outcome, std::errc::no_space_on_device);
  // (Compared as booleans: a failure would print kilobytes.)
  EXPECT_TRUE(ReadBytes(mountPoint + "/chart.txt") == old) << "the old content changed";
  EXPECT_TRUE(ReadBytes(mountPoint + "/other.txt") == old) << "the other link changed";
  // What fits is still written.
  ExpectWritten(WriteWhole(mountPoint + "/other.txt", std::string(30 * 1024, 'n')));
  // 30 KiB fits once the old 24 KiB is dropped, and reading it through chart.txt shows that both
  // names still share one file.
  EXPECT_TRUE(ReadBytes(mountPoint + "/chart.txt") == std::string(30 * 1024, 'n'));
}

// Many writers of one hard-linked file at the same time: each gets its turn,
// and the file ends as exactly one of them wrote it, never a mix.
TEST(AtomicFileWriter, ConcurrentWritersOfAHardLinkNeverSplice) {
  TempFolder folder;
  folder.Write("report.txt", "old");
  std::filesystem::create_hard_link(folder.PathOf("report.txt"), folder.PathOf("link.txt"));
  // Fifty threads write at once, half through each name of the file.
  constexpr int kWriters = 50;
  std::vector<std::string> contents;
  for (int i = 0; i < kWriters; ++i) {
    // Lengths differ, so a longer write cut short by a shorter one shows.
    std::string text;
    // Writer i writes at least 65536 + 4099·i bytes, so writer 0 writes about 64 KiB and writer 49
    // at least 266,387 bytes.
    const std::string line = "writer " + std::to_string(i) + " line\n";
    while (text.size() < static_cast<std::size_t>(64 * 1024 + 4099 * i)) text += line;
    contents.push_back(std::move(text));
  }
  // Results are ints, not a vector<bool>, because vector<bool> packs its elements into shared bits
  // and threads writing distinct elements would race.
  std::vector<int> written(kWriters, 0);
  std::vector<std::thread> threads;
  for (int i = 0; i < kWriters; ++i) {
    threads.emplace_back([&, i] {
      // Even-numbered writers use report.txt and odd-numbered writers use link.txt, so both names
      // of the one file are in contention.
      AtomicFileWriter writer(folder.PathOf(i % 2 == 0 ? "report.txt" : "link.txt"));
      // A hard-linked target must be written directly; if WritesDirectly were false the writer
      // counts as failed, so the test checks only the in-place path.
      bool ok = writer.Open() && writer.WritesDirectly();
      const std::string_view text = contents[static_cast<std::size_t>(i)];
      // Writing in 1000-byte pieces gives other writers many chances to cut in if a writer did not
      // hold the file for its whole turn.
      for (std::size_t at = 0; ok && at < text.size(); at += 1000)
        ok = writer.Write(text.substr(at, 1000));
      written[static_cast<std::size_t>(i)] = ok && writer.Commit();
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Every writer must succeed; none may be refused for losing the race.
  EXPECT_EQ(std::count(written.begin(), written.end(), 1), kWriters);
  const std::string result = folder.Read("report.txt");
  // The final content must equal one writer's text exactly; a mix of two texts, or a longer text
  // cut short, matches none of them.
  EXPECT_NE(std::find(contents.begin(), contents.end(), result), contents.end())
      << "the file is a mix of writers: " << result.size() << " bytes, starting "
      << result.substr(0, 20);
  EXPECT_TRUE(folder.Read("link.txt") == result);
}

// A relative link is relative to the folder it lies in, whatever folder the
// program runs in.
struct DanglingLinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // link path -> what it holds
  std::string written;                                     // the path given to the writer
  std::string created;                                     // the file that must appear
};

void PrintTo(const DanglingLinkCase& c, std::ostream* os) {
  *os << c.name;
}

class DanglingLinkTable : public testing::TestWithParam<DanglingLinkCase> {};

// Each case builds its links inside sub/ and other/, then writes through one of them while another
// folder is the working directory.
TEST_P(DanglingLinkTable, CreatesTheFileTheLinkNames) {
  const DanglingLinkCase& c = GetParam();
  TempFolder folder;
  // A second, empty folder becomes the working directory, so a relative link resolved against it
  // would create a file there and fail the Entries check.
  TempFolder workingFolder;
  std::filesystem::create_directories(folder.PathOf("sub"));
  std::filesystem::create_directories(folder.PathOf("other"));
  for (const auto& [link, holds] : c.links)
    std::filesystem::create_symlink(holds, folder.PathOf(link));
  // The working directory is restored right after the write, before any expectation runs, so the
  // process is not left in a folder that TempFolder then deletes.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(workingFolder.FsPath());
  const Outcome outcome = WriteWhole(folder.PathOf(c.written), kNewContent);
  std::filesystem::current_path(before);
  ExpectWritten(outcome);
  EXPECT_EQ(folder.Read(c.created), kNewContent);
  EXPECT_EQ(workingFolder.Entries(), std::vector<std::string>{}) << "written in the working folder";
  // Each link must still be a link afterwards; only the file at the end of the chain is created.
  for (const auto& [link, holds] : c.links)
    EXPECT_TRUE(S_ISLNK(LStat(folder.PathOf(link)).info.st_mode)) << link;
}

// In ChainOfRelativeLinks, sub/first leads to other/second, and that link's bare target end.txt is
// resolved in other/, not in sub/.
INSTANTIATE_TEST_SUITE_P(
    Links, DanglingLinkTable,
    testing::Values(
        DanglingLinkCase{
            "BareName", {{"sub/link.txt", "target.txt"}}, "sub/link.txt", "sub/target.txt"},
        DanglingLinkCase{
            "UpAndAcross", {{"sub/link.txt", "../other/t.txt"}}, "sub/link.txt", "other/t.txt"},
        DanglingLinkCase{"ChainOfRelativeLinks",
                         {{"sub/first", "../other/second"}, {"other/second", "end.txt"}},
                         "sub/first",
                         "other/end.txt"}),
    [](const auto& info) { return info.param.name; });

TEST(AtomicFileWriter, GivenUpBeforeWritingLeavesEveryKindOfTargetAsItWas) {
  TempFolder folder;
  folder.Write("plain.txt", "plain");
  folder.Write("linked.txt", "linked");
  std::filesystem::create_hard_link(folder.PathOf("linked.txt"), folder.PathOf("other.txt"));
  // Discard is called right after Open on a plain file, a hard-linked file and a path that did not
  // exist.
  for (const char* name : {"plain.txt", "linked.txt", "new.txt"}) {
    AtomicFileWriter writer(folder.PathOf(name));
    ASSERT_TRUE(writer.Open()) << name;
    writer.Discard();
  }
  EXPECT_EQ(folder.Read("plain.txt"), "plain");
  EXPECT_EQ(folder.Read("linked.txt"), "linked");
  // new.txt must not appear, and the hard link must remain.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"linked.txt", "other.txt", "plain.txt"}));
}

TEST(AtomicFileWriter, EmptyCommitEmptiesADirectTarget) {
  TempFolder folder;
  folder.Write("a.txt", "old");
  std::filesystem::create_hard_link(folder.PathOf("a.txt"), folder.PathOf("b.txt"));
  AtomicFileWriter writer(folder.PathOf("a.txt"));
  ASSERT_TRUE(writer.Open());
  // The hard link makes the writer direct, and a commit without any Write must still empty the
  // shared file, as its other name b.txt shows.
  EXPECT_TRUE(writer.WritesDirectly());
  EXPECT_TRUE(writer.Commit());
  EXPECT_EQ(folder.Read("b.txt"), "");
}

}  // namespace
}  // namespace holvinde
