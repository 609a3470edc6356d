// Scores read from files: MusicXML as XML and as a compressed .mxl archive,
// the archives that are refused (no container, a bomb, an archive in an
// archive) and files that are no regular files.
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ScoreFixtures.h"
#include "TempFolder.h"
#include "core/score/ScoreReader.h"

namespace holvinde {
namespace {

using test::Measure;
using test::Note;
using test::OnePart;

// A container naming score.xml as its rootfile, shared by the archive tests that need a valid one.
const std::string kContainer =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><container><rootfiles>"
    "<rootfile full-path=\"score.xml\" media-type=\"application/vnd.recordare.musicxml+xml\"/>"
    "</rootfiles></container>";

// Writes a zip archive of the entries (deflated) to `path`.
void WriteZip(const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& entries) {
  // APPEND_STATUS_CREATE starts a new archive at the path rather than appending to one.
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  for (const auto& [name, bytes] : entries) {
    zip_fileinfo info{};
    // Deflate at level 9; the final 1 asks for zip64 headers.
    ASSERT_EQ(zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    Z_DEFLATED, 9, 1),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

TEST(ScoreFile, ReadsMusicXmlAndItsArchive) {
  const test::TempFolder folder;
  const std::string xml = OnePart(Measure(1, Note("F4") + Note("Bb4")));
  // One part with F4 and Bb4, so a correct read gives exactly two notes.
  const ScoreReadResult plain = ReadScoreFile(folder.Write("piece.musicxml", xml));
  ASSERT_TRUE(plain.outcome.ok) << plain.outcome.message;
  ASSERT_EQ(plain.score.parts.size(), 1u);
  EXPECT_EQ(plain.score.parts[0].notes.size(), 2u);

  // The archive is told by its content: a .mxl named .xml reads as well.
  for (const char* name : {"piece.mxl", "archive-named.xml"}) {
    SCOPED_TRACE(name);
    // Packs the same XML behind a container, so a packed read must give the same two notes. The
    // name "archive-named.xml" shows that the reader picks the archive path from the bytes, not
    // the extension.
    WriteZip(folder.File(name), {{"META-INF/container.xml", kContainer}, {"score.xml", xml}});
    const ScoreReadResult packed = ReadScoreFile(folder.File(name));
    ASSERT_TRUE(packed.outcome.ok) << packed.outcome.message;
    ASSERT_EQ(packed.score.parts.size(), 1u);
    EXPECT_EQ(packed.score.parts[0].notes.size(), 2u);
  }
}

// The fuzzer's seed: a score as notation programs write it, with a
// DOCTYPE, a transposed soprano part, grace, cue and tied notes, rests,
// trills of each kind and a second part with a chord.
TEST(ScoreFile, ReadsAWholeScore) {
  // The file is read from the fuzz corpus in the source folder, so this test and the fuzzer start
  // from the same score.
  const ScoreReadResult read = ReadScoreFile(std::string(HOLVINDE_SOURCE_DIR) +
                                             "/fuzz/corpus/score_reader/trills_chords.musicxml");
  ASSERT_TRUE(read.outcome.ok) << read.outcome.message;
  EXPECT_EQ(read.score.title, "Seed");
  EXPECT_EQ(read.score.composer, "Holvinde");
  ASSERT_EQ(read.score.parts.size(), 2u);
  const ScorePart& recorder = read.score.parts[0];
  EXPECT_TRUE(recorder.recorder);
  EXPECT_EQ(recorder.size, kSopranoSize);
  std::vector<std::string> notes;
  for (const ScoreNote& note : recorder.notes)
    notes.push_back(PitchName(note.pitch) + "@" + note.bar);
  // Each note is rendered as pitch@bar, so spelling, order and bar are checked in one comparison.
  EXPECT_EQ(notes, (std::vector<std::string>{"A5@1", "C6@1", "G#5@1", "D6@2"}));
  std::vector<std::string> trills;
  for (const ScoreTrill& trill : recorder.trills)
    trills.push_back(PitchName(trill.lower) + "-" + PitchName(trill.upper) + "@" + trill.bar);
  // Each trill is rendered as lower-upper@bar, so the upper notes chosen for each kind of trill
  // are checked together.
  EXPECT_EQ(trills, (std::vector<std::string>{"A5-Bb5@1", "G#5-A5@1", "D6-E6@2"}));
  ASSERT_EQ(read.score.parts[1].notes.size(), 1u);
  EXPECT_EQ(PitchName(read.score.parts[1].notes[0].pitch), "E4");
  // chordBars lists the bars in which the second part met a chord.
  EXPECT_EQ(read.score.parts[1].chordBars, (std::vector<std::string>{"1"}));
}

// The container lists music/Piece.musicxml before score.xml, and score.xml is stored first in the
// archive. Two notes come back (D5 and E5, not the single C5), so the first rootfile named in the
// container is the one read.
TEST(ScoreFile, ArchiveReadsTheRootfileTheContainerNames) {
  const test::TempFolder folder;
  const std::string container =
      "<container><rootfiles><rootfile full-path=\"music/Piece.musicxml\"/>"
      "<rootfile full-path=\"score.xml\"/></rootfiles></container>";
  WriteZip(folder.File("a.mxl"),
           {{"score.xml", OnePart(Measure(1, Note("C5")))},
            {"META-INF/container.xml", container},
            {"music/Piece.musicxml", OnePart(Measure(1, Note("D5") + Note("E5")))}});
  const ScoreReadResult read = ReadScoreFile(folder.File("a.mxl"));
  ASSERT_TRUE(read.outcome.ok) << read.outcome.message;
  EXPECT_EQ(read.score.parts[0].notes.size(), 2u);
}

// One refused archive: a label that becomes the test name, the entries to zip and the exact
// message expected.
struct ArchiveRefusal {
  const char* name;
  std::vector<std::pair<std::string, std::string>> entries;
  std::string message;
};

class ScoreArchiveRefusals : public ::testing::TestWithParam<ArchiveRefusal> {};

TEST_P(ScoreArchiveRefusals, RefusedWithItsReason) {
  const test::TempFolder folder;
  const std::string path = folder.File("bad.mxl");
  WriteZip(path, GetParam().entries);
  const ScoreReadResult read = ReadScoreFile(path);
  ASSERT_FALSE(read.outcome.ok);
  EXPECT_EQ(read.outcome.message, GetParam().message);
  // The outcome names the archive's own path, not the entry inside it that failed.
  EXPECT_EQ(read.outcome.path, path);
}

// Zero bytes compress to almost nothing, which lets the bomb cases stay small on disk.
std::string Zeros(std::size_t count) {
  return std::string(count, '\0');
}

// Cases: no container; a container with no rootfile; a rootfile missing from the archive; a
// container that is not XML; and a score entry that begins with the four bytes every zip entry
// begins with.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreArchiveRefusals,
    ::testing::Values(
        ArchiveRefusal{"no container",
                       {{"score.xml", OnePart(Measure(1, Note("F4")))}},
                       "a zip archive without META-INF/container.xml, not a compressed MusicXML "
                       "score"},
        ArchiveRefusal{"no rootfile",
                       {{"META-INF/container.xml", "<container><rootfiles/></container>"}},
                       "META-INF/container.xml of the archive names no score"},
        ArchiveRefusal{"missing score",
                       {{"META-INF/container.xml", kContainer}},
                       "the archive has no score.xml"},
        ArchiveRefusal{"container not xml",
                       {{"META-INF/container.xml", "PK"}},
                       "META-INF/container.xml of the archive: not well-formed XML (line 1: "
                       "syntax error)"},
        ArchiveRefusal{"archive in archive",
                       {{"META-INF/container.xml", kContainer},
                        {"score.xml", std::string("PK\3\4", 4) + Zeros(100)}},
                       "the archive's score is itself an archive, which is refused"}),
    [](const ::testing::TestParamInfo<ArchiveRefusal>& info) {
      // Spaces become underscores ("no container" to "no_container") because test names may hold
      // only letters, digits and underscores.
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

// Bombs: entries that unpack far beyond their packed size are cut off at
// the bound as they are unpacked (65 MB of zeros pack into some 64 KB).
TEST(ScoreFile, ArchiveBombsAreRefusedAtTheBound) {
  const test::TempFolder folder;
  const struct {
    std::vector<std::pair<std::string, std::string>> entries;
    std::string message;
  } cases[] = {{{{"META-INF/container.xml", kContainer}, {"score.xml", Zeros(65u << 20)}},
                "score.xml unpacks to more than 64 MB, which is refused"},
               {{{"META-INF/container.xml", Zeros(2u << 20)}},
                "META-INF/container.xml unpacks to more than 1 MB, which is refused"}};
  // 65u << 20 is 68157440 bytes of zeros, over the 64 MB bound for the score. 2u << 20 is 2 MiB,
  // over the 1 MB bound for the container.
  for (const auto& c : cases) {
    const std::string path = folder.File("bomb.mxl");
    WriteZip(path, c.entries);
    // The packed file stays under 200000 bytes, so the refusal must come from counting bytes as
    // they unpack, not from the file's size.
    EXPECT_LT(test::ReadBytes(path).size(), 200000u);
    const ScoreReadResult read = ReadScoreFile(path);
    ASSERT_FALSE(read.outcome.ok);
    EXPECT_EQ(read.outcome.message, c.message);
    // The next case writes to the same name, so this archive is deleted first.
    std::remove(path.c_str());
  }
}

TEST(ScoreFile, DamagedArchiveIsRefused) {
  const test::TempFolder folder;
  const std::string path = folder.File("cut.mxl");
  WriteZip(path, {{"META-INF/container.xml", kContainer},
                  {"score.xml", OnePart(Measure(1, Note("F4")))}});
  std::string bytes = test::ReadBytes(path);
  // A zip keeps its central directory at the end, so cutting the file in half removes it while the
  // start still looks like an archive.
  bytes.resize(bytes.size() / 2);
  test::WriteBytes(path, bytes);
  const ScoreReadResult read = ReadScoreFile(path);
  ASSERT_FALSE(read.outcome.ok);
  EXPECT_EQ(read.outcome.message, "a damaged zip archive, not a compressed MusicXML score");
}

TEST(ScoreFile, FileLargerThanTheBoundIsRefusedUnread) {
  const test::TempFolder folder;
  const std::string path = folder.File("huge.musicxml");
  test::WriteBytes(path, "<score-partwise>");
  // A sparse file: its size is there at once, its bytes never read.
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kScoreMaxBytes) + 1), 0);
  const ScoreReadResult read = ReadScoreFile(path);
  ASSERT_FALSE(read.outcome.ok);
  EXPECT_EQ(read.outcome.message, "the score is larger than 64 MB, which is refused");
}

TEST(ScoreFile, OnlyRegularFilesAreRead) {
  const test::TempFolder folder;
  const std::string fifo = folder.File("fifo.musicxml");
  // A named pipe with no writer would block a reader that opened it, and /dev/zero never ends.
  // Both must be refused by their file type, or this test would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {{folder.File("missing.musicxml"), "No such file or directory"},
               {folder.Path(), "Is a directory"},
               {fifo, "not a regular file (a device, pipe or socket)"},
               {"/dev/zero", "not a regular file (a device, pipe or socket)"}};
  // Every case gets the same message and path; only the reason text tells the cases apart.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const ScoreReadResult read = ReadScoreFile(c.path);
    ASSERT_FALSE(read.outcome.ok);
    EXPECT_EQ(read.outcome.message, "cannot open the score");
    EXPECT_EQ(read.outcome.path, c.path);
    EXPECT_EQ(read.outcome.reason.message(), c.reason);
  }
}

}  // namespace
}  // namespace holvinde
